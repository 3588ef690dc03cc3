// The five boss levels, played through with their shipped clips, and the rules of each boss.
#include <set>

#include "battle/obstacle.h"
#include "characters/character_registry.h"
#include "characters/traveller/traveller.h"
#include "monsters/bosses/boss.h"
#include "platform/platform.h"
#include "services/bag_manager.h"
#include "services/game_conf.h"
#include "support/game/monster_test.h"

namespace tupsanor {
namespace {

class BossTest : public MonsterTest {
 protected:
  // Takes the first monster of the level as the boss, so it must already be there when EnterLevel
  // returns; `at` throws if the list is empty.
  void Meet(const std::string& level, bool challenge = false) {
    EnterLevel(level, {.challenge = challenge});
    boss_ = 魔物管理器::Instance()->akumas.at(0).As<Boss>();
  }

  static Ref<角色基类> Traveller() { return 角色管理器::Instance()->travller; }
  const std::string& Clip() const { return boss_->animator->CurrentState(); }
  // Sets the health without a hit. Tests follow it with a Tap when they want the boss to react to
  // the new value.
  void SetHealth(float share) { boss_->SetHp(share * boss_->maxHp); }
  void Tap() { boss_->Hurt({.value = 10}); }
  void Kill() { boss_->Hurt({.value = 1e8f, .hurtTypes = {HurtType::Pierce}}); }

  // Stands in for a player who loses nothing and lets no minion live.
  void HoldTheField() {
    // Restores the stone and the traveller at every check, so neither runs out during a long
    // fight. The boss is spared, while the other monsters are counted and killed without the flag
    // that Dead takes as true elsewhere.
    Level().SetCompleteness(Level().maxCompleteness);
    Traveller()->actMaxHp = kDummyHp;
    Traveller()->SetHp(kDummyHp);
    for (const Ref<魔物基类>& akuma : Snapshot(魔物管理器::Instance()->akumas)) {
      if (akuma->IsBoss()) continue;
      ++minionsMet_;
      akuma->Dead(false);
    }
  }

  // Clears the field before each look at the condition. Conditions may have side effects, such as
  // wearing the boss down or spawning a minion, and these happen once per check.
  [[nodiscard]] bool HoldUntil(const std::function<bool()>& condition, float seconds = 120) {
    return PassUntil(
        [&] {
          HoldTheField();
          return condition();
        },
        seconds);
  }

  Ref<Boss> boss_;
  int minionsMet_ = 0;
};

// --- Whole fights ---

struct BossLevel {
  const char* label;
  const char* level;
  // The number of the last stage, which a fight must reach before the boss is allowed to die.
  int stages;
};

constexpr BossLevel kBossLevels[] = {{"BoarKing", "1-30", 2},
                                     {"GiantSlime", "Membrosi-10", 1},
                                     {"Meteor", "蚀梦", 2},
                                     {"CorruptedFlower", "Hamzukel-7", 2},
                                     {"Dragon", "1-20", 3}};

// The second parameter is the challenge mode.
class BossFightTest : public BossTest,
                      public testing::WithParamInterface<std::tuple<BossLevel, bool>> {
 protected:
  void Begin() {
    const auto [boss, challenge] = GetParam();
    Meet(boss.level, challenge);
    lastStage_ = boss.stages;
    minionsMet_ = 0;
    Time::SetScale(2);
  }

  // Wears the boss down by 2% a second, but no further than `floor`.
  void WearDown(float floor) {
    // Every fifteenth counted call takes 1% of the full health. Calls while the boss hides or is
    // dead are not counted. The floor is tested before the hit, so the health can end up to one
    // hit below it: 20.5% may still become 19.5%.
    if (boss_->isHiding || boss_->IsDead() || ++ticks_ % 15 != 0) return;
    if (boss_->Hp() > floor * boss_->maxHp) boss_->Hurt({.value = 0.01f * boss_->maxHp});
  }

  void FightToVictory();

 private:
  int lastStage_ = 0;
  int ticks_ = 0;
};

// Collects the clips that play and strikes them off the list of all states. The fight has three
// parts: half a minute without damage, wearing down to about a fifth until one clip is left in the
// last stage, and then the rest of the health.
void BossFightTest::FightToVictory() {
  const Names states = boss_->animator->StateNames();
  std::set<std::string> unseen(states.begin(), states.end());
  // States with this ending are left out, so the fight does not wait for them.
  std::erase_if(unseen, [](const std::string& state) { return state.ends_with("入场"); });

  // The first stage has time to itself, and only the death is left for the end.
  const auto watch = [&] { return unseen.erase(Clip()), unseen.size(); };
  // This wait is meant to run out: if every clip had been seen here, the death would have played
  // without any damage.
  EXPECT_FALSE(HoldUntil([&] { return watch() == 0; }, 30));
  EXPECT_TRUE(
      HoldUntil([&] { return WearDown(0.2f), watch() == 1 && boss_->stage == lastStage_; }, 600))
      << "stage " << boss_->stage << ", never played: " << testing::PrintToString(unseen);
  EXPECT_TRUE(HoldUntil([&] { return WearDown(0), watch() == 0; }));

  EXPECT_GT(minionsMet_, 0);
  // Seeing the death clip must come before the victory, which may then take up to two more
  // seconds.
  EXPECT_TRUE(LevelManager::Fighting()) << "the death had no time to play";
  EXPECT_TRUE(PassUntil([] { return Level().CurrLVState() == LevelState::Victory; }, 2));
}

// The two modes share out ten seeds.
TEST_P(BossFightTest, PlaysEveryClipAndStageOnTheWayToVictory) {
  // The challenge mode takes the odd seeds 1 to 9 and the normal mode the even ones 2 to 10, so
  // each plays five fights.
  for (int seed = std::get<bool>(GetParam()) ? 1 : 2; seed <= 10; seed += 2) {
    SCOPED_TRACE(seed);
    SeedRandom(seed);
    Begin();
    FightToVictory();
  }
}

TEST_P(BossFightTest, DefeatsAnIdlePlayer) {
  Begin();
  // Nobody holds the field here, so minions live and losses stand until the level is lost.
  EXPECT_TRUE(PassUntil([] { return Level().CurrLVState() == LevelState::Defeat; }, 300));
}

// Five bosses in two modes give ten instances, with names such as DragonChallenge.
INSTANTIATE_TEST_SUITE_P(Bosses, BossFightTest,
                         testing::Combine(testing::ValuesIn(kBossLevels), testing::Bool()),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).label) +
                                  (std::get<1>(info.param) ? "Challenge" : "Normal");
                         });

