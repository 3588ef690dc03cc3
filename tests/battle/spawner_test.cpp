/*
 * Runs the wave spawner through whole fights and checks its budget, wave timing, and choice of
 * monster kinds and rows. Fight starts a level with chosen wave settings. The timing helpers then
 * measure game time until a wave number or the victory state appears. Level, spawner and player
 * state are reached through shared accessors, so tests also set fields there directly to force a
 * case.
 */
#include "battle/spawner.h"

#include <set>

#include "characters/character_registry.h"
#include "characters/traveller/traveller.h"
#include "monsters/monster.h"
#include "monsters/monster_registry.h"
#include "support/game/battle_test.h"

namespace tupsanor {
namespace {

class SpawnerTest : public BattleTest {
 protected:
  static 魔物刷新管理器& Spawner() { return *魔物刷新管理器::Instance(); }
  static void ClearField() { 魔物管理器::Instance()->ClearAkuma(); }

  // Starts the fight of 1-4 with other waves.
  void Fight(int waves, const std::string& majorWaves, const std::string& kinds = "Tobrunk人") {
    EnterLevel("1-4", {.until = LevelState::TeamConf});
    row = *Level().levelInfoItem;
    row.WaveNum = waves;
    row.MajorWaveNumStr = majorWaves;
    row.AkumaTypesStr = kinds;
    row.AkumaFactor = 10;
    // The level now points into the fixture, so the shared table row stays unchanged. Set must
    // follow this swap to work from the new values.
    Level().levelInfoItem = &row;
    Spawner().Set();
    ASSERT_TRUE(PassUntil([] {
      sandbox::AnswerPanels();
      return LevelManager::Fighting();
    }));
  }

  float SecondsUntil(const std::function<bool()>& condition) {
    const float began = Time::Now();
    // A timeout only records a failure; the elapsed time is still returned, so the caller's own
    // check runs too.
    EXPECT_TRUE(PassUntil(condition));
    return Time::Now() - began;
  }
  float SecondsToWave(int wave) {
    return SecondsUntil([=] { return Level().currWave == wave; });
  }
  static bool Won() { return Level().CurrLVState() == LevelState::Victory; }

  LevelInfoItem row;
};

TEST_F(SpawnerTest, BudgetGrowsWithWaveAndDifficulty) {
  EXPECT_FLOAT_EQ(魔物刷新管理器::CalculateTotalWeight(1, 10), 3.2f);
  EXPECT_FLOAT_EQ(魔物刷新管理器::CalculateTotalWeight(20, 10), 33);
  Player().challengeMode = true;
  EXPECT_FLOAT_EQ(魔物刷新管理器::CalculateTotalWeight(1, 10), 2.8f);
}

TEST_F(SpawnerTest, WavesComeByTimeOrByLossesUntilTheLevelIsWon) {
  Fight(5, "4");
  Level().SetCompleteness(1000);
  角色管理器::Instance()->travller->isHiding = true;
  角色管理器::Instance()->travller->isQing = true;
  const float weight = FindAkuma("Tobrunk人")->Weight;
  const auto spent = [&] { return float(Count(Spawner().currAkumas)) * weight; };

  EXPECT_NEAR(SecondsToWave(1), 9, 0.1f);
  // Spending may pass the budget by less than about one monster: the accepted range runs from 3.2
  // to 3.2 plus one weight.
  EXPECT_NEAR(spent(), 3.2f + weight / 2, weight / 2);
  EXPECT_NEAR(SecondsToWave(2), 28 + 2, 3.1f);
  // Nobody dies here: dropping everyone to 39% health is enough to bring wave 3 after 4 seconds
  // instead of about 30.
  for (const auto& akuma : Spawner().currAkumas) akuma->SetHp(akuma->maxHp * 0.39f);
  EXPECT_NEAR(SecondsToWave(3), 2 + 2, 0.1f);
  EXPECT_NEAR(SecondsToWave(4), 8 + 2 + 2, 0.1f);
  ClearField();
  EXPECT_NEAR(SecondsToWave(5), 2 + 2 + 3, 0.1f);
  EXPECT_NEAR(spent(), 2.5f * 6.4f + 9 + weight / 2, weight / 2 + 0.01f);
  EXPECT_EQ(Player().abyssMajorWaveNum, 6);

  Pass(5);
  ClearField();
  EXPECT_NEAR(SecondsUntil(Won), 2, 0.1f);
}

TEST_F(SpawnerTest, NothingStartsAWavePastTheLast) {
  Fight(1, "2");
  SecondsToWave(1);
  Pass(3);
  ClearField();
  Pass(1);
  // Put in one second after the field empties, before the two-second victory delay ends, this
  // monster must hold the win back.
  SpawnAkuma("Tobrunk人", 0, 9);
  Pass(10);
  EXPECT_FALSE(Won());
  ClearField();
  EXPECT_TRUE(PassUntil(Won, 3));
  EXPECT_EQ(Level().currWave, 1);
}

TEST_F(SpawnerTest, UnusableKindsAreDropped) {
  // An unknown name, an empty entry and a duplicate leave one usable kind.
  Fight(2, "0", "Nobody||Tobrunk人|Tobrunk人");
  EXPECT_EQ(Spawner().AkumaTypes, Names{"Tobrunk人"});
  EXPECT_TRUE(Spawner().MajorWaves.empty());

  Fight(2, "x|1", "0");
  EXPECT_TRUE(PassUntil(Won));
}

TEST_F(SpawnerTest, HeavyKindsWaitExceptInACustomLevel) {
  Fight(9, "0");
  Spawner().AkumaTypes = {"Tobrunk人", "射手Tobrunk人"};
  const auto heavyCount = [&](float light, float heavy) {
    Spawner().akumaWeights = {{"Tobrunk人", light}, {"射手Tobrunk人", heavy}};
    ClearField();
    for (int i = 0; i < 20; ++i) Spawner().UpdateWaveAkuma();
    return std::ranges::count(Spawner().currAkumas, "射手Tobrunk人", &Behaviour::ObjectName);
  };
  Level().currWave = 5;
  EXPECT_GT(heavyCount(4, 8), 0);
  EXPECT_EQ(heavyCount(4, 9), 0);
  EXPECT_EQ(heavyCount(20, 30), 0);
  // Ruling out the heavy kind changes what is spawned, not how many: twenty calls still give
  // twenty monsters.
  EXPECT_EQ(Count(Spawner().currAkumas), 20);
  Level().currLevelId = LevelManager::kCustomLevelId;
  EXPECT_GT(heavyCount(4, 30), 0);
}

TEST_F(SpawnerTest, MonstersTakeOnlyTheRowsOfTheGrid) {
  const std::pair<const char*, std::set<int>> cases[] = {
      {"1-1", {2}}, {"1-2", {1, 2, 3}}, {"1-4", {0, 1, 2, 3, 4}}};
  for (const auto& [level, expected] : cases) {
    EnterLevel(level);
    // Set equality needs each permitted row to turn up, hence as many as sixty monsters.
    Spawner().CreateAkumas("Tobrunk人", 60, false);
    std::set<int> rows;
    for (const auto& akuma : Spawner().currAkumas) rows.insert(akuma->Row());
    EXPECT_EQ(rows, expected) << level;
  }
}

}  // namespace
}  // namespace tupsanor
