#include "menus/level_entry.h"

#include "battle/player_manager.h"
#include "menus/background_manager.h"
#include "platform/platform.h"
#include "services/audio/audio_manager.h"
#include "services/game_manager.h"

namespace tupsanor {

REGISTER_TYPE(地图场景管理器, Behaviour);

void 地图场景管理器::StartLV(int levelID) {
  AudioManager::Instance()->StopBGM();
  PlayEFAudio(Conf().点击按钮);
  PlayEFAudio(Conf().传送);
  // The routine runs on the GameManager, since the caller may not survive the change of scene.
  GameManager& game = *GameManager::Instance();
  game.CurrLVID = levelID;
  const Sprite* picture = BackgroundManager::Instance()->GetSpriteByLVID(levelID);
  game.Run(PlayerManager::Instance()->ShowLoading(kLevelScene, picture));
}

}  // namespace tupsanor