// --- What they share ---

TEST_F(BossTest, PushesNeverMoveABossAndAFreezingBlowStillEndsTheLevel) {
  for (const BossLevel& boss : kBossLevels) {
    SCOPED_TRACE(boss.level);
    Meet(boss.level);
    boss_->Repulsed(1, 9);
    boss_->KnockUp(1);
    EXPECT_EQ(Travel(boss_, 1), 0);

    const Ref<魔物基类> minion = SpawnAkuma("Tobrunk人", 0, 8);
    boss_->Frozen(2, nullptr);
    Kill();
    // The second freeze and blow strike a boss that has already fallen. They must neither cancel
    // his death nor hold up the victory, which is due between 2.5 and 3.5 seconds. The minion has
    // to be gone by then too.
    boss_->Frozen(2, nullptr);
    Kill();
    Pass(2.5f);
    EXPECT_FALSE(minion);
    EXPECT_TRUE(LevelManager::Fighting());
    Pass(1);
    EXPECT_EQ(Level().CurrLVState(), LevelState::Victory);
  }
}

TEST_F(BossTest, ADefeatAfterTheBossFellStaysADefeat) {
  Meet("1-30");
  Kill();
  Level().SetCurrLVState(LevelState::Defeat);
  // Called directly, so that the end of the boss's death comes after the defeat and would
  // overwrite it if it did not look at the state.
  boss_->AfterDead();
  EXPECT_EQ(Level().CurrLVState(), LevelState::Defeat);
}

// --- Each boss ---

TEST_F(BossTest, BoarKingTramplesHisRowAndComesBack) {
  Meet("1-30");
  const Ref<角色基类> inTheWay = PlaceDummy(2, 5), beside = PlaceDummy(3, 5);
  boss_->animator->Play("雪猪首领技能1");
  // Holding the field kills the minions, so the loss of the dummy in his way comes from the boss
  // and not from them.
  ASSERT_TRUE(HoldUntil([&] { return boss_->Position().x <= -7; }, 6.2f));
  EXPECT_GT(Lost(inTheWay), 0);
  EXPECT_EQ(Lost(beside), 0);
  Pass(1);
  EXPECT_EQ(boss_->Position().x, 7);
  EXPECT_EQ(boss_->lineNums, (std::vector{boss_->Row(), boss_->Row() + 1}));
  EXPECT_NEAR(boss_->Position().y, boss_->currGrid->position.y + 1.85f, 1e-4f);
}

TEST_F(BossTest, BoarKingsStampBreaksOnlyTheIceBoars) {
  Meet("1-30");
  障碍物基类::Occupy(Conf().冰猪, Cell(0, 7));
  // The two barriers differ only in kind and row. The stamp must remove the first, turning it into
  // one boar, and leave the second.
  障碍物基类::Occupy(Conf().冰块, Cell(1, 7));
  boss_->animator->Play("雪猪首领技能4");
  Pass(2);
  EXPECT_TRUE(Cell(0, 7)->currBarrier.empty());
  EXPECT_FALSE(Cell(1, 7)->currBarrier.empty());
  EXPECT_EQ(Made("雪猪").size(), 1u);
}

