// The archers, the casters and the charged bows.
#include "characters/character_fixture.h"
#include "characters/ranged/charge_cycle.h"
#include "hitboxes/projectile.h"
#include "monsters/machines/machines.h"
#include "services/game_conf.h"

namespace tupsanor {
namespace {

using Phase = ChargeCycle::Phase;

constexpr const char* kCute = "Plindrat的可爱护盾";
constexpr const char* kJustice = "Plindrat的正义护盾";

class RangedTest : public CharacterTest {
 protected:
  void SetUp() override { EnterLevel(); }

  // One whose every hit is worth its plain value.
  static Ref<角色基类> Place(const std::string& name, int row = 0, int column = 1) {
    const Ref<角色基类> unit = PlaceChar(name, row, column);
    unit->critRate = 0;
    return unit;
  }

  static Ref<魔物基类> SpawnFlyer(int row, float column) {
    const Ref<魔物基类> flyer = SpawnDummy(row, column);
    flyer->isFlying = true;
    return flyer;
  }

  // Returns the damage gained up to the first check that sees any, so hits landing between two
  // checks are added together. When time runs out the result is 0, which is how the tests state
  // that nothing was hit.
  float NextHit(Ref<魔物基类> dummy, float withinSeconds = 6) {
    const float before = DamageTo(dummy);
    (void)PassUntil([&] { return DamageTo(dummy) > before; }, withinSeconds);
    return DamageTo(dummy) - before;
  }

