/*
 * Gathers a character and a name, and starts the story once it has both. Show(true) clears the
 * earlier choice, SwitchChara and EndEditName then fill currChara and currName, and Confirm passes
 * them to the managers, saves, hides the panel and calls StoryCues. StartFirstLevel uses none of
 * this state and can run without a panel.
 */
#include "menus/new_game_panel.h"

#include "battle/background.h"
#include "battle/grid.h"
#include "battle/level_manager.h"
#include "battle/player_manager.h"
#include "platform/platform.h"
#include "platform/ui/ui.h"
#include "services/bag_manager.h"
#include "services/game_manager.h"
#include "story/story_cues.h"

namespace tupsanor {
namespace {

// A Chinese input method types the wide space.
bool IsBlank(std::string_view text) {
  return Trim(Replace(Replace(text, "\u3000", ""), "\u00a0", "")).empty();
}

}  // namespace

REGISTER_TYPE(角色选择面板, Behaviour);

void 角色选择面板::Describe(Type<角色选择面板>& type) {
  using P = 角色选择面板;
  type.Field("toggleGroup", &P::toggleGroup)
      .Field("toggles", &P::toggles)
      .Field("inputField", &P::inputField)
      .Watch("currChara", &P::currChara)
      .Watch("currName", &P::currName)
      .Method("SwitchChara", &P::SwitchChara)
      .Method("EndEditName", &P::EndEditName)
      .Method("Confirm", &P::Confirm);
}

void 角色选择面板::Show(bool isShow) {
  SetActive(isShow);
  if (!isShow) return;
  for (const Ref<Toggle>& toggle : toggles) {
    toggle->SetGroup(toggleGroup);
    toggle->SetOn(false);
  }
  // Comes after the toggles are put out, so that a SwitchChara call set off by them can't leave a
  // choice behind.
  currChara = kNobody;
  currName = kUnnamed;
}

void 角色选择面板::SwitchChara(int newChara) {
  currChara = newChara == currChara ? kNobody : newChara;
}

void 角色选择面板::EndEditName() {
  const std::string& typed = inputField->GetText();
  currName = IsBlank(typed) ? std::string(kUnnamed) : typed;
}

void 角色选择面板::Confirm() {
  // Returns without a message while either is missing. Typing the text of kUnnamed itself counts
  // as no name.
  if (currChara == kNobody || currName == kUnnamed) return;
  GameManager::Instance()->isMovrelt = currChara == 0;
  PlayerManager::Instance()->playerName = currName;
  // Choice and name must be set before the save.
  Bag().SaveByJson();
  Show(false);
  StoryCues::BeforeFirstLevel();
}

void 角色选择面板::StartFirstLevel() {
  const LevelInfoItem* first = FindLevel("1-1");
  if (!first) return;
  背景管理器::Instance()->LoadBackground(first->Name);
  网格管理器::Instance()->CreateGridsBaseColl(first->Name, first->GridAlpha);
  LevelManager::Instance()->GetInfoItem(first);
}

}  // namespace tupsanor
