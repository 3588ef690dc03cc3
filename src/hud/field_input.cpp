/*
 * Compares the player's LockTime() with a limit of 0, or of 1 while the pause screen is up with
 * its inner panel hidden.
 */
#include "hud/field_input.h"

#include "battle/player_manager.h"
#include "hud/ui_manager.h"
#include "menus/settings_panel.h"
#include "platform/input/input.h"
#include "platform/platform.h"

namespace tupsanor {

bool FieldPressed() {
  if (!Input::Pressed(MouseButton::Left)) return false;
  const Ref<Object> pause = UIManager::Instance()->SetPanel;
  const bool bare = pause->ActiveSelf() && !pause->Get<设置面板>()->children->ActiveSelf();
  return PlayerManager::Instance()->LockTime() <= (bare ? 1 : 0);
}

}  // namespace tupsanor
