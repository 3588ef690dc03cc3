// What happens as a level enters each of its states.
#include "battle/camera_manager.h"
#include "battle/grid.h"
#include "battle/hazards.h"
#include "battle/level_manager.h"
#include "battle/player_manager.h"
#include "battle/run_buffs.h"
#include "battle/spawner.h"
#include "characters/character_registry.h"
#include "hitboxes/effect.h"
#include "hud/buff_choice_panel.h"
#include "hud/burst_icon.h"
#include "hud/card_bar.h"
#include "hud/conveyor_belt.h"
#include "hud/level_info_panel.h"
#include "hud/result_panels.h"
#include "hud/retreat_button.h"
#include "hud/team_panel.h"
#include "hud/timer.h"
#include "hud/ui_manager.h"
#include "menus/tower_settlement.h"
#include "monsters/monster_registry.h"
#include "platform/platform.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "services/audio/audio_manager.h"
#include "services/audio/bgm_manager.h"
#include "services/bag_manager.h"
#include "services/game_manager.h"

namespace tupsanor {
namespace {

constexpr int kWindWalkLevelId = 15;
constexpr int kBossRow = 2;

struct BossEntrance {
  std::string_view level;
  const char* kind;
  Vec2 pos;
};

// Used by BossOf, through which the pictures are prepared, and by CreateBoss, which places the
// monster, so one row here serves both. The level must match currLevelName exactly.
constexpr BossEntrance kBosses[] = {
    {"1-20", "Yrvandel·Grusheck", {0, 0}}, {"蚀梦", "陨星", {7, 0}},
    {"1-30", "雪猪首领", {7, 0}},          {"Membrosi-10", "超巨型水史莱姆", {6, 2}},
    {"Hamzukel-7", "魔化Dezmolt", {6, 2}},
};

void PauseChallengeTimer() {
  if (PlayerManager::Instance()->challengeMode) UIManager::Instance()->timer->PauseTimer();
}

void ClearField() {
  Buff管理器::Instance()->CancelCalls();
  魔物管理器::Instance()->ClearAkuma();
  角色管理器::Instance()->ClearCharacter();
  魔物管理器::Instance()->SetCurrOrderNum(0);
  网格管理器::Instance()->ClearGridList();
  魔物刷新管理器::Instance()->currAkumas.clear();
}

void HideFightDisplays(UIManager& ui) {
  // The conveyor belt stands in for the card bar in its mode, so just one of the two is hidden.
  if (PlayerManager::Instance()->InMode("传送带")) {
    ui.ConveyerBelt->Show(false);
  } else {
    ui.CardBar->Show(false);
  }
  ui.ElementalBurstIcon->SetActive(false);
  ui.TupsanorCompletenessText->SetActive(false);
  ui.LVInfoPanel->SetActive(false);
  ui.DubbikNumText->SetActive(false);
}

}  // namespace

// The new state is stored before its entry method runs, so that method and all it calls already
// see it. An entry may set a further state; that inner entry then runs to its end before the outer
// one goes on.
void LevelManager::SetCurrLVState(LevelState state) {
  // Asking for the current state does nothing, so entry actions are not repeated. The state begins
  // as Out, so leaving before any level has begun has no effect.
  if (state == currLVState_) return;
  currLVState_ = state;
  switch (state) {
    case LevelState::Before:
      return EnterBefore();
    case LevelState::MoveToRight:
      return EnterMoveToRight();
    case LevelState::TeamConf:
      return EnterTeamConf();
    case LevelState::MoveToLeft:
      return EnterMoveToLeft();
    case LevelState::Prepare:
      return EnterPrepare();
    case LevelState::Fight:
      return EnterFight();
    case LevelState::Defeat:
      return EnterDefeat();
    case LevelState::Victory:
      return EnterVictory();
    case LevelState::Out:
      return EnterOut();
  }
}

void LevelManager::EnterBefore() {
  const Ref<PlayerManager> player = PlayerManager::Instance();
  player->fightTimeSpeed = 1;
  UIManager::Instance()->SetUIOnBefore();
  ShowTipsOrDialoge();
  Object::Find("Tupsanor")->Child("光芒")->SetActive(false);
  AudioManager::Instance()->LvVoices.clear();
  SummonTuvrik_Travller();
  Run(Wait_Before(1.5f));
  if (Contains(levelInfoItem->Scene, "Vortask")) 场地机关管理器::Instance()->Vortask();
  Buff管理器::Instance()->SetBuffListOnStart();
  player->SetAbyssMajorWaveNumOnStart();
}

Routine LevelManager::Wait_Before(float time) {
  co_await Seconds(GameManager::Instance()->test ? 0 : time);
  // The level may have been left or moved on during the wait, and setting MoveToRight then would
  // pull it back.
  if (currLVState_ != LevelState::Before) co_return;
  if (InTower() && !IsBossLevel()) {
    ShowChooseBuffPanel();  // whose confirmation moves the level on
  } else {
    SetCurrLVState(LevelState::MoveToRight);
  }
  const Ref<UIManager> ui = UIManager::Instance();
  ui->HallBtns->SetActive(true);
  ui->BuffButton->SetActive(InTower());
  ui->LevelBuffButton->SetActive(!Buff管理器::Instance()->buffList.empty());
}

void LevelManager::ShowChooseBuffPanel() { UIManager::Instance()->ChooseBuffPanel->Show(true); }

void LevelManager::EnterMoveToRight() {
  UIManager::Instance()->TeamConfPanel->UpdateCards();
  UIManager::Instance()->CardBar->InitCard();
  镜头管理器::Instance()->StartMove();
  魔物刷新管理器::Instance()->Set();
  // Boss levels get no preview of the waiting monsters.
  if (!IsBossLevel()) 魔物刷新管理器::Instance()->UpdateAkumaShow();
}

void LevelManager::EnterTeamConf() {
  ShowTipsOrDialoge();
  UIManager::Instance()->CardBar->Get<Canvas>()->sortingLayer = SortingLayer::UI;
}

void LevelManager::EnterMoveToLeft() {
  UIManager::Instance()->TeamConfPanel->Show(false);
  UIManager::Instance()->CardBar->Show(false);
}

void LevelManager::EnterPrepare() {
  const Ref<UIManager> ui = UIManager::Instance();
  const Ref<PlayerManager> player = PlayerManager::Instance();
  ShowTipsOrDialoge();
  魔物管理器::Instance()->ClearAkuma();
  ui->noCDMode = player->InMode("坚不可摧");
  // In "坚不可摧" the fight is not begun here and the start button is offered instead. In other modes
  // CreateBoss takes over, and outside boss levels it enters the fight immediately.
  if (ui->noCDMode) {
    ui->StartButton->SetActive(true);
    ui->CardBar->Show(true);
  } else {
    CreateBoss();
  }
  // Must follow the branch above, which reads the flag as the sign of "坚不可摧". Set earlier, it
  // would show the start button on belt levels and skip CreateBoss.
  if (player->InMode("传送带")) ui->noCDMode = true;
  ui->TuvrikRetreat->SetActive(true);
  // In a level without a boss or the "坚不可摧" mode, CreateBoss has already run EnterFight by now, so
  // OnLevelStart is raised before OnLevelPrepare. Listeners can't count on the reverse order.
  OnLevelPrepare.Raise();
}

const char* LevelManager::BossOf(std::string_view levelName) {
  for (const BossEntrance& boss : kBosses) {
    if (boss.level == levelName) return boss.kind;
  }
  return nullptr;
}

// A boss starts the fight itself, once it has made its entrance.
void LevelManager::CreateBoss() {
  // Ordinary levels go straight on to the fight. A boss level stays in Prepare when this returns,
  // so it needs a row in kBosses for a monster to appear.
  if (!IsBossLevel()) return SetCurrLVState(LevelState::Fight);
  for (const BossEntrance& boss : kBosses) {
    if (boss.level != currLevelName) continue;
    魔物刷新管理器::Instance()->CreateAkuma(boss.kind, false, kBossRow, boss.pos);
  }
}

void LevelManager::EnterFight() {
  // This level has no waves and is won on entry, before OnLevelStart is raised or any of the fight
  // is set up.
  if (levelInfoItem->WaveNum == 0 && levelInfoItem->Id == kWindWalkLevelId) {
    return SetCurrLVState(LevelState::Victory);
  }
  ShowTipsOrDialoge();
  UIManager::Instance()->SetUIOnFightStart();
  // Raised before the resets below, so a score, wave or charge that a listener sets here is
  // overwritten.
  OnLevelStart.Raise();
  SetScore(0);
  currWave = 0;
  PlayerManager::Instance()->SetChargingValue(0);
  if (!IsChallengeSequel()) CreateArchon();
  if (!IsBossLevel()) {
    // Boss levels don't start the waves here. The test flag removes the delay of 5.
    Run(魔物刷新管理器::Instance()->StartCreateAkuma(GameManager::Instance()->test ? 0 : 5));
  }
  BGMManager::Instance()->PlayBGMInFighting(1);
  BuffAndModeInit();
}

void LevelManager::BuffAndModeInit() {
  if (PlayerManager::Instance()->InMode("御风而行"))
    场地机关管理器::Instance()->MiniGame_WindWalk();
  if (levelInfoItem->Scene == "天外之星") ShowEffect(Conf().天外之星场地特效, {0, 0});
  if (levelInfoItem->Scene == "Vortask") ShowEffect(Conf().Vortask场地特效, {0, 0});
  if (InTower()) {
    // The tower offers a buff choice twice more during the fight. Both calls stay pending, so
    // every way out of the fight has to cancel them.
    After(120, &LevelManager::ShowChooseBuffPanel);
    After(240, &LevelManager::ShowChooseBuffPanel);
  }
  ArmTravller();
}

void LevelManager::EnterDefeat() {
  // Without this a pending buff choice could open over the defeat panel.
  Cancel(&LevelManager::ShowChooseBuffPanel);
  PauseChallengeTimer();
  AudioManager::Instance()->StopBGM();
  PlayEFAudio(Conf().失败);
  UIManager::Instance()->DefeatedPanel->Defeated();
}

void LevelManager::EnterVictory() {
  Cancel(&LevelManager::ShowChooseBuffPanel);
  PauseChallengeTimer();
  if (InTower()) {
    UIManager::Instance()->QuarvenneVictoryPanel->Victory();
  } else {
    UIManager::Instance()->VictoryPanel->Victory();
  }
  魔物管理器::Instance()->ClearAkuma();
  // Victory puts the clock back to normal speed, whatever speed the fight ran at.
  Time::SetScale(1);
  OnVictory.Raise();
  AudioManager::Instance()->StopBGM();
  if (currLevelName == "1-20") {
    PlayEFAudio(Conf().Yrvandel击败, 0.3f);
  } else {
    PlayEFAudio(Conf().胜利);
  }
  Buff管理器::Instance()->SetAbyssBuffListOnVictory();
  PlayerManager::Instance()->SetAbyssMajorWaveNumOnVictory();
  // The settlement ends the run in a floor's last room. What the run carried would otherwise
  // grow from floor to floor, and the upper floors' monsters with it.
  if (InTower() && PlayerManager::Instance()->lastLevel.empty()) {
    // The run is ended before saving, so that the save holds the state after its end.
    PlayerManager::Instance()->EndTowerRun();
    Bag().SaveByJson(true);
  }
}

void LevelManager::EnterOut() {
  // The map asks for this state too, when the level scene may be gone already.
  if (const Ref<UIManager> ui = UIManager::Instance()) {
    // Needs the managers of the level scene, whose presence is judged by the UI manager. The steps
    // after this block run either way.
    ClearField();
    HideFightDisplays(*ui);
  }
  const Ref<PlayerManager> player = PlayerManager::Instance();
  player->fightTimeSpeed = 1;
  player->SetLockTime(0);
  player->TranvosksLightSwords.clear();
  AudioManager::Instance()->StopBGM();
  currWave = 0;
  OnLevelOver.Raise();
  // Comes after OnLevelOver, so that calls and routines which a listener starts on this object are
  // dropped too. This object outlives the scene, and anything left pending, such as a tower buff
  // choice, would run on into the next level.
  CancelCalls();
  StopRoutines();
}

}  // namespace tupsanor
