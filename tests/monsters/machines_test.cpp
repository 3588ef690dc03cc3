// The old machines and the frost flower.
#include "monsters/machines/machines.h"

#include "hitboxes/effect.h"
#include "support/game/monster_test.h"

namespace tupsanor {
namespace {

using MachinesTest = MonsterTest;

// Deals fifty hits with no time between them, so counts that fade with time cannot run out on the
// way.
void Pelt(魔物基类& akuma, const Hit& hit) {
  for (int i = 0; i < 50; ++i) akuma.Hurt(hit);
}

TEST_F(MachinesTest, FiveLiveCountsStallTheGuardOnceAndThenItIsProtected) {
  EnterLevel();
  const auto guard = SpawnAkuma<古代机兵>("古代机兵", 0, 9);
  // Six counts are added, but two seconds apart, so the early ones have expired before five are
  // alive together and the guard walks on.
  for (int i = 0; i < 6; ++i) {
    guard->SetWeaknessCounter(guard->WeaknessCounter() + 1);
    Pass(2);
  }
  EXPECT_EQ(guard->currState, AkumaState::Walk);

  const Hit aimed{.value = 1, .hurtTypes = {HurtType::Weakness}};
  Pelt(*guard, aimed);
  EXPECT_FALSE(guard->WeakPoint());
  EXPECT_FLOAT_EQ(guard->defBonus, -0.35f);
  ASSERT_TRUE(PassUntil([&] { return guard->currState == AkumaState::Walk; }, 9));
  EXPECT_FLOAT_EQ(guard->defBonus, 0);
  // Straight after the stall the same fifty hits do nothing. About ten seconds later they stall
  // the guard again.
  Pelt(*guard, aimed);
  EXPECT_EQ(guard->currState, AkumaState::Walk);
  Pass(10.1f);
  Pelt(*guard, aimed);
  EXPECT_EQ(guard->currState, AkumaState::Paralyzed);
}

TEST_F(MachinesTest, TheWindmillSweepsThreeRowsForTenSeconds) {
  EnterLevel();
  PlaceDummy(0, 7);
  const auto beside = PlaceDummy(1, 7);
  SpawnAkuma("古代机兵", 0, 8);
  // The dummy in the next row is untouched for 39 seconds, is hit within the next 12, and loses
  // nothing more in the 5 after that.
  Pass(39);
  EXPECT_EQ(Lost(beside), 0);
  Pass(12);
  const float swept = Lost(beside);
  EXPECT_GT(swept, 0);
  Pass(5);
  EXPECT_EQ(Lost(beside), swept);
}

TEST_F(MachinesTest, TheLaserReachesEveryRowAndOpensTheFeet) {
  EnterLevel();
  const auto heavy = SpawnAkuma<古代重甲>("古代重甲", 0, 9);
  const Hit smash{.value = 1, .poiseDamage = 10};
  Pelt(*heavy, smash);
  // Until the laser has been fired, even fifty heavy blows do not stop the machine from walking.
  // Afterwards the feet can be broken, and the same blows hold it for ten seconds.
  EXPECT_TRUE(heavy->canWalk);
  ASSERT_TRUE(PassUntil([] { return !Made("古代重甲的激光").empty(); }, 25));
  EXPECT_TRUE(Contains(Made("古代重甲的激光")[0]->Get<效果物体基类>()->lineNum, 4));

  ASSERT_TRUE(PassUntil([&] { return heavy->canBreakFoot; }, 21));
  Pelt(*heavy, smash);
  EXPECT_EQ(Travel(heavy, 10), 0);
  EXPECT_FALSE(heavy->canBreakEye);
  EXPECT_LT(Travel(heavy, 3), 0);
}

TEST_F(MachinesTest, OnlyInTheChallengeDoesTheHeavyMachineAlsoFireMissiles) {
  EnterLevel();
  const Ref<角色基类> dummy = PlaceDummy(0, 2);
  const auto heavy = SpawnAkuma<古代重甲>("古代重甲", 0, 9);
  Pass(60);
  EXPECT_TRUE(Made("古代机兵的导弹").empty());
  // The first machine is removed, so the missiles seen later belong to the one spawned in the
  // challenge mode.
  heavy->Dead(false);
  Player().challengeMode = true;
  const auto hard = SpawnAkuma<古代重甲>("古代重甲", 0, 9);
  ASSERT_TRUE(PassUntil([] { return !Made("古代机兵的导弹").empty(); }, 80));
  const float before = Lost(dummy);
  ASSERT_TRUE(PassUntil([] { return Made("古代机兵的导弹").empty(); }, 5));
  EXPECT_EQ(Lost(dummy) - before, hard->导弹伤害);
}

TEST_F(MachinesTest, TheFlowerHopsIntoArmourSpitsTwentyAndIsStunnedWithoutIt) {
  EnterLevel();
  const auto dummy = PlaceDummy(0, 5);
  const auto flower = SpawnAkuma("冰霜Dezmolt", 0, 9);
  ASSERT_TRUE(PassUntil([&] { return flower->ArmorValue() == 40; }, 15));
  EXPECT_NEAR(flower->Position().x, Cell(0, 8)->position.x, 0.01f);
  EXPECT_EQ(Lost(dummy), 0);
  Pass(8);
  // Twenty shots of 15 make 300 in all. None had landed when the armour appeared, so the whole
  // loss falls within these eight seconds.
  EXPECT_EQ(Lost(dummy), 20 * 15);

  // Twenty of fire is enough to end the defence bonus that came with the armour of 40. The flower
  // then stays in place until the bonus returns.
  flower->OnArmorHurt(Element::火, 20, 0);
  EXPECT_EQ(flower->defBonus, 0);
  flower->Repulsed(1, 5);
  EXPECT_NEAR(Travel(flower, 5), 0, 0.05f);
  EXPECT_TRUE(PassUntil([&] { return flower->defBonus == 0.5f; }, 5));
}

TEST_F(MachinesTest, AHopFromTheLastColumnCostsTheStoneAPoint) {
  EnterLevel();
  const int before = Level().Completeness();
  // Column 0 is the last one on the monsters' way, so the next hop leaves the board: the flower
  // disappears and the stone loses one point.
  const auto flower = SpawnAkuma("冰霜Dezmolt", 0, 0);
  ASSERT_TRUE(PassUntil([&] { return !flower; }, 10));
  EXPECT_EQ(Level().Completeness(), before - 1);
}

}  // namespace
}  // namespace tupsanor
