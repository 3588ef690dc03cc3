/*
 * Keeps the list of units on the field and lets other code search it by distance. Units join
 * through AddCharacter, and 角色基类::Dead takes them off with RemoveCharacter. ClearCharacter empties
 * the list through Dead(false), the traveller first. Update goes by the order of the list to pick
 * a unit for the K key.
 */
#include "characters/character_registry.h"

#include <algorithm>

#include "battle/level_manager.h"
#include "characters/character.h"
#include "hud/selection.h"
#include "hud/ui_manager.h"
#include "platform/input/input.h"
#include "platform/platform.h"
#include "services/tables.h"

namespace tupsanor {

REGISTER_TYPE(角色管理器, Behaviour);

void 角色管理器::Describe(Type<角色管理器>& type) {
  type.Watch("count", &角色管理器::CharacterCount);
}

void 角色管理器::AddCharacter(Ref<角色基类> character) {
  // A unit listed twice would stay in the list after its death, as RemoveCharacter takes out one
  // entry.
  if (!Contains(characters, character)) characters.push_back(character);
}

void 角色管理器::RemoveCharacter(Ref<角色基类> character) { RemoveFirst(characters, character); }

std::vector<Ref<角色基类>> 角色管理器::GetChars(Vec2 pos, float dis, bool mustNoZhaohuanwu,
                                                bool mustNoFangzhiwu) const {
  std::vector<Ref<角色基类>> found;
  for (const Ref<角色基类>& unit : characters) {
    if (Distance(unit->Position(), pos) >= dis) continue;
    const CharInfoItem* row = unit->charInfoItem;
    // A unit without a table row passes both filters.
    if (row && mustNoZhaohuanwu && row->WeaponType == "召唤物") continue;
    if (row && mustNoFangzhiwu && row->WeaponType == "放置物") continue;
    found.push_back(unit);
  }
  return found;
}

void 角色管理器::ClearCharacter() {
  const auto traveller = std::ranges::find_if(
      characters, [](const Ref<角色基类>& unit) { return unit && unit->IsTraveller(); });
  if (traveller != characters.end()) (*traveller)->Dead(false);
  while (!characters.empty()) {
    const Ref<角色基类> first = characters.front();
    // Taken off before Dead, so the loop ends even where the entry is null or Dead returns at
    // once.
    characters.erase(characters.begin());
    if (first) first->Dead(false);
  }
}

// The key K takes the first unit that waits to be aimed.
void 角色管理器::Update() {
  if (!Input::Held(Key::K) || !LevelManager::Fighting()) return;
  if (CharaSelectionManager::CurrentSelected() || UIManager::Instance()->currCard) return;
  const auto ready =
      std::ranges::find_if(characters, [](const auto& unit) { return unit->ReadyToAim(); });
  if (ready != characters.end()) (*ready)->Select();
}

}  // namespace tupsanor
