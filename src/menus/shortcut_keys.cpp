#include "menus/shortcut_keys.h"

#include "battle/level_manager.h"
#include "battle/player_manager.h"
#include "hud/ui_manager.h"
#include "platform/platform.h"

namespace tupsanor {

REGISTER_TYPE(ShortCutKeyManager, Behaviour);

void ShortCutKeyManager::ChangeTimeSpeed(int speed) {
  if (!LevelManager::Fighting()) return;
  const Ref<Object> marker = UIManager::Instance()->Speed2;
  if (speed == kToggleSpeed) speed = marker->ActiveSelf() ? 1 : 2;
  const Ref<PlayerManager> player = PlayerManager::Instance();
  player->fightTimeSpeed = float(speed);
  marker->SetActive(speed == 2);
  if (player->LockTime() == 0) Time::SetScale(player->fightTimeSpeed);
}

}  // namespace tupsanor
