// LevelManager: runs a level from the loading of its scene until the player leaves it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "battle/level_state.h"
#include "platform/core/event.h"
#include "services/singleton.h"

namespace tupsanor {

struct LevelInfoItem;

class LevelManager final : public Singleton<LevelManager> {
 public:
  static constexpr int kCustomLevelId = -1;
  static void Describe(Type<LevelManager>& type);

  // The gate of everything that moves or strikes.
  static bool Fighting() { return Instance()->currLVState_ == LevelState::Fight; }
  // Whether characters may be placed and retreated.
  static bool Deploying() { return Fighting() || Instance()->currLVState_ == LevelState::Prepare; }

  const LevelInfoItem* levelInfoItem = nullptr;
  int currLevelId = 0;
  std::string currLevelName;
  int currWave = 0;
  Event<> OnLevelStart, OnLevelPrepare, OnVictory, OnLevelOver;
  int BossStage = 0;
  int maxCompleteness = 0;
  int cardBarNum = 0;

  LevelState CurrLVState() const { return currLVState_; }
  // A new state runs its entry actions at once, and those may change the state again.
  void SetCurrLVState(LevelState state);
  // The health of the defended stone.
  int Completeness() const { return completeness_; }
  void SetCompleteness(int value);
  int Score() const { return score_; }
  void SetScore(int value);

  // A custom level records no progress, whatever it is named.
  bool IsCustomLevel() const { return currLevelId == kCustomLevelId; }
  // A room of the tower Quarvenne, which a custom level never is.
  bool InTower() const;
  bool IsBossLevel() const;
  // The monster kind whose entrance starts the fight of that level; null when none does.
  static const char* BossOf(std::string_view levelName);
  // The second of a pair of character challenges.
  bool IsChallengeSequel() const;

  // `level->AddLevelOverActionLins(this, &Mine::GoToPool)`
  template <class Owner, class T>
  void AddLevelStartActionLins(Owner* owner, void (T::*action)()) {
    OnLevelStart.Add(owner, action);
  }
  template <class Owner, class T>
  void AddLevelPrepareActionLins(Owner* owner, void (T::*action)()) {
    OnLevelPrepare.Add(owner, action);
  }
  template <class Owner, class T>
  void AddVictoryActionLins(Owner* owner, void (T::*action)()) {
    OnVictory.Add(owner, action);
  }
  template <class Owner, class T>
  void AddLevelOverActionLins(Owner* owner, void (T::*action)()) {
    OnLevelOver.Add(owner, action);
  }
  template <class T>
  void RemoveLevelOverActionLins(const Tracked* owner, void (T::*action)()) {
    OnLevelOver.Remove(owner, action);
  }

  // Starts the level of currLevelId, or that of a given row, which is copied; whoever gives a row
  // has loaded the background and built the grid.
  void GetInfoItem(const LevelInfoItem* levelInfo = nullptr);
  void CreateTravller();
  // Tells whatever story, tutorial or tip belongs to this level and state.
  void ShowTipsOrDialoge();
  void ShowChooseBuffPanel();

  void OnEnable() override;

 private:
  void OnSceneLoaded(const std::string& scene);
  void LevelInit();
  void ShowEndOfContent();
  std::vector<int> CardsOf(const LevelInfoItem& level) const;
  void ApplyOwnedGoods();

  void EnterBefore();
  void EnterMoveToRight();
  void EnterTeamConf();
  void EnterMoveToLeft();
  void EnterPrepare();
  void EnterFight();
  void EnterDefeat();
  void EnterVictory();
  void EnterOut();

  Routine Wait_Before(float time);
  void SummonTuvrik_Travller();
  void CreateBoss();
  void CreateArchon();
  void ArmTravller();
  void BuffAndModeInit();

  LevelState currLVState_ = LevelState::Out;
  int score_ = 0;
  int completeness_ = 0;
  std::shared_ptr<const LevelInfoItem> givenRow_;
};

}  // namespace tupsanor