// The ice freezes whoever stands there at once, so the player must see the cells before it falls.
TEST_F(BossTest, BoarKingRingsEveryCellThatHisFrostWillTake) {
  for (const auto& [state, columns] : {std::pair{"雪猪首领技能3", 1u}, {"雪猪首领技能5", 3u}}) {
    SCOPED_TRACE(state);
    Meet("1-30");
    障碍物基类::Occupy(Conf().冰块, Cell(0, 9));
    boss_->animator->Play(state);
    Pass(0.5f);
    std::set<std::pair<float, float>> rung;
    for (const Ref<Object>& ring : Made("警戒环"))
      rung.insert({ring->Position().x, ring->Position().y});
    // One column gives 5 cells. Three columns give 15, less the one at row 0, column 9 that the
    // test has already blocked, so 14.
    const std::size_t taken = 5 * columns - (columns == 3 ? 1 : 0);
    EXPECT_EQ(rung.size(), taken);

    Pass(2.5f);
    std::set<std::pair<float, float>> iced;
    for (const Ref<网格>& cell : 网格管理器::Instance()->GridList) {
      if (!cell->currBarrier.empty() && cell != Cell(0, 9)) {
        iced.insert({cell->position.x, cell->position.y});
      }
    }
    // The sets compare exact coordinates, so each ring must sit on the very position of its cell.
    EXPECT_EQ(iced, rung);
  }
}

TEST_F(BossTest, GiantSlimeRingsTheCellsThatItsFloodWillDeepen) {
  Meet("Membrosi-10");
  const auto deep = [] {
    std::set<std::pair<float, float>> cells;
    for (const Ref<网格>& cell : 网格管理器::Instance()->GridList) {
      if (cell->Type == GridType::DeepWater) cells.insert({cell->position.x, cell->position.y});
    }
    return cells;
  };
  const auto deepAlready = deep();
  boss_->animator->Play("超巨型水史莱姆技能1");
  Pass(0.5f);
  std::set<std::pair<float, float>> rung;
  for (const Ref<Object>& ring : Made("警戒环"))
    rung.insert({ring->Position().x, ring->Position().y});
  EXPECT_FALSE(rung.empty());

  Pass(1.5f);
  std::set<std::pair<float, float>> deepened;
  std::ranges::set_difference(deep(), deepAlready, std::inserter(deepened, deepened.end()));
  std::set<std::pair<float, float>> rungAndShallow;
  // Rings may also lie on cells that were deep before, and these cannot deepen again. With rings
  // on A, B and C, where C was deep already, just A and B may be new. The sets are sorted, as
  // set_difference requires.
  std::ranges::set_difference(rung, deepAlready,
                              std::inserter(rungAndShallow, rungAndShallow.end()));
  EXPECT_EQ(deepened, rungAndShallow);
}

TEST_F(BossTest, GiantSlimeShrugsOffWaterAndCrushesThreeByThree) {
  Meet("Membrosi-10");
  boss_->Hurt({.value = 500, .element = Element::水});
  EXPECT_EQ(Lost(Ref<魔物基类>(boss_)), 0);

  const Ref<角色基类> corner = PlaceDummy(1, 0), outside = PlaceDummy(2, 1);
  // The square around row 0, column 1 reaches row 1 and columns 0 to 2. The dummy at (1, 0) is
  // therefore inside it and the one at (2, 1) just outside.
  boss_->targetGrid = Cell(0, 1);
  boss_->animator->Play("超巨型水史莱姆技能3");
  Pass(5);
  EXPECT_GT(Lost(corner), 0);
  EXPECT_EQ(Lost(outside), 0);
  EXPECT_EQ(boss_->Position(), (Vec2{6, 0}));
}

TEST_F(BossTest, MeteorFallsOnlyAfterFiveBeatenWavesAndLosesAFifth) {
  Meet("蚀梦");
  EXPECT_FALSE(boss_->Collider->Enabled());
  // A minion that never gets anywhere outlasts the five waves.
  const auto fallen = [&] { return boss_->currState == AkumaState::Paralyzed; };
  // Spawns a fresh minion at every check, after the field has been cleared, so there is always one
  // alive when time goes on.
  const auto keepOne = [&] { return SpawnAkuma("Tobrunk人", 0, 9), fallen(); };
  EXPECT_FALSE(HoldUntil(keepOne, 70));
  EXPECT_EQ(Level().currWave, 4);

  ASSERT_TRUE(HoldUntil(fallen, 1.1f));
  EXPECT_TRUE(boss_->Collider->Enabled());
  // Ten hits of 15% would be more than the whole health, yet it must stop near 70%, as after two
  // of them. The remaining hits of the same fall must have no effect.
  for (int i = 0; i < 10; ++i) boss_->Hurt({.value = 0.15f * boss_->maxHp});
  EXPECT_NEAR(boss_->Hp() / boss_->maxHp, 0.7f, 0.01f);
  ASSERT_TRUE(HoldUntil([&] { return !fallen(); }));
  EXPECT_TRUE(boss_->isHiding);
}

