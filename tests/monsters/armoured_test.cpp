// The grunts with gear, the brutes, the king and the soldiers.
#include "battle/reactions.h"
#include "platform/assets/type.h"
#include "services/tables.h"
#include "support/game/monster_test.h"

namespace tupsanor {
namespace {

class ArmouredTest : public MonsterTest {
 protected:
  // Waits for the loss to rise above its value at the call and returns the rise, so successive
  // calls measure successive blows. A blow that landed before the call is not counted. If the wait
  // runs out, the expectation fails but the test goes on with a result of 0.
  float NextBlow(Ref<角色基类> dummy) {
    const float before = Lost(dummy);
    EXPECT_TRUE(PassUntil([&] { return Lost(dummy) > before; }));
    return Lost(dummy) - before;
  }
  // As a hit box does it.
  static void StrikeShield(Ref<魔物基类> akuma, Element element) {
    // The reaction runs on the shield before the 10 points are taken off. Tests that expect an
    // exact shield value allow for those 10 points on top of what the element does.
    const Hit hit{.value = 10, .element = element, .elementAmount = 1};
    元素反应管理器::Instance()->ElementalReactions(*akuma->Shield, hit);
    akuma->OnHurtShield(hit);
  }
  // Takes the armour's current value as the amount, so one call is enough whatever armour the
  // monster has.
  static void BreakArmour(Ref<魔物基类> akuma) {
    akuma->OnArmorHurt(Element::风, akuma->ArmorValue(), 0);
  }
  // Turns the row to water from the given column up to the last one. Monsters spawn at the high
  // columns and walk towards the low ones, so they start in the water and meet the shore just
  // below `fromColumn`.
  static void Flood(int row, int fromColumn) {
    for (int column = fromColumn; column < 网格管理器::kColumns; ++column) {
      Cell(row, column)->Type = GridType::Water;
    }
  }
};

TEST_F(ArmouredTest, AWoodenShieldBurnsDownUnlessItIsDoused) {
  EnterLevel();
  const auto burnt = SpawnAkuma("木盾Tobrunk人", 0, 8), doused = SpawnAkuma("木盾Tobrunk人", 1, 8);
  StrikeShield(burnt, Element::火);
  StrikeShield(doused, Element::火);
  // The water is put on the shield directly, not through a hit, so the shield's loss stays at the
  // 10 points of the one strike. The shield starts at twice the monster's health, which gives the
  // 2 * maxHp - 10 expected below.
  doused->Shield->elementsOnBody.push_back(Element::水);
  Pass(1.8f);
  EXPECT_TRUE(burnt->ShieldHolds());
  Pass(0.4f);
  EXPECT_FALSE(burnt->ShieldHolds());
  EXPECT_EQ(doused->Shield->hp, 2 * doused->maxHp - 10);
}

TEST_F(ArmouredTest, AnIceShieldMeltsInFireAndGrowsBackOnTheMountain) {
  EnterLevel("1-21");
  const auto grunt = SpawnAkuma("冰盾Tobrunk人", 0, 9);
  const float full = grunt->Shield->maxHp;
  StrikeShield(grunt, Element::火);
  // Fire melts a tenth of the full shield and the strike takes 10 more. After about five seconds
  // the tenth has grown back but the 10 have not. A shield that is broken outright does not return
  // in the same time.
  EXPECT_NEAR(grunt->Shield->hp, 0.9f * full - 10, 0.01);
  Pass(5.1f);
  EXPECT_NEAR(grunt->Shield->hp, full - 10, 0.01);
  grunt->OnHurtShield({.value = full});
  Pass(5);
  EXPECT_FALSE(grunt->ShieldHolds());
}

TEST_F(ArmouredTest, BurningItsShieldEnragesTheBruteOnceInTheChallengeMode) {
  EnterLevel("1-4", {.challenge = true});
  const auto brute = SpawnAkuma("木盾Tobrunk暴徒", 0, 9);
  EXPECT_EQ(brute->Shield->maxHp, 6 * brute->maxHp);
  StrikeShield(brute, Element::火);
  // The second strike is there to catch a rage that would be granted twice: the attack must end at
  // 1.6 times the table's value, not at a further multiple of it.
  StrikeShield(brute, Element::火);
  Pass(12);
  EXPECT_FALSE(brute->ShieldHolds());
  EXPECT_FLOAT_EQ(brute->actualATK, 1.6f * brute->akumaInfo->Atk);
}

TEST_F(ArmouredTest, TheBoardCarriesItsRiderDryToTheShoreAndTheRaftRamsOnce) {
  EnterLevel();
  const Ref<角色基类> dummy = PlaceDummy(1, 6);
  // The surfer's water starts at column 6 and the rafter's at column 7, directly behind the dummy
  // at column 6. The raft therefore rams at the shore for 300, and the next blow is the rafter's
  // plain attack.
  Flood(0, 6);
  Flood(1, 7);
  const auto surfer = SpawnAkuma("冲浪Tobrunk人", 0, 9), rafter = SpawnAkuma("木筏Tobrunk人", 1, 8);
  Pass(0.5f);
  surfer->KnockUp(1);
  EXPECT_EQ(surfer->speedBonus, 5);
  EXPECT_FALSE(surfer->isFlying || surfer->HasElement(Element::水));
  EXPECT_EQ(NextBlow(dummy), 300);
  EXPECT_EQ(NextBlow(dummy), rafter->akumaInfo->Atk);
  EXPECT_TRUE(PassUntil([&] { return surfer->speedBonus == 1; }));
  // Column 5 is the first dry cell of row 0, so the speed bonus must last over all the water and
  // drop back to 1 there.
  EXPECT_EQ(surfer->currGrid->Column(), 5);
}

TEST_F(ArmouredTest, TheDiverIsOutOfReachOnlyInOpenWater) {
  EnterLevel();
  Flood(0, 5);
  const auto diver = SpawnAkuma("潜水Tobrunk人", 0, 8);
  diver->Repulsed(1, 3);
  EXPECT_LT(Travel(diver, 0.3f), 0);
  EXPECT_TRUE(diver->IsSubmerged());
  // Ice on the diver's own cell brings it up within two frames. The other flooded cells have no
  // ice, so it can go under again further on.
  diver->currGrid->haveIce = true;
  Frames(2);
  EXPECT_FALSE(diver->IsSubmerged());
  EXPECT_TRUE(PassUntil([&] { return diver->IsSubmerged(); }));
}

TEST_F(ArmouredTest, PushesEndAChargeAndTakeBackOnlyWhatItGave) {
  EnterLevel();
  for (const char* kind : {"冲锋Tobrunk人", "雷锤前锋军", "风拳前锋军"}) {
    SCOPED_TRACE(kind);
    const auto akuma = SpawnAkuma(kind, 0, 8);
    Pass(0.2f);
    EXPECT_TRUE(akuma->isHighSpeed);
    akuma->Repulsed(0.1f, 1);
    // The second push comes when the charge is already over. If it took the bonus back again, the
    // speed would fall below 1 or the defence below 0.
    akuma->Repulsed(0.1f, 1);
    EXPECT_FALSE(akuma->isHighSpeed);
    EXPECT_EQ(akuma->speedBonus, 1);
    EXPECT_EQ(akuma->defBonus, 0);
  }
}

TEST_F(ArmouredTest, TheAxeLeapLandsOnItsTargetAndIsWeakerOnceDoused) {
  EnterLevel("1-4", {.challenge = true});
  const Ref<角色基类> first = PlaceDummy(0, 4), second = PlaceDummy(4, 4);
  SpawnAkuma("火斧Tobrunk暴徒", 0, 7);
  EXPECT_EQ(NextBlow(first), 500);
  const auto doused = SpawnAkuma("火斧Tobrunk暴徒", 4, 7);
  // Clearing the elements does not go through a hit, so the hit of 1 follows before the attack
  // element is checked. The leap is then worth 250 instead of 500, and the blow after it is the
  // plain attack.
  doused->SetElementsOnBody({});
  doused->Hurt({.value = 1});
  EXPECT_EQ(doused->actualElement_A, Element::物理);
  EXPECT_EQ(NextBlow(second), 250);
  EXPECT_EQ(NextBlow(second), doused->akumaInfo->Atk);
}

TEST_F(ArmouredTest, OutsideTheChallengeAboutHalfTheAxesLeapAndNoneLeapsTwice) {
  EnterLevel();
  int leaps = 0;
  for (int round = 0; round < 2; ++round) {
    std::vector<Ref<角色基类>> dummies;
    for (int row = 0; row < 网格管理器::kRows; ++row) {
      dummies.push_back(PlaceDummy(row, 4));
      SpawnAkuma("火斧Tobrunk暴徒", row, 7);
    }
    // What each dummy had lost after each of its first two blows.
    std::vector<std::vector<float>> blows(dummies.size());
    // Records running totals, not single blows: a leap of 250 and then a plain 100 is stored as
    // 250 and 350. Each row stops at two entries, so rows that are struck sooner can wait for the
    // others without adding later blows.
    const auto struckTwice = [&] {
      bool all = true;
      for (std::size_t i = 0; i < dummies.size(); ++i) {
        const float before = blows[i].empty() ? 0 : blows[i].back();
        if (blows[i].size() < 2 && Lost(dummies[i]) > before) blows[i].push_back(Lost(dummies[i]));
        all = all && blows[i].size() == 2;
      }
      return all;
    };
    ASSERT_TRUE(PassUntil(struckTwice, 30));
    for (std::size_t i = 0; i < dummies.size(); ++i) {
      const float first = blows[i][0];
      EXPECT_TRUE(first == 100 || first == 250) << first;
      // A first blow of 250 counts as a leap and 100 as a plain attack. The second blow must
      // always add 100, which rules out a leap after the first blow. The strict bounds at the end
      // demand at least one leap and fewer than ten.
      leaps += first == 250;
      EXPECT_EQ(blows[i][1] - first, 100);
      // The field is emptied so that the next round can use the same cells with dummies that have
      // lost nothing.
      dummies[i]->Dead(false);
    }
    魔物管理器::Instance()->ClearAkuma();
    Frames();
  }
  EXPECT_GT(leaps, 0);
  EXPECT_LT(leaps, 10);
}

TEST_F(ArmouredTest, TheKingThrowsAtEachThresholdEvenIfFrozenOrKnockedUp) {
  EnterLevel();
  const auto king = SpawnAkuma("Tobrunk冰甲王", 0, 8);
  EXPECT_EQ(king->defBonus, 0.5f);
  BreakArmour(king);
  ASSERT_EQ(king->ArmorValue(), 0);
  EXPECT_EQ(king->defBonus, 0);

  king->Frozen(2, nullptr);
  // With the armour's bonus gone, 0.6 of the health leaves 0.4, below the half. The later 0.32
  // leaves 0.08, below the tenth. The king is frozen for the first and knocked up for the second,
  // and each throw must still come.
  king->Hurt({.value = 0.6f * king->maxHp});
  EXPECT_TRUE(PassUntil([&] { return !Made("冰弹Tobrunk人的冰史莱姆").empty(); }, 8));
  Pass(2);
  king->Hurt({.value = 0.32f * king->maxHp});
  king->KnockUp(1);
  Pass(0.1f);
  king->KnockUpLayer = 0.01f;  // a soft landing
  EXPECT_TRUE(PassUntil([&] { return !Made("Tobrunk冰甲王的大型冰史莱姆").empty(); }, 8));
}

TEST_F(ArmouredTest, AKingFellFromAboveHalfToATenthThrowsOnceAndAgainAtTheNextHit) {
  EnterLevel();
  const auto king = SpawnAkuma("Tobrunk冰甲王", 0, 8);
  const auto thrown = [] {
    return !Made("冰弹Tobrunk人的冰史莱姆").empty() || !Made("Tobrunk冰甲王的大型冰史莱姆").empty();
  };
  BreakArmour(king);
  // One hit leaves 0.05 of the health and so passes both thresholds at once.
  king->Hurt({.value = 0.95f * king->maxHp});
  ASSERT_LE(king->Hp(), 0.1f * king->maxHp);
  ASSERT_TRUE(PassUntil(thrown, 5));
  // The first throw has to be gone before the next wait, or it would be taken for a second one.
  // Five quiet seconds then show that the other throw waits for a hit, and a hit of 1 is enough to
  // bring it.
  ASSERT_TRUE(PassUntil([&] { return !thrown(); }, 5));
  EXPECT_FALSE(PassUntil(thrown, 5));
  king->Hurt({.value = 1});
  EXPECT_TRUE(PassUntil(thrown, 5));
}

TEST_F(ArmouredTest, TheKingSmashesTheNextRowOnlyInTheChallengeMode) {
  EnterLevel();
  PlaceDummy(0, 6);
  const Ref<角色基类> beside = PlaceDummy(1, 7);
  SpawnAkuma("Tobrunk冰甲王", 0, 7);
  Pass(30);
  EXPECT_EQ(Lost(beside), 0);
  Player().challengeMode = true;
  SpawnAkuma("Tobrunk冰甲王", 0, 7);
  // The losses are read at 45 and 57 seconds after the mode changes. They must be 300 and 600, so
  // one smash lands in the first span and one more in the second.
  Pass(45);
  EXPECT_EQ(Lost(beside), 300);
  Pass(12);
  EXPECT_EQ(Lost(beside), 600);
}

TEST_F(ArmouredTest, BrokenArmourParalysesASoldierAndComesBackByItsKind) {
  EnterLevel();
  const struct {
    const char* kind;
    // The two flags tell whether the armour is back about 5.5 and 15.5 seconds after it broke. The
    // defence bonus of 0.5 must return together with the armour.
    bool atOnce, later;
  } cases[] = {{"冰铳重卫士", true, true},
               {"水铳重卫士", true, true},
               {"火铳游击兵", false, true},
               {"雷锤前锋军", false, false}};
  for (const auto& [kind, atOnce, later] : cases) {
    SCOPED_TRACE(kind);
    const auto soldier = SpawnAkuma(kind, 0, 9);
    Pass(0.2f);
    // The soldier is in the air when its armour breaks, and must still be found paralysed 4.5
    // seconds later.
    soldier->KnockUp(1);
    BreakArmour(soldier);
    Pass(4.5f);
    EXPECT_EQ(soldier->currState, AkumaState::Paralyzed);
    Pass(1);
    EXPECT_EQ(soldier->ArmorValue() > 0, atOnce);
    Pass(10);
    EXPECT_EQ(soldier->ArmorValue() > 0, later);
    EXPECT_EQ(soldier->defBonus, later ? 0.5f : 0);
    soldier->Dead(false);
  }
}

TEST_F(ArmouredTest, TheWaterGunnerHealsTheMonsterAhead) {
  EnterLevel();
  const auto wounded = SpawnAkuma("Tobrunk人", 0, 3);
  // Without speed the wounded monster stays at column 3, ahead of the gunner, and with 1 health
  // left any healing shows.
  wounded->speedBonus = 0;
  wounded->SetHp(1);
  SpawnAkuma("水铳重卫士", 0, 8);
  EXPECT_TRUE(PassUntil([&] { return wounded->Hp() > 1; }, 15));
}

TEST_F(ArmouredTest, TheSkirmisherStandsAndFiresOnlyWithATargetInItsRow) {
  EnterLevel();
  const Ref<角色基类> dummy = PlaceDummy(0, 2);
  const auto firing = SpawnAkuma("火铳游击兵", 0, 9), alone = SpawnAkuma("火铳游击兵", 4, 9);
  // Waiting for a first blow makes sure that the skirmisher is already firing when its standstill
  // is measured.
  NextBlow(dummy);
  EXPECT_NEAR(Travel(firing, 7), 0, 0.05);
  NextBlow(dummy);
  EXPECT_LT(Travel(alone, 1), -0.1f);
}

TEST_F(ArmouredTest, TheVanguardsLandOneHeavyBlow) {
  EnterLevel();
  const Ref<角色基类> hammered = PlaceDummy(0, 6);
  const auto hammer = SpawnAkuma("雷锤前锋军", 0, 8), fist = SpawnAkuma("风拳前锋军", 4, 9);
  EXPECT_EQ(NextBlow(hammered), 400);
  EXPECT_EQ(NextBlow(hammered), hammer->akumaInfo->Atk);

  ASSERT_TRUE(PassUntil([&] { return fist->ShieldHolds(); }));
  Pass(1);
  // Twenty strikes take 200 points off the shield, and the push after them must not stop the
  // advance. The target is placed only afterwards, so the heavy blow cannot come before these
  // checks.
  for (int i = 0; i < 20; ++i) StrikeShield(fist, Element::物理);
  fist->Repulsed(1, 3);
  EXPECT_LT(Travel(fist, 0.5f), 0);
  const Ref<角色基类> punched = PlaceDummy(4, 1);
  EXPECT_EQ(NextBlow(punched), 1000);
  EXPECT_FALSE(fist->ShieldHolds());
  EXPECT_EQ(fist->defBonus, 0);
  EXPECT_EQ(NextBlow(punched), 300);
}

// However often it is called, the fist vanguard gives back only the defence that its shield
// brought.
TEST_F(ArmouredTest, TheFistVanguardRecoversFromItsShieldOnce) {
  EnterLevel();
  const auto fist = SpawnAkuma("风拳前锋军", 0, 9);
  ASSERT_TRUE(PassUntil([&] { return fist->ShieldHolds(); }, 25));
  EXPECT_EQ(fist->defBonus, 0.5f);
  for (int i = 0; i < 2; ++i) {
    // The method is looked up by name and called directly, twice in a row. A second recovery that
    // also took back 0.5 would leave the defence at -0.5.
    const BoundMethod recover = FindMethod(*fist->object(), "Recover");
    ASSERT_TRUE(recover.method);
    recover.method->Call(*recover.behaviour, Data());
  }
  EXPECT_FALSE(fist->ShieldHolds());
  EXPECT_EQ(fist->currState, AkumaState::Walk);
  EXPECT_EQ(fist->defBonus, 0);
}

TEST_F(ArmouredTest, TheSummonerRefillsItsPlacesAndIsHurtOnlyWithoutItsBubble) {
  EnterLevel();
  const Ref<角色基类> beside = PlaceDummy(1, 7);
  const auto summoner = SpawnAkuma("冰Mabrezzo术士", 0, 9);
  Pass(3.1f);
  ASSERT_EQ(Made("冰Mabrezzo").size(), 2u);
  // One of the two is killed to free a place, and the count must be back at two, not three, after
  // the same interval.
  Made("冰Mabrezzo").front()->Get<魔物基类>()->SetHp(0);
  Pass(3.1f);
  EXPECT_EQ(Made("冰Mabrezzo").size(), 2u);
  ASSERT_TRUE(PassUntil([&] { return !Made("冰Mabrezzo术士的冰爆").empty(); }));
  const float before = Lost(beside);
  Pass(0.5f);
  EXPECT_GT(Lost(beside), before);

  summoner->Hurt({.value = 100});
  EXPECT_EQ(Lost(summoner), 0);
  // Before this the bubble takes the whole hit of 100. Once ten strikes have broken it, the
  // summoner is paralysed and the same hit costs 125, a quarter more.
  for (int i = 0; i < 10; ++i) StrikeShield(summoner, Element::火);
  EXPECT_EQ(summoner->currState, AkumaState::Paralyzed);
  summoner->Hurt({.value = 100});
  EXPECT_EQ(Lost(summoner), 125);
  EXPECT_TRUE(PassUntil([&] { return summoner->ShieldHolds(); }, 7));
}

}  // namespace
}  // namespace tupsanor
