// The ward mages, the whirl orb and the bandits.
#include "monsters/mages/ward_mages.h"
#include "support/game/monster_test.h"

namespace tupsanor {
namespace {

using MagesTest = MonsterTest;

// The bubble stands in front of the mage's own health, so Lost stays 0 while the bubble has
// anything left. Once it breaks, the mage is paralysed and open to hits until it walks again under
// a full bubble.
TEST_F(MagesTest, TheBubbleTakesEveryHitThenBreaksAndComesBack) {
  EnterLevel();
  const auto mage = SpawnAkuma("火护罩法师", 0, 8);
  const float full = 7.5f * mage->maxHp;
  // Water wears a fire bubble by more than the blow's value: 2/30 of the full bubble goes on top
  // of the 100.
  mage->Hurt({.value = 100, .element = Element::水, .elementAmount = 1});
  EXPECT_FLOAT_EQ(mage->Shield->hp, full - (2 * full / 30 + 100));
  // This is more than the bubble has left, yet the surplus is not passed on to the mage.
  mage->Hurt({.value = full});
  EXPECT_EQ(Lost(mage), 0);
  EXPECT_EQ(mage->currState, AkumaState::Paralyzed);
  mage->Hurt({.value = 100});
  EXPECT_EQ(Lost(mage), 100);
  ASSERT_TRUE(PassUntil([&] { return mage->currState == AkumaState::Walk; }, 7));
  EXPECT_EQ(mage->Shield->hp, full);
  EXPECT_FALSE(mage->Collider->Enabled());
}

TEST_F(MagesTest, ABubbleBrokenInTheFrameOfAPushStillComesBack) {
  EnterLevel();
  PlaceDummy(0, 5);
  const Ref<魔物基类> mage = SpawnAkuma("火护罩法师", 0, 5.5f);
  ASSERT_TRUE(PassUntil([&] { return mage->currState == AkumaState::Attack; }));
  mage->Repulsed(0.5f, 1);
  // No frame runs between the push and the break, so the paralysis has to take over from a push
  // that has just begun.
  mage->Hurt({.value = mage->Shield->maxHp});
  ASSERT_EQ(mage->currState, AkumaState::Paralyzed);
  EXPECT_TRUE(PassUntil([&] { return mage->ShieldHolds(); }, 10));
}

TEST_F(MagesTest, InTheChallengeItsOwnElementMendsTheBubbleEveryThreeSeconds) {
  EnterLevel("1-4", {.challenge = true});
  const auto mage = SpawnAkuma("水护罩法师", 0, 8);
  const float full = mage->Shield->maxHp;
  mage->Shield->SetHp(full / 2);
  const Hit splash{.element = Element::水, .elementAmount = 1};
  mage->OnHurtShield(splash);
  // This splash follows at once and mends nothing. The first and the third, 3.1 seconds apart,
  // each mend 1/30 of the bubble, which makes the 2 * full / 30 below.
  mage->OnHurtShield(splash);
  Pass(3.1f);
  mage->OnHurtShield(splash);
  EXPECT_FLOAT_EQ(mage->Shield->hp, full / 2 + 2 * full / 30);
}

TEST_F(MagesTest, AMageBlinksAColumnAndItsFirePiercesFour) {
  EnterLevel();
  const auto walker = SpawnAkuma("冰护罩法师", 4, 9);
  Pass(19.5f);
  EXPECT_LT(Travel(walker, 2), -1.4f);

  std::vector<Ref<角色基类>> row;
  row.reserve(5);
  for (int column = 0; column < 5; ++column) row.push_back(PlaceDummy(0, column));
  SpawnAkuma("火护罩法师", 0, 9);
  // The fire comes from the right, so column 1 is the fourth body it meets. The further second
  // gives it time to reach column 0, which must stay whole.
  ASSERT_TRUE(PassUntil([&] { return Lost(row[1]) > 0; }, 30));
  Pass(1);
  EXPECT_GT(Lost(row[4]), 0);
  EXPECT_EQ(Lost(row[0]), 0);
}

TEST_F(MagesTest, TheIceMageFreezesTheWaterItFloatsOverAndDropsItsIcicleOnTheTarget) {
  EnterLevel("Membrosi-1");
  const Ref<角色基类> dummy = PlaceDummy(0, 2);
  const auto mage = SpawnAkuma<冰护罩法师>("冰护罩法师", 0, 9);
  ASSERT_TRUE(mage->currGrid->IsWater());
  Pass(2.1f);
  EXPECT_TRUE(mage->currGrid->haveIce);
  EXPECT_EQ(mage->freezeResistance, 0);
  ASSERT_TRUE(PassUntil([&] { return Lost(dummy) > 0; }, 25));
  EXPECT_EQ(Lost(dummy), mage->冰锥伤害);
}

// Each caster's first blow is its own spell or throw, at the foremost character of its row.
TEST_F(MagesTest, EveryCasterAndThrowerStrikesWithItsOwnShot) {
  EnterLevel();
  const struct {
    const char* kind;
    float damage;  // as its template gives it
  } cases[] = {{"冰护罩法师", 130}, {"水护罩法师", 130}, {"火护罩法师", 110},
               {"冰之药剂师", 110}, {"火之药剂师", 110}, {"神射手", 120}};
  for (const auto& [kind, damage] : cases) {
    SCOPED_TRACE(kind);
    const Ref<角色基类> dummy = PlaceDummy(0, 2);
    const Ref<魔物基类> caster = SpawnAkuma(kind, 0, 9);
    ASSERT_TRUE(PassUntil([&] { return Lost(dummy) > 0; }, 30));
    EXPECT_EQ(Lost(dummy), damage);
    caster->Dead(false);
    // Lets a shot still in flight run out before the next case puts its dummy in the same cell.
    Pass(3);
    dummy->Dead(false);
    Frames();
  }
}

TEST_F(MagesTest, TheOrbIgnoresWindAndFallsOnceAQuarterIsLost) {
  EnterLevel();
  const auto orb = SpawnAkuma("旋风球", 0, 9);
  orb->Hurt({.value = orb->maxHp, .element = Element::风});
  // A fifth is not enough to bring the orb down; with the 0.06 that follows, 26% is gone.
  orb->Hurt({.value = orb->maxHp * 0.2f});
  EXPECT_TRUE(orb->isFlying);
  orb->Hurt({.value = orb->maxHp * 0.06f});
  EXPECT_FALSE(orb->isFlying);
  EXPECT_EQ(orb->currState, AkumaState::Paralyzed);
  Pass(4);
  orb->Hurt({.value = 1});
  EXPECT_EQ(orb->animator->CurrentState(), "旋风球地面行走");
}

TEST_F(MagesTest, OnlyThePlainBanditIsWeakToBlowsAndAPushedThrowerThrowsAgain) {
  EnterLevel();
  EXPECT_EQ(SpawnAkuma("普通Wuzzarin", 4, 9)->ElementDMGRES[Element::物理], -0.25f);
  const auto dummy = PlaceDummy(0, 1);
  const auto thrower = SpawnAkuma("火之药剂师", 0, 8);
  EXPECT_EQ(thrower->ElementDMGRES[Element::物理], 0);
  ASSERT_TRUE(PassUntil([&] { return thrower->currState == AkumaState::Aim; }, 1));
  thrower->Repulsed(0.5f, 1);
  EXPECT_EQ(thrower->currState, AkumaState::Repulsed);
  // The push breaks off the aimed throw, so nothing lands for six seconds and the loss seen
  // afterwards comes from a new one.
  Pass(6);
  EXPECT_EQ(Lost(dummy), 0);
  EXPECT_TRUE(PassUntil([&] { return Lost(dummy) > 0; }, 7));
}

}  // namespace
}  // namespace tupsanor
