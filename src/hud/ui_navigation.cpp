// The buttons of the level scene that start the fight or leave it.
#include "battle/level_manager.h"
#include "battle/player_manager.h"
#include "battle/run_buffs.h"
#include "characters/character_registry.h"
#include "characters/traveller/traveller.h"
#include "hud/ui_manager.h"
#include "menus/background_manager.h"
#include "menus/level_entry.h"
#include "platform/platform.h"
#include "services/audio/audio_manager.h"
#include "services/game_manager.h"
#include "services/startup/hall_world.h"

namespace tupsanor {
namespace {

// The half that the exits below share. It loads nothing itself, so each caller must start its
// loading screen afterwards.
void LeaveLevel() {
  AudioManager::Instance()->StopBGM();
  PlayEFAudio(Conf().点击按钮);
  LevelManager::Instance()->SetCurrLVState(LevelState::Out);
}

// Boss levels, custom levels and the second of a pair of challenges have no next level.
bool EndsSeries(int id) {
  // Of the challenge ids, 3001 fails the first bound and leads on to 3002, which is even and ends
  // its pair; 3003 leads on to 3004 in the same way.
  if (id < 0 || LevelManager::Instance()->IsBossLevel()) return true;
  return id > 3001 && id < 3999 && id % 2 == 0;
}

}  // namespace

void UIManager::StartUpdateAkumaButton() {
  PlayEFAudio(Conf().点击按钮);
  StartButton->SetActive(false);
  noCDMode = false;
  LevelManager::Instance()->SetCurrLVState(LevelState::Fight);
}

void UIManager::ReturnToStartButton() {
  // While a scene change is under way a further press does nothing, so one exit cannot start a
  // second load.
  if (SceneIsChanging()) return;
  LeaveLevel();
  Run(PlayerManager::Instance()->ShowLoading(kHallScene));
}

void UIManager::ReturnToMapButton() {
  if (SceneIsChanging()) return;
  LeaveLevel();
  Time::SetScale(1);
  // Without the hall world, which the lookup logs, the hall opens without the map.
  if (auto* hall = World::GetLogicCtrl<HallLogicCtrl>()) hall->NeedOpenMap();
  Run(PlayerManager::Instance()->ShowLoading(kHallScene));
}

void UIManager::ToGuideButton() {
  LeaveLevel();
  Run(PlayerManager::Instance()->ShowLoading("图鉴"));
}

void UIManager::RePlayButton() {
  if (SceneIsChanging()) return;
  PlayEFAudio(Conf().传送);
  LeaveLevel();
  LoadLevel();
}

void UIManager::NextLevelButton() {
  // A reference, not a copy: the increment below changes the game manager's own id, which
  // LoadLevel then reads.
  int& id = GameManager::Instance()->CurrLVID;
  if (SceneIsChanging() || id == screen_id::kTower) return;
  PlayEFAudio(Conf().传送);
  Buff管理器::Instance()->SetBuffList_LastLevel();
  PlayerManager::Instance()->SetAbyssMajorWaveNum_LastLevel();
  // Tested on the id of the level just played, before it is raised. The map button does its own
  // leaving, so LeaveLevel must not have run yet.
  if (EndsSeries(id)) return ReturnToMapButton();
  LeaveLevel();
  ++id;
  LoadLevel();
}

// Loads whatever level CurrLVID names at this moment. A replay leaves the id alone and so gets the
// same level again. The picture may be null.
void UIManager::LoadLevel() {
  const int id = GameManager::Instance()->CurrLVID;
  const Sprite* picture = BackgroundManager::Instance()->GetSpriteByLVID(id);
  Run(PlayerManager::Instance()->ShowLoading(kLevelScene, picture));
}

void UIManager::ChooseTravller() {
  const Ref<旅行者> traveller = 角色管理器::Instance()->travller;
  // With a card in hand the click is ignored, so the traveller is not chosen on top of it.
  if (traveller && !currCard) traveller->CheckChoose();
}

}  // namespace tupsanor