  // Stops as soon as the phase is seen, so a test can interfere while the bow is still in it.
  bool Reaches(Ref<ChargeCycle> bow, Phase phase) {
    return PassUntil([&] { return bow->ChargeState == phase; }, 6);
  }
  // The light of a charged bow hangs under its shootOff child, so children there mean that the bow
  // is lit.
  static bool Shines(Ref<ChargeCycle> bow) { return !bow->Child("shootOff")->Children().empty(); }
};

TEST_F(RangedTest, PlindratTopsUpTheFrontUnitFromHerNewestShields) {
  const auto middle = Place("Tuvrik", 0, 2);
  const auto front = Place("Tuvrik", 0, 4);
  // Stands farther forward but in another row. If it were chosen, the front unit's shield would
  // stay at 350.
  Place("Tuvrik", 1, 8);
  front->AddShield({.name = kJustice, .value = 350});
  const auto plindrat = Place("Plindrat");
  plindrat->AddShield({.name = kCute, .value = 1});
  plindrat->AddShield({.name = "newer", .value = 100});
  Pass(0.6f);
  // The front unit lacks 600 - 350 = 250. Plindrat pays from her newest shield first: all 100 of
  // "newer", then 150 of her own 600, which leaves 450.
  EXPECT_EQ(front->shields.Value(kJustice), 600);
  EXPECT_FALSE(plindrat->shields.Has("newer"));
  EXPECT_EQ(plindrat->shields.Value(kCute), 450);
  EXPECT_TRUE(middle->shields.Empty());
}

TEST_F(RangedTest, PlindratAtTheFrontKeepsHerShield) {
  const auto behind = Place("Tuvrik", 0, 0);
  // Nobody stands ahead of her in the row, so the unit behind gets nothing and she keeps the full
  // 600.
  const auto plindrat = Place("Plindrat");
  plindrat->AddBuff("IspaduCD", kForever);
  Pass(0.6f);
  EXPECT_EQ(plindrat->shields.Value(kCute), 600);
  EXPECT_TRUE(behind->shields.Empty());
  EXPECT_TRUE(plindrat->HasBuff("IspaduCD")) << "it does not count as a skill";
}

TEST_F(RangedTest, ABlowOnHerShieldEarnsOneStrongArrowThatReachesTheAir) {
  const auto front = Place("Tuvrik", 0, 2);
  Place("Plindrat");
  const auto flyer = SpawnFlyer(0, 5);
  // Plain arrows miss a flyer, hence 0. These six seconds also give her time to shield the front
  // unit, which the blow below relies on.
  EXPECT_EQ(NextHit(flyer), 0);
  front->Hurt({.value = 10});
  EXPECT_EQ(NextHit(flyer), 300);
  EXPECT_EQ(NextHit(flyer), 0);
}

TEST_F(RangedTest, TheBirdShootsWhileKwotarnIsStunnedAndLeavesWithHer) {
  const auto kwotarn = Place("Kwotarn");
  const auto flyer = SpawnFlyer(0, 5);
  kwotarn->Dazed(10);
  // Kwotarn is stunned for longer than the six seconds waited here, so the 160 can only come from
  // the bird.
  EXPECT_EQ(NextHit(flyer), 160);
  kwotarn->Dead(false);
  EXPECT_EQ(NextHit(flyer), 0);
  EXPECT_FALSE(Object::Find("Krandu"));
}

TEST_F(RangedTest, UmbrettSavesHerSkillForATargetAndThrowsNoBallWithIt) {
  const auto umbrett = Place("Umbrett");
  // Waits beyond the skill's cooldown with no monster about. The skill is then ready but unspent,
  // and the first hit on the new dummy is its 300.
  Pass(umbrett->actECD + 3);
  const auto dummy = SpawnDummy(0, 3);
  EXPECT_EQ(NextHit(dummy), 300);
  // A ball thrown together with the skill would land in this window; the ordinary 160 has to come
  // later.
  EXPECT_EQ(NextHit(dummy, 1.5f), 0);
  EXPECT_EQ(NextHit(dummy), 160);
}

TEST_F(RangedTest, UmbrettsStormStrikesThreeEverySecond) {
  const auto umbrett = Place("Umbrett", 0, 1);
  std::vector<Ref<魔物基类>> dummies;
  for (const float column : {1.f, 1.5f, 2.f, 2.5f, 3.f}) dummies.push_back(SpawnDummy(1, column));
  umbrett->ElementalBurst();
  Pass(12);
  float total = 0;
  for (const auto& dummy : dummies) total += DamageTo(dummy);
  // Ten strikes on three monsters at 300 each make 9000, although five stand in range. The sum is
  // used because it does not matter which three are struck.
  EXPECT_EQ(total, 10 * 3 * 300);
}

TEST_F(RangedTest, CledrixHitsHarderInWaterAndDoesNotDrown) {
  // The cells are changed before anyone is placed on them, so each Cledrix starts on its final
  // ground.
  Cell(1, 1)->Type = GridType::Water;
  Cell(4, 1)->Type = GridType::DeepWater;
  const auto diver = Place("Cledrix", 4);
  Place("Cledrix", 0);
  Place("Cledrix", 1);
  EXPECT_EQ(NextHit(SpawnDummy(0, 5)), 180);
  EXPECT_EQ(NextHit(SpawnDummy(1, 5)), 480);
  EXPECT_EQ(MissingHp(diver), 0);
}

TEST_F(RangedTest, ABowHoldsItsChargeUntilItHasATarget) {
  const auto bow = Place("Hobrask·游侠").As<ChargeCycle>();
  Pass(6);
  EXPECT_EQ(bow->ChargeState, Phase::Charged);
  EXPECT_TRUE(Shines(bow));
  // The short limit shows that the held charge is used: the arrow of 500 lands within 1.5 seconds
  // of the target's arrival.
  EXPECT_EQ(NextHit(SpawnDummy(0, 3), 1.5f), 500);
  EXPECT_FALSE(Shines(bow));
}

TEST_F(RangedTest, AStunThatCutsTheReleaseLeavesTheBowCharged) {
  // The first bow stays on the field during the second round, so the two use rows 0 and 4 to keep
  // their targets apart.
  for (const auto& [name, row] : {std::pair{"Quenmar·Kulbrino", 0}, {"Hobrask·游侠", 4}}) {
    const auto bow = Place(name, row).As<ChargeCycle>();
    const auto dummy = SpawnDummy(row, 4);
    ASSERT_TRUE(Reaches(bow, Phase::Releasing)) << name;
    bow->Dazed(1);
    // The phase falls back at once, while the stun still lasts. The charge is kept, so the shot
    // can follow within three seconds.
    EXPECT_EQ(bow->ChargeState, Phase::Charged) << name;
    EXPECT_GT(NextHit(dummy, 3), 0) << name;
  }
}

TEST_F(RangedTest, HobrasksBurstCancelsAChargeAndFestrabusDoesNot) {
  const auto hobrask = Place("Hobrask·游侠", 0).As<ChargeCycle>();
  const auto festrabu = Place("Festrabu", 4).As<ChargeCycle>();
  ASSERT_TRUE(Reaches(festrabu, Phase::Charging));
  hobrask->ElementalBurst();
  festrabu->ElementalBurst();
  // With no monster on the field neither bow can release. The phases below therefore show only
  // what the burst did to the charge: Hobrask starts over, while Festrabu's charge ran on to its
  // end.
  Pass(1.9f);
  EXPECT_EQ(hobrask->ChargeState, Phase::Idle);
  EXPECT_FALSE(Shines(hobrask));
  EXPECT_EQ(festrabu->ChargeState, Phase::Charged);
}

TEST_F(RangedTest, ChargedArrowsFindTheWeakPointOfAMachine) {
  const auto machine = SpawnAkuma<古代机兵>("古代机兵", 0, 8);
  // Both values are raised, so that the machine outlives up to 30 seconds of arrows.
  machine->maxHp = machine->actualHp = kDummyHp;
  Place("Hobrask·游侠");
  EXPECT_TRUE(PassUntil([&] { return machine->WeaknessCounter() > 0; }, 30));
}

TEST_F(RangedTest, FestrabuPrefersWhatFlies) {
  Place("Festrabu");
  SpawnDummy(0, 4);
  const auto flyer = SpawnFlyer(0, 7);
  Ref<Object> arrow;
  // The condition stores the arrow as it looks for it, so the handle is taken while the arrow is
  // still in flight.
  ASSERT_TRUE(PassUntil([&] { return bool(arrow = Object::Find("冰元素箭(Clone)")); }, 6));
  // The walker at column 4 is nearer, so aiming at column 7 shows that flying outweighs distance.
  EXPECT_EQ(arrow->Get<子弹基类>()->targetPos.x, flyer->Position().x);
}

TEST_F(RangedTest, KulbrinosDecoyCarriesHerSkillDamage) {
  const auto bow = Place("Quenmar·Kulbrino").As<ChargeCycle>();
  const auto dummy = SpawnDummy(0, 5);
  // Makes the skill ready at once instead of waiting out its cooldown.
  bow->timer_E = bow->actECD;
  ASSERT_TRUE(PassUntil([] { return bool(Object::Find("Hemvirel")); }, 6));
  // Keeps the bow quiet for longer than the six seconds that NextHit waits, so that any damage
  // after this is the decoy's.
  bow->Dazed(10);
  EXPECT_EQ(DamageTo(dummy), 0);
  // Place clears the critical rate of the bow but not of the decoy, so the range runs from 450 to
  // 1350.
  EXPECT_NEAR(NextHit(dummy), 900, 450) << "it may be critical";
}

// A bow made only of values: it supplies times, damage, sounds, offsets and templates, while the
// charging and shooting come from its base class. The test below uses it to check that base
// without a shipped character's own behaviour.
class Fowler final : public 蓄力弓角色基类 {
  float 普通攻击蓄力时间() const override { return 1.5f; }
  float 普通攻击伤害() const override { return 250; }
  const AudioClip* 蓄力音效() const override { return Conf().冰元素箭蓄力; }
  const AudioClip* 蓄力音效2倍速() const override { return Conf().冰元素箭蓄力2倍速; }
  Vec2 BulletOffPos() const override { return {0.5f, 0}; }
  Vec2 LightOffPos() const override { return {0.5f, 0}; }
  const Template* ChargeLight() const override { return Conf().冰光; }
  const Template* Arrow() const override { return Conf().冰元素箭; }
  bool FlyFirst() const override { return true; }
};
// The spawn text below refers to the component by this name, and Get<Fowler> then fetches it.
REGISTER_TYPE(Fowler, ChargeCycle);

TEST_F(RangedTest, ABowOfValuesShootsPastWalkersAtWhatFlies) {
  const auto bow =
      Spawn("Festrabu: {extends: 角色, Fowler: {普攻间隔: 1, MaxHp: 100}}")->Get<Fowler>();
  // The bow is spawned from text and not through PlaceChar, so it has to be put into its cell by
  // hand.
  bow->InitForPlace(Cell(0, 1), nullptr);
  bow->critRate = 0;
  const auto walker = SpawnDummy(0, 3);
  const auto flyer = SpawnFlyer(0, 7);
  EXPECT_EQ(NextHit(flyer), 250);
  EXPECT_EQ(DamageTo(walker), 0);
  // Once nothing flies, the walker at column 3 becomes the target. Flying is a preference, not a
  // condition for shooting.
  flyer->isFlying = false;
  EXPECT_EQ(NextHit(walker), 250);
}

}  // namespace
}  // namespace tupsanor
