/*
 * Checks what sets the slimes apart from other monsters: how they take their own element, how the
 * fire kinds burn out and catch again, how the large ice kind's armour wears off, and what the
 * thunder and ice kinds do to their surroundings. The tests hit a slime or empty its health
 * directly, then look at its state, its sprite or the health of a dummy nearby.
 */
#include "monsters/slimes/large_slimes.h"
#include "monsters/slimes/small_slimes.h"
#include "support/game/monster_test.h"

namespace tupsanor {
namespace {

using enum Element;

class SlimeTest : public MonsterTest {
 protected:
  SlimeTest() { EnterLevel(); }
};

TEST_F(SlimeTest, ItsOwnElementDoesNothingButHealItInTheChallengeMode) {
  for (const auto& [kind, share] : {std::pair{"水史莱姆", 0.05f}, {"大型水史莱姆", 0.1f}}) {
    Player().challengeMode = false;
    const Ref<魔物基类> slime = SpawnAkuma(kind, 0, 9);
    const Hit splash{.value = 50, .element = 水, .elementAmount = 1};
    slime->SetHp(100);
    slime->Hurt(splash);
    EXPECT_EQ(slime->Hp(), 100);

    Player().challengeMode = true;
    slime->Hurt(splash);
    // Follows at once and heals nothing more. After 3.1 seconds the next splash counts again,
    // which makes two shares in all.
    slime->Hurt(splash);
    EXPECT_FLOAT_EQ(slime->Hp(), 100 + share * slime->maxHp);
    Pass(3.1f);
    slime->Hurt(splash);
    EXPECT_FLOAT_EQ(slime->Hp(), 100 + 2 * share * slime->maxHp);
  }
}

TEST_F(SlimeTest, AFireSlimeCatchesAgainUnlessItIsOnWater) {
  const auto dry = SpawnAkuma<火史莱姆>("火史莱姆", 0, 9);
  dry->Hurt({.element = 水, .elementAmount = 1});
  // The flame wears down hit by hit: it survives the water and this blow, and the next one puts it
  // out.
  dry->Hurt({.element = 岩, .elementAmount = 1});
  EXPECT_TRUE(dry->isBurning);
  dry->Hurt({.element = 岩, .elementAmount = 1});
  EXPECT_FALSE(dry->isBurning);
  EXPECT_EQ(dry->sps.front()->sprite, dry->NotBurn);

  const auto wet = SpawnAkuma<火史莱姆>("火史莱姆", 4, 9);
  // Keeps the slime from walking off its cell, which is about to become water.
  wet->speedBonus = 0;
  Cell(4, 9)->Type = GridType::Water;
  Pass(10.5f);
  EXPECT_TRUE(dry->isBurning && dry->HasElement(火));
  EXPECT_EQ(dry->sps.front()->sprite, dry->Burn);
  EXPECT_FALSE(wet->isBurning);
}

TEST_F(SlimeTest, TheLargeFireSlimeExplodesOnlyWhileItBurns) {
  const Ref<角色基类> dummy = PlaceDummy(1, 8);
  const auto doused = SpawnAkuma<大型火史莱姆>("大型火史莱姆", 0, 8);
  doused->SetPyroAmount(0);
  doused->SetHp(0);
  Pass(1);
  EXPECT_EQ(Lost(dummy), 0);
  SpawnAkuma("大型火史莱姆", 0, 8)->SetHp(0);
  Pass(1);
  EXPECT_GT(Lost(dummy), 0);
}

TEST_F(SlimeTest, TheLargeIceSlimeTakesNothingUntilItsArmourIsWornAway) {
  const auto slime = SpawnAkuma<大型冰史莱姆>("大型冰史莱姆", 0, 9);
  slime->Hurt({.value = 100, .poiseDamage = 50});
  EXPECT_EQ(slime->ArmorValue(), 30);
  // The poise damage uses up the remaining 30 of armour, yet the blow's 100 is still held back;
  // the next hit is the first to cost health.
  slime->Hurt({.value = 100, .elementAmount = 1, .poiseDamage = 150});
  EXPECT_EQ(Lost(slime), 0);
  EXPECT_EQ(slime->sps.front()->sprite, slime->NotBurn);
  slime->Hurt({.value = 100});
  EXPECT_EQ(Lost(slime), 100);
}

TEST_F(SlimeTest, TheMutantSetsOffTheThunderSlimesNearIt) {
  SpawnAkuma("大型雷史莱姆", 1, 8);
  SpawnAkuma("大型雷史莱姆", 4, 8);
  SpawnAkuma("变异雷史莱姆", 0, 7);
  SpawnAkuma<变异雷史莱姆>("变异雷史莱姆", 0, 8)->Discharge();
  EXPECT_EQ(Made("大型雷史莱姆的电").size(), 2u);
}

// Uses MonsterTest directly because SlimeTest would already have entered another level.
TEST_F(MonsterTest, AnIceSlimeFreezesTheWaterUnderIt) {
  EnterLevel("Membrosi-1");
  const Ref<魔物基类> slime = SpawnAkuma("冰史莱姆", 0, 7);
  Pass(1.5f);
  EXPECT_TRUE(slime->currGrid->haveIce);
  EXPECT_FALSE(slime->isFrozen);
}

}  // namespace
}  // namespace tupsanor
