/*
 * Carries the player between scenes and into levels. LeaveFor is the common way out for the scene
 * buttons: it refuses while a change is running, otherwise tidies up and starts PlayerManager's
 * loading routine. StartLV starts the same routine with a level's picture, after storing the level
 * id in the GameManager.
 */
#include "menus/level_entry.h"

#include "battle/player_manager.h"
#include "menus/background_manager.h"
#include "menus/hall_window.h"
#include "menus/map_window.h"
#include "menus/settings_panel.h"
#include "platform/platform.h"
#include "platform/system/engine.h"
#include "services/audio/audio_manager.h"
#include "services/game_manager.h"
#include "services/windows/ui_module.h"

namespace tupsanor {

bool LeaveFor(Behaviour& runner, const std::string& scene) {
  // Comes before any side effect, so a second click neither stops the music nor starts another
  // load.
  if (SceneIsChanging()) return false;
  HideHallAndMap();
  AudioManager::Instance()->StopBGM();
  PlayEFAudio(Conf().点击按钮);
  // The routine runs on runner, the behaviour that the caller passes in.
  runner.Run(PlayerManager::Instance()->ShowLoading(scene));
  return true;
}

// Either sign is enough: the loading flag of PlayerManager or a load under way in Scenes.
bool SceneIsChanging() { return PlayerManager::Instance()->Loading || Scenes::Loading(); }

void HideHallAndMap() {
  UIModule::Ins().HideWindow<MapWindow>();
  UIModule::Ins().HideWindow<HallWindow>();
}

REGISTER_TYPE(地图场景管理器, Behaviour);

void 地图场景管理器::Describe(Type<地图场景管理器>& type) {
  type.Method("ReturnToStartButton", &地图场景管理器::ReturnToStartButton);
}

void 地图场景管理器::StartLV(int levelID) {
  AudioManager::Instance()->StopBGM();
  PlayEFAudio(Conf().点击按钮);
  PlayEFAudio(Conf().传送);
  // The routine runs on the GameManager, since the caller may not survive the change of scene.
  GameManager& game = *GameManager::Instance();
  // Set before the routine starts, so the id is in place when the level scene loads.
  game.CurrLVID = levelID;
  const Sprite* picture = BackgroundManager::Instance()->GetSpriteByLVID(levelID);
  game.Run(PlayerManager::Instance()->ShowLoading(kLevelScene, picture));
}

void 地图场景管理器::ReturnToStartButton() { LeaveFor(*this, kHallScene); }

REGISTER_TYPE(开始场景管理器, Behaviour);

void 开始场景管理器::Describe(Type<开始场景管理器>& type) {
  using S = 开始场景管理器;
  type.Field("SetPanel", &S::SetPanel);
  type.Method("EnterGame", &S::EnterGame).Method("ToGuideButton", &S::ToGuideButton);
  type.Method("ToTutorialButton", &S::ToTutorialButton);
  type.Method("Set", &S::Set).Method("Quit", &S::Quit);
}

void 开始场景管理器::Wake() {
  // The panel is optional; Set tests for it as well.
  if (SetPanel) SetPanel->SetActive(false);
}

void 开始场景管理器::EnterGame() {
  // The door sounds only if the change of scene has really begun.
  if (LeaveFor(*this, "地图")) PlayEFAudio(Conf().开门);
}

void 开始场景管理器::ToGuideButton(bool akumaOrCharGuide) {
  // Stored before leaving, so the choice is in place when the next scene loads.
  PlayerManager::Instance()->akumaOrCharGuide = akumaOrCharGuide;
  LeaveFor(*this, "图鉴");
}

void 开始场景管理器::ToTutorialButton() { LeaveFor(*this, "教程"); }

void 开始场景管理器::Set() {
  PlayEFAudio(Conf().点击按钮);
  if (SetPanel) SetPanel->ShowESC();
}

void 开始场景管理器::Quit() { Engine::Quit(); }

}  // namespace tupsanor