TEST_F(BossTest, CorruptedFlowerRollsNothingUntilItHasAimedAndHopsFirstWhenSmall) {
  Meet("Hamzukel-7");
  boss_->animator->Play("魔化Dezmolt技能3");
  Pass(2.2f);
  EXPECT_TRUE(Made("魔化Dezmolt的雪球").empty());

  SetHealth(0.5f);
  Tap();
  // Waits for the next skill clip of any kind and then demands that it is the hop.
  ASSERT_TRUE(HoldUntil([&] { return Contains(Clip(), "技能"); }));
  EXPECT_EQ(Clip(), "魔化Dezmolt技能4");
  Pass(2);
  EXPECT_EQ(boss_->currGrid->Column(), 7);
  EXPECT_EQ(boss_->lineNums, std::vector{boss_->Row()});
}

TEST_F(BossTest, CorruptedFlowerSlainInItsFirstStageStaysInItsDeath) {
  Meet("Hamzukel-7");
  Kill();
  // A further hit on the slain boss must not start the second stage or replace the death clip.
  Tap();
  EXPECT_EQ(boss_->stage, 1);
  EXPECT_EQ(Clip(), "魔化Dezmolt死亡");
}

TEST_F(BossTest, DragonSpitsOnlyAtALiveTraveller) {
  for (const bool alive : {true, false}) {
    Meet("1-20");
    if (!alive) 角色管理器::Instance()->travller = nullptr;
    boss_->animator->Play("Yrvandel技能3");
    Pass(1.5f);
    EXPECT_EQ(Made("Yrvandel的风弹").size(), alive ? 1u : 0u);
  }
}

TEST_F(BossTest, DragonIsParalysedByTheHitAfterHisShieldAndLosesAQuarter) {
  Meet("1-20");
  // However large, the blow that meets the shield leaves him walking; the paralysis comes with the
  // next hit.
  boss_->Hurt({.value = 100000});
  EXPECT_EQ(boss_->currState, AkumaState::Walk);

  // In the middle of a dive, whose offset would leave him out of everyone's reach.
  boss_->targetGrid = Cell(4, 5);
  boss_->animator->Play("Yrvandel技能1");
  Pass(2);
  Tap();
  EXPECT_EQ(Clip(), "Yrvandel瘫痪");
  EXPECT_EQ(boss_->Position(), (Vec2{6.56f, 0.5f}));
  EXPECT_TRUE(boss_->Collider->Enabled());

  // At three quarters a hit takes nothing more until the second stage begins. After that his
  // defence bonus is gone and the same hit counts again.
  SetHealth(0.75f);
  const float floor = boss_->Hp();
  Tap();
  EXPECT_EQ(boss_->Hp(), floor);
  ASSERT_TRUE(HoldUntil([] { return Level().BossStage == 2; }));
  EXPECT_NEAR(boss_->defBonus, 0, 1e-6f);
  Tap();
  EXPECT_LT(boss_->Hp(), floor);
}

TEST_F(BossTest, DragonRagesAtTwoFifthsAndSaysSo) {
  Meet("1-20");
  std::erase(Bag().currDia, 59);
  // Starting from stage 2 lets a single hit at 40% lead to stage 3, without playing the first two.
  boss_->stage = 2;
  SetHealth(0.4f);
  Tap();
  Frames();
  EXPECT_EQ(Level().BossStage, 3);
  EXPECT_FLOAT_EQ(boss_->defBonus, 0.35f);
  EXPECT_EQ(Made("redEyeEf").size(), 1u);
  EXPECT_EQ(Made("DialoguePanel").size(), 1u);
}

TEST_F(BossTest, TenBreaksAndAKnockBackCancelTheDragonsStorm) {
  for (const int breaks : {9, 10}) {
    Meet("1-20");
    const Ref<角色基类> dummy = PlaceDummy(0, 0);
    boss_->animator->Play("Yrvandel技能6");
    Pass(1);
    boss_->AddBreak(breaks);
    // Both rounds get the same push, so the difference lies in the breaks alone: after nine the
    // storm still hurts the dummy, after ten it does not.
    boss_->Repulsed(1, 1);
    Pass(8);
    EXPECT_EQ(Lost(dummy) > 0, breaks == 9) << breaks;
  }
}

}  // namespace
}  // namespace tupsanor
