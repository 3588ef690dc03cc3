/*
 * Opens and closes a popup and keeps the player manager's lock time in step with it. On opening,
 * the text is looked up afresh: in the tower from the table of tower entries, elsewhere from the
 * table by level name and then from a fixed sentence for one buff.
 */
#include "hud/level_modifier_panel.h"

#include "battle/level_manager.h"
#include "battle/player_manager.h"
#include "battle/run_buffs.h"
#include "menus/tower_lobby.h"
#include "platform/platform.h"
#include "platform/ui/text.h"
#include "services/audio/audio_manager.h"
#include "services/game_conf.h"

namespace tupsanor {
namespace {

constexpr char kColdText[] =
    "严寒：在极寒的天气里，角色的寒冷值会不断累积；寒冷值达到上限后，角色将快速流失生命值。";

template <class Map, class Key>
std::optional<std::string> Entry(const Map& map, const Key& key) {
  const auto found = map.find(key);
  if (found == map.end()) return {};
  return found->second;
}

std::optional<std::string> ModifierText() {
  const Ref<LevelManager> level = LevelManager::Instance();
  // Integer division gives three consecutive ids one entry: 1001 to 1003 yield 1, 1004 to 1006
  // yield 2.
  if (level->InTower()) return Entry(Quarvenne界面::WelkoramInfo, (level->currLevelId - 998) / 3);
  if (auto text = Entry(Buff管理器::Instance()->CharaChallWelkoramInfo, level->currLevelName)) return text;
  if (Buff管理器::Has("Vortask暴风雪")) return kColdText;
  return {};
}

}  // namespace

REGISTER_TYPE(Welkoram面板, Behaviour);

void Welkoram面板::Describe(Type<Welkoram面板>& type) {
  type.Field("text", &Welkoram面板::text).Method("Show", &Welkoram面板::Show);
}

void Welkoram面板::Show(bool isShow) {
  // A call that changes nothing must stop here: opening adds one to the lock time and closing
  // takes one off, so a repeated call would unbalance the count.
  if (isShow == object()->ActiveSelf()) return;
  PlayEFAudio(isShow ? Conf().弹窗弹出 : Conf().弹窗收回);
  const Ref<PlayerManager> player = PlayerManager::Instance();
  player->SetLockTime(player->LockTime() + (isShow ? 1 : -1));
  SetActive(isShow);
  if (!isShow) return;
  if (const auto modifier = ModifierText()) text->SetText(*modifier);
}

}  // namespace tupsanor
