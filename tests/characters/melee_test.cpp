// The rules of the swords, spears and greatswords that have arithmetic or state.
#include "characters/character_fixture.h"
#include "characters/melee/drosvel.h"
#include "hitboxes/character_strikes.h"
#include "services/object_pool.h"

namespace tupsanor {
namespace {

// Sets units with special rules against dummies that neither move nor strike, and judges them by
// damage taken, counters and visible effects.
class MeleeTest : public CharacterTest {
 protected:
  void SetUp() override { EnterLevel(); }

  // What the dummy's next hit takes off it.
  float NextHit(Ref<魔物基类> dummy) {
    // Measures from the damage already taken, so a dummy can be used repeatedly. If no hit comes
    // within 5 seconds, a failure is recorded and the result is 0.
    const float before = DamageTo(dummy);
    EXPECT_TRUE(PassUntil([&] { return DamageTo(dummy) > before; }, 5));
    return DamageTo(dummy) - before;
  }

  static int Shown(const std::string& name) {
    // Counts active direct children of the pool object whose names start with the given text, so
    // effects that are switched off but kept for reuse don't count.
    return static_cast<int>(std::ranges::count_if(
        ObjectPoolManager::Instance()->object()->Children(), [&](const Ref<Object>& effect) {
          return effect->ActiveSelf() && effect->name.starts_with(name);
        }));
  }
};

TEST_F(MeleeTest, AFullFrostGaugeBuysIcesOrWaitsForTheNextToMelt) {
  const auto unit = PlaceChar<Drosvel_Kedravo1>("Drosvel·Kedravo", 0, 1);
  const struct { int before, ices, frost; } cases[] = {{0, 2, 0}, {1, 3, 0}, {2, 3, 0}, {3, 3, 10}};
  for (const auto& [before, ices, frost] : cases) {
    // One more point fills the gauge at 10. That buys two ices, up to three in all: from 1 or 2
    // the result is 3. With three already there the gauge stays full.
    unit->SetFrost(9);
    unit->SetIceNum(before);
    unit->RaiseFrost();
    EXPECT_EQ(unit->IceNum(), ices) << before;
    EXPECT_EQ(unit->Frost(), frost) << before;
    EXPECT_EQ(Shown("Drosvelsp冰锥特效"), 1);
  }
  // One ice melts after CD, the waiting gauge is spent at once, and the count is back at 3 with no
  // frost left.
  Pass(unit->CD + 0.1f);
  EXPECT_EQ(unit->IceNum(), 3);
  EXPECT_EQ(unit->Frost(), 0);
}

TEST_F(MeleeTest, MonstersThatTheIcesTouchedFillTheGaugeWhileTheirOwnerStays) {
  const auto unit = PlaceChar<Drosvel_Kedravo1>("Drosvel·Kedravo", 0, 1);
  const Ref<魔物基类> first = SpawnDummy(0, 2), second = SpawnDummy(1, 2);
  // The ices need this moment to touch both dummies; only then do their deaths count for the
  // gauge.
  Pass(0.2f);
  first->Dead(true);
  EXPECT_EQ(unit->Frost(), 1);
  unit->Dead(true);
  second->Dead(true);
  // Read before any time passes, while the dead owner's object still exists.
  EXPECT_EQ(unit->Frost(), 1);
  Pass(1);
  EXPECT_EQ(Shown("Drosvelsp冰锥特效"), 0);
}

TEST_F(MeleeTest, UnderFragileEdgesTheSkillShieldsButBringsNoIceBack) {
  AddRunBuff("易碎之棱");
  const auto unit = PlaceChar<Drosvel_Kedravo1>("Drosvel·Kedravo", 0, 1);
  Pass(unit->actECD + 0.1f);
  EXPECT_EQ(unit->IceNum(), 2);
  EXPECT_FLOAT_EQ(unit->shields.Total(), 0.3f * unit->actMaxHp);
}

TEST_F(MeleeTest, ASecondIceStormReplacesTheFirstAndLeavesOneMeltingClock) {
  const auto unit = PlaceChar<Drosvel_Kedravo1>("Drosvel·Kedravo", 0, 1);
  // Keeps the skill from being cast, so that only the bursts and melting change the ice count.
  unit->actECD = kForever;
  unit->ElementalBurst();
  Pass(3);
  unit->ElementalBurst();
  EXPECT_EQ(unit->IceNum(), 4);
  EXPECT_EQ(Shown("Drosvelsp冰锥特效"), 0);
  EXPECT_EQ(Shown("Drosvelsp冰暴特效"), 1);

  ASSERT_TRUE(PassUntil([&] { return !unit->efQ; }, 10));
  // Just short of one CD there are two ices, just past it one. A melting clock left over from the
  // first storm would take one too early.
  Pass(unit->CD - 0.1f);
  EXPECT_EQ(unit->IceNum(), 2);
  Pass(0.2f);
  EXPECT_EQ(unit->IceNum(), 1);
}

TEST_F(MeleeTest, TheLastStandShieldComesOnceAMinute) {
  const Ref<角色基类> unit = PlaceChar("Drosvel·霜卫", 0, 1);
  const auto shieldAt = [&](float hp) {
    // The previous shield is removed first, so the total shows only what this drop in health
    // brought.
    unit->RemoveShield("Drosvelsp的护盾");
    unit->SetHp(hp);
    return unit->shields.Total();
  };
  EXPECT_EQ(shieldAt(201), 0);
  EXPECT_EQ(shieldAt(200), 1000);
  // Health is below the threshold again, but the minute since the last shield has not passed.
  EXPECT_EQ(shieldAt(100), 0);
  Pass(60.1f);
  unit->artifact = "Brumvex";
  EXPECT_EQ(shieldAt(90), 1200);
}

TEST_F(MeleeTest, NebroskShieldsTheNextCellAtAnyHeightUpToTheCap) {
  const Ref<角色基类> ahead = PlaceChar("Drosvel", 0, 2), aside = PlaceChar("Drosvel", 1, 2);
  Cell(0, 2)->havePruvell = true;
  // The cell was raised after the unit had been placed, so its height has to be brought up to date
  // by hand.
  ahead->CheckHeight();
  const Ref<角色基类> monk = PlaceChar("Nebrosk", 0, 1);
  Pass(0.1f);
  EXPECT_EQ(ahead->shields.Total(), 600);
  EXPECT_EQ(aside->shields.Total(), 0);

  monk->ElementalBurst();
  Pass(2);
  EXPECT_EQ(ahead->shields.Total(), 1200);
  EXPECT_EQ(aside->shields.Total(), 1200);
  EXPECT_TRUE(aside->HasBuff("Drazhul之眷"));
}

TEST_F(MeleeTest, ThePullHoldsBackNormalAttacksAndEndsWithItsOwner) {
  SpawnDummy(0, 2);
  const Ref<角色基类> unit = PlaceChar("Brudnay·Urquivo", 0, 1);
  const auto pulling = [] { return Shown("BrudnayspE吸引特效") == 1; };
  // Fills the skill timer so that the pull starts at once rather than after a full cooldown.
  unit->timer_E = unit->E冷却;
  ASSERT_TRUE(PassUntil(pulling, 1));
  // The expected timeout also uses up 4.9 seconds of the pull, so the closing strike must follow
  // within the next 0.3.
  EXPECT_FALSE(PassUntil([] { return Shown("Brudnaysp重击特效") > 0; }, 4.9f));
  EXPECT_TRUE(PassUntil([] { return Shown("BrudnayspE特效") == 1; }, 0.3f));
  EXPECT_FALSE(pulling());

  Pass(2);
  SpawnDummy(0, 2);  // the first has been thrown out of reach
  ASSERT_TRUE(PassUntil(pulling, 15));
  unit->Dead(false);
  EXPECT_FALSE(pulling());
}

TEST_F(MeleeTest, QuirdonDashesAtTheMonsterNearestFiveAhead) {
  // The unit stands in column 1, so five ahead is column 6. The dummy in column 5 is one away, the
  // others two and four, and neither of those may be hurt by the dash.
  const Ref<魔物基类> near = SpawnDummy(0, 2), chosen = SpawnDummy(0, 5), far = SpawnDummy(0, 8);
  const Ref<角色基类> unit = PlaceChar("Quirdon", 0, 1), ahead = PlaceChar("Gudvash", 0, 2);
  unit->timer_E = unit->actECD;
  EXPECT_GT(NextHit(chosen), 0);
  EXPECT_EQ(DamageTo(near) + DamageTo(far), 0);
  EXPECT_FLOAT_EQ(ahead->ElementDamageBonus[Element::物理], 1.5f);
}

TEST_F(MeleeTest, GudvashMendsHisShieldOnlyWhenLeftAloneOrBandaged) {
  const Ref<角色基类> unit = PlaceChar("Gudvash", 0, 1);
  EXPECT_EQ(unit->shields.Total(), 1000);
  for (int blow = 0; blow < 4; ++blow) {
    unit->Hurt({.value = 100});
    // Nine seconds are too short to mend and each blow starts the wait again, so four blows leave
    // 600. The extra 1.1 seconds complete ten quiet ones.
    Pass(9);
  }
  EXPECT_EQ(unit->shields.Total(), 600);
  Pass(1.1f);
  EXPECT_EQ(unit->shields.Total(), 1000);

  unit->Hurt({.value = 100});
  unit->OnBandaged();
  EXPECT_EQ(unit->shields.Total(), 1000);
}

TEST_F(MeleeTest, SorquensComboGoesOnAfterAStunAndThenCoolsDown) {
  const Ref<魔物基类> dummy = SpawnDummy(0, 2);
  const Ref<角色基类> unit = PlaceChar("Sorquen", 0, 1);
  unit->timer_E = unit->actECD;
  for (const char* state : {"SorquenE1", "SorquenE2", "SorquenE3", "SorquenA"}) {
    EXPECT_GT(NextHit(dummy), 0);
    EXPECT_EQ(unit->animator->CurrentState(), state);
    // Each stun falls between two steps. The next hit must come from the following step, and after
    // the third from the normal attack.
    unit->Dazed(2);
  }
}

TEST_F(MeleeTest, SorquensWaveRollsDownTheFieldAndHitsEachMonsterOnce) {
  const Ref<魔物基类> ahead = SpawnDummy(0, 8), aside = SpawnDummy(1, 6);
  const Ref<角色基类> unit = PlaceChar("Sorquen", 0, 3);
  unit->critRate = 0;
  unit->ElementalBurst();
  Pass(3);
  EXPECT_GT(DamageTo(ahead), 0);
  // The neighbouring row takes half damage, with a margin of 1 for rounding. Critical hits are off
  // because they would upset the ratio.
  EXPECT_NEAR(DamageTo(aside), DamageTo(ahead) / 2, 1);
}

TEST_F(MeleeTest, TheFlameBladeAlternatesItsStepsAndSlowWaterLeavesOnlyTheLast) {
  SpawnDummy(0, 2);
  const Ref<角色基类> unit = PlaceChar("Sorquen·焰刃", 0, 1);
  const auto round = [&] {
    std::string steps;
    for (int attack = 0; attack < 6; ++attack) {
      const int before = unit->attackNum;
      EXPECT_TRUE(PassUntil([&] { return unit->attackNum != before; }, 3));
      char step = Shown("双手剑挥砍特效_火") > 0 ? 'A' : '-';
      for (const char number : {'1', '2', '3'}) {
        // A numbered step overrides the slash, whose effect may be showing too. A dash records an
        // attack that showed neither.
        if (Shown(fmt::format("SorquenspE{}", number)) > 0) step = number;
      }
      steps += step;
    }
    return steps;
  };
  EXPECT_EQ(round(), "A1A2A3");
  EXPECT_FLOAT_EQ(unit->atkSpeed, 1.3f);
  AddRunBuff("迟滞之水");
  // A round is six attacks, so the second one starts at the same step as the first. Steps 1 and 2
  // no longer appear; step 3 still closes the round.
  EXPECT_EQ(round(), "AA-AA3");
}

TEST_F(MeleeTest, TheWolfFollowsUpForTwentySecondsFromTheLastBurst) {
  SpawnDummy(0, 2);
  const Ref<角色基类> unit = PlaceChar("Omvadik", 0, 1);
  const auto pounces = [] { return Shown("Omvadik雷狼协同攻击特效") > 0; };
  EXPECT_FALSE(PassUntil(pounces, 4));
  unit->ElementalBurst();
  Pass(10);
  unit->ElementalBurst();
  // 25 seconds after the first burst but 15 after the second, so a pounce now proves that the time
  // was counted afresh.
  Pass(15);
  EXPECT_TRUE(PassUntil(pounces, 3));
  Pass(6);
  EXPECT_FALSE(unit->Child("Omvadik的雷狼"));
  EXPECT_FALSE(PassUntil(pounces, 4));
}

TEST_F(MeleeTest, VumbricoHitsTheNeighbouringRowsFourTimes) {
  const Ref<魔物基类> below = SpawnDummy(0, 7), above = SpawnDummy(2, 7), beyond = SpawnDummy(3, 7);
  PlaceChar("Vumbrico", 1, 6)->critRate = 0;
  const float hit = NextHit(below);
  ASSERT_GT(hit, 0);
  Pass(1);
  // With critical hits off all blows are equal, so the first one measured, times four, gives the
  // exact total.
  EXPECT_EQ(DamageTo(below), 4 * hit);
  EXPECT_EQ(DamageTo(above), 4 * hit);
  EXPECT_EQ(DamageTo(beyond), 0);
}

}  // namespace
}  // namespace tupsanor
