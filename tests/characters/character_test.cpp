/*
 * Places units in a running level and checks the rules they share: damage, shields, healing,
 * death, water, control effects, timed bonuses and highlights. Most tests change a unit directly,
 * let game time pass, then read its health or state. Waits are chosen just before and just after a
 * deadline, so their order and lengths matter. Tests of pooled units kill one, spawn the same
 * object again and check that nothing from its former life remains.
 */
#include "characters/character_fixture.h"
#include "services/object_pool.h"

namespace tupsanor {
namespace {

using enum Element;

// 大Tuvrik has 600 health and no rules of her own to speak of.
class CharacterBaseTest : public CharacterTest {
 protected:
  void SetUp() override { EnterLevel(); }
  static Ref<角色基类> Place(int column = 0) { return PlaceChar("大Tuvrik", 0, column); }
  static void Shield(Ref<角色基类> unit, const std::string& name, float value) {
    unit->AddShield({.name = name, .value = value});
  }
};

TEST_F(CharacterBaseTest, DamageRoundsHalfToEvenAndABurstIgnoresIt) {
  const auto unit = Place();
  // 2.5 becomes 2 and 3.5 becomes 4, a total of 6; rounding halves upward would give 7.
  unit->Hurt({.value = 2.5f});
  EXPECT_EQ(MissingHp(unit), 2);
  unit->Hurt({.value = 3.5f});
  EXPECT_EQ(MissingHp(unit), 6);

  unit->ElementalBurst();
  // The two hits straddle the end of the burst's protection: at 1.9 seconds damage is ignored, at
  // 2.1 it counts in full.
  Pass(1.9f);
  unit->Hurt({.value = 100});
  EXPECT_EQ(MissingHp(unit), 6);
  Pass(0.2f);
  unit->Hurt({.value = 100});
  EXPECT_EQ(MissingHp(unit), 106);
}

TEST_F(CharacterBaseTest, TheNewestShieldAbsorbsFirstUnlessPierced) {
  const auto unit = Place();
  Shield(unit, "a", 100);
  Shield(unit, "b", 200);
  Shield(unit, "a", 300);  // keeps its place
  // Re-adding "a" set it to 300 without making it the newest, so "b" absorbs 200 first and "a"
  // gives the other 50, leaving 250.
  unit->Hurt({.value = 250});
  EXPECT_FALSE(unit->shields.Has("b"));
  EXPECT_EQ(unit->shields.Value("a"), 250);
  EXPECT_EQ(MissingHp(unit), 0);

  unit->Hurt({.value = 100, .hurtTypes = {HurtType::Pierce}});
  EXPECT_EQ(unit->shields.Total(), 250);
  // The piercing hit already took 100 health past the shields. Of these 280 points the shield
  // absorbs 250 and 30 get through, making 130.
  unit->Hurt({.value = 280});
  EXPECT_TRUE(unit->shields.Empty());
  EXPECT_EQ(MissingHp(unit), 130);
}

TEST_F(CharacterBaseTest, ShieldsStackExpireAndShareTheirPicture) {
  const auto unit = Place();
  unit->AddShield({.picture = Conf().结晶盾, .name = "a", .value = 1000, .time = 2});
  // 1000 + 400 is capped at 1200. The top-up does not extend the shield's life: it still ends on
  // the first call's two-second clock.
  unit->AddShield({.name = "a", .value = 400, .stacking = true, .maxValue = 1200});
  unit->AddShield({.picture = Conf().结晶盾, .name = "b", .value = 10});
  EXPECT_EQ(unit->shields.Value("a"), 1200);
  Pass(2.1f);
  EXPECT_FALSE(unit->shields.Has("a"));
  // Both shields use one picture, so it must outlast "a" and go only when the last shield showing
  // it is used up.
  EXPECT_TRUE(unit->Child("结晶盾"));
  unit->Hurt({.value = 10});
  EXPECT_FALSE(unit->Child("结晶盾"));
}

TEST_F(CharacterBaseTest, HealingTakesTheHealersBonusesAndStopsAtFullHealth) {
  const auto unit = Place();
  const auto healer = Place(1);
  healer->artifact = "Kivvard";
  AddRunBuff("疗愈之水");
  unit->SetHp(100);
  // Without a healer the amount stays at 100 even though the run buff is active. With one, the
  // same 100 restores 170, taking health from 200 to 370.
  unit->Treat(100, nullptr);
  EXPECT_EQ(unit->Hp(), 200);
  unit->Treat(100, healer);
  EXPECT_FLOAT_EQ(unit->Hp(), 370);
  unit->Treat(1000, healer);
  EXPECT_EQ(unit->Hp(), 600);
}

TEST_F(CharacterBaseTest, AUnitDiesOnceAndOnlyAKillSetsOffTheDeathBuffs) {
  AddRunBuff("殃及池鱼");
  const auto dummy = SpawnDummy(0, 1);
  Place()->Dead(false);
  EXPECT_TRUE(Cell(0, 0)->currCharacter.empty());
  EXPECT_EQ(DamageTo(dummy), 0);

  const auto unit = Place();
  // A critical hit would change the damage of the death buff, and the exact 300 below relies on
  // there being none.
  unit->critRate = 0;
  unit->Hurt({.value = 600});
  Frames(3);
  // The unit is already dead but its object still exists for a moment. More damage, healing or
  // another Dead must neither revive it nor set off the buff again, which would take more than 300
  // from the dummy.
  unit->Hurt({.value = 600});
  unit->Treat(600, nullptr);
  unit->Dead(true);
  EXPECT_EQ(unit->Hp(), 0);
  EXPECT_TRUE(PassUntil([&] { return !unit; }, 0.2f));
  EXPECT_EQ(DamageTo(dummy), 300);
  EXPECT_TRUE(Cell(0, 0)->currCharacter.empty());
}

TEST_F(CharacterBaseTest, PlacementAppliesTheArtifactAndTheRunBuffs) {
  // The remembered artifact and the run buffs have to be in place before the unit is, because
  // placement applies them.
  Bag().lastArtifact["大Tuvrik"] = "Nimbrak";
  for (const char* buff : {"Lurdevik", "固本培元", "霜寒之冰", "易碎之棱", "固若金汤"}) {
    AddRunBuff(buff);
  }
  const auto unit = Place();
  Pass(10);
  EXPECT_FLOAT_EQ(unit->atkSpeed, 1.5f);
  EXPECT_FLOAT_EQ(unit->AtkBonus_A, 1.2f);
  // 810 is the base 600 times 1.35. The 135 damage below then costs only 100 health.
  EXPECT_FLOAT_EQ(unit->Hp(), 810);
  EXPECT_FLOAT_EQ(unit->ElementDamageBonus[冰], 2.1f);
  unit->Hurt({.value = 135});
  EXPECT_FLOAT_EQ(unit->Hp(), 710);
}

TEST_F(CharacterBaseTest, APooledUnitStartsAfresh) {
  const CharInfoItem* row = FindChar("大Tuvrik");
  const Template* body = Conf().Character.at(row->Id);
  const auto unit = tupsanor::Spawn<角色基类>(body);
  unit->InitForPlace(Cell(0, 0), row);
  unit->SetBonus({.atk = 0.5f}, 10, "key");
  unit->Frozen(true);
  unit->Dead(false);

  // The test means something only if the pool hands back the same object; a fresh one would pass
  // without any reset.
  ASSERT_EQ(tupsanor::Spawn<角色基类>(body), unit);
  unit->InitForPlace(Cell(1, 0), row);
  unit->SetBonus({.atk = 0.25f}, 10, "key");
  // The old bonus used the same key and had time left. Only the new 0.25 may count, on a base of
  // 1.
  EXPECT_EQ(unit->atkBonus, 1.25f);
  EXPECT_FALSE(unit->isFrozingByIce);
  EXPECT_EQ(unit->animator->speed, 1);
  EXPECT_EQ(unit->sps.front()->color, kWhite);
  unit->Hurt({.value = 100});
  EXPECT_EQ(unit->Hp(), 500);
}

TEST_F(CharacterBaseTest, WaterSoaksSlowsAndDrownsWhoeverIsNotKeptDry) {
  const struct {
    GridType type;
    bool ice, boat, wet;
    float speed;
    bool drowns;
  } cases[] = {
      {GridType::Water, false, false, true, 0.5f, false},
      {GridType::Water, true, false, false, 1, false},
      {GridType::Water, false, true, false, 1, false},
      {GridType::DeepWater, false, false, true, 1, true},
      {GridType::DeepWater, true, false, false, 1, false},
      {GridType::DeepWater, false, true, false, 1, false},
  };
  int column = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(column);
    const Ref<网格> cell = Cell(0, column);
    // The cell is prepared before the unit arrives, since soaking and slowing are checked straight
    // after placement. Each case takes its own column, so the units don't share a cell.
    cell->Type = c.type;
    cell->haveIce = c.ice;
    cell->haveOstrubel = c.boat;
    const auto unit = Place(column++);
    // Drowning must ignore shields, so even 9999 points may not save a unit in deep water.
    Shield(unit, "no help", 9999);
    EXPECT_EQ(unit->HasElement(水), c.wet);
    EXPECT_EQ(unit->ripple != nullptr, c.wet);
    EXPECT_EQ(unit->atkSpeedBonus_Water, c.speed);
    Pass(1.5f);
    EXPECT_EQ(!unit, c.drowns);
  }
}

TEST_F(CharacterBaseTest, APreviewLeavesNoTraceOnTheUnitOrTheCell) {
  const CharInfoItem* row = FindChar("大Tuvrik");
  Cell(0, 0)->Type = GridType::Water;
  Cell(0, 1)->havePruvell = true;
  const auto ghost = Instantiate<角色基类>(Conf().Character.at(row->Id));
  ghost->InitForCardCreate(true, Cell(0, 0)->position, true);
  EXPECT_TRUE(ghost->ripple);
  EXPECT_TRUE(Cell(0, 0)->currCharacter.empty());

  // The same object goes from preview to real unit, so the ripple and tint gained over water must
  // be removed. The target cell also lifts it by 0.2.
  ghost->InitForPlace(Cell(0, 1), row);
  EXPECT_FALSE(ghost->HasElement(水) || ghost->ripple);
  EXPECT_EQ(ghost->sps.front()->color, kWhite);
  EXPECT_EQ(ghost->Position(), Cell(0, 1)->position + Vec2(0, 0.2f));

  const auto inHand = Instantiate<角色基类>(Conf().Character.at(row->Id));
  inHand->InitForCardCreate(false, {}, false);
  const Vec2 handPos = inHand->Position();
  inHand->CheckWater();  // without a cell: nothing to stand on, and nothing to soak it
  inHand->CheckHeight();
  EXPECT_EQ(inHand->Position(), handPos);
  inHand->Dead(false);
  Frames();
  EXPECT_FALSE(inHand);
}

TEST_F(CharacterBaseTest, ColdBitesAtAHundred) {
  const auto unit = Place();
  unit->SetColdValue(99);
  EXPECT_EQ(MissingHp(unit), 0);
  // The value stops at 100 and the 30 points above that are taken from health.
  unit->SetColdValue(130);
  EXPECT_EQ(unit->ColdValue(), 100);
  EXPECT_EQ(MissingHp(unit), 30);
}

TEST_F(CharacterBaseTest, OnlyItsIceBlockReleasesAUnitFrozenInOne) {
  const auto unit = Place();
  unit->Frozen(false);
  Pass(1.5f);
  // The first freeze would end between 1.5 and 2.1 seconds. Were it restarted here, the unit would
  // still be frozen at the check 0.6 seconds later.
  unit->Frozen(false);  // does not prolong it
  Pass(0.6f);
  EXPECT_FALSE(unit->isFrozing);

  unit->Frozen(true);
  // A plain cancel has no effect on a unit held by an ice block, and neither does waiting; only
  // the call with true frees it and gives back its collider.
  unit->FrozenCancel(false);
  Pass(4);
  EXPECT_TRUE(unit->isFrozing);
  EXPECT_FALSE(unit->Get<Collider>()->Enabled());
  unit->FrozenCancel(true);
  EXPECT_FALSE(unit->isFrozing);
  EXPECT_TRUE(unit->Get<Collider>()->Enabled());
  EXPECT_EQ(unit->animator->speed, 1);
}

TEST_F(CharacterBaseTest, ASecondStunReplacesTheFirst) {
  const auto unit = Place();
  unit->Dazed(5);
  Pass(1);
  // The newer stun wins even when shorter: it ends about 2 seconds after the start, not 5.
  unit->Dazed(1);
  Pass(1.1f);
  EXPECT_FALSE(unit->isDazed);

  unit->Dazed(5);
  unit->Dazed(5);
  unit->DazedCancel();
  // Cancelling must return to the idle state. A second stun that remembered the stun animation as
  // the state to go back to would fail here.
  EXPECT_EQ(unit->animator->CurrentState(), "大Tuvrik");
}

TEST_F(CharacterBaseTest, AnElectroChargeTicksThreeTimesAndClearsTheAura) {
  const auto unit = Place();
  unit->AddElement(水);
  unit->AddElement(雷);
  Pass(3.5f);
  EXPECT_EQ(MissingHp(unit), 45);
  EXPECT_TRUE(unit->elementsOnBody.empty());
}

TEST_F(CharacterBaseTest, AnElectroChargeEndsWithTheLifeOfAPooledUnit) {
  const CharInfoItem* row = FindChar("大Tuvrik");
  const Template* body = Conf().Character.at(row->Id);
  const auto unit = tupsanor::Spawn<角色基类>(body);
  unit->InitForPlace(Cell(0, 0), row);
  unit->AddElement(水);
  unit->AddElement(雷);
  Pass(0.5f);
  unit->Dead(false);
  ASSERT_EQ(tupsanor::Spawn<角色基类>(body), unit);
  unit->InitForPlace(Cell(1, 0), row);
  // The second charge starts 1.2 seconds after the first. Two seconds later a surviving first
  // charge would have run its three ticks and cleared the aura, while the second has dealt only
  // two ticks of 15.
  Pass(0.7f);
  unit->AddElement(水);
  unit->AddElement(雷);
  Pass(2);
  EXPECT_EQ(MissingHp(unit), 30);
  EXPECT_TRUE(unit->HasElement(雷)) << "the earlier charge would have taken it";
  Pass(1);
  EXPECT_EQ(MissingHp(unit), 45);
  EXPECT_TRUE(unit->elementsOnBody.empty());
}

TEST_F(CharacterBaseTest, TimedBonusesAreWithdrawnExactly) {
  const auto unit = Place();
  unit->SetBonus({.element = 火, .elementBonus = 0.5f, .atk = 0.5f}, 1, "key");
  unit->SetBonus({.atk = 0.25f}, 2, "key");
  unit->SetBonus({.atk = 1}, kForever);
  unit->SetAttackSpeedBuff(0.5f, 2);
  unit->AddBuff("mark", 1);
  Pass(0.9f);
  unit->AddBuff("mark", 1);
  Pass(0.9f);
  EXPECT_EQ(unit->ElementDamageBonus[火], 1);
  // Base 1, plus 0.25 that replaced 0.5 under the same key, plus the permanent 1. These fractions
  // are exact in binary, so exact comparison works.
  EXPECT_EQ(unit->atkBonus, 2.25f);
  EXPECT_EQ(unit->atkSpeed, 1.5f);
  EXPECT_TRUE(unit->HasBuff("mark"));
  Pass(0.3f);
  EXPECT_EQ(unit->atkBonus, 2);
  EXPECT_EQ(unit->atkSpeed, 1);
  EXPECT_FALSE(unit->HasBuff("mark"));
}

TEST_F(CharacterBaseTest, AttacksStackWirzetAndSingTheHymn) {
  const auto unit = Place();
  unit->artifact = "Wirzet";
  unit->AddBuff("Drazhul之眷", 30);
  unit->AddBuff("圣咏0", 30);
  for (int attack = 1; attack <= 20; ++attack) {
    unit->AfterA();
    // Integer division adds 400 at each fifth attack: attack 4 gives 0, attack 5 gives 400, and
    // from attack 15 the cap of 1200 holds.
    EXPECT_EQ(unit->shields.Total(), std::min(attack / 5 * 400, 1200)) << attack;
  }
  EXPECT_FLOAT_EQ(unit->atkSpeed, 1.5f);
}

TEST_F(CharacterBaseTest, JostreviksBurstStrengthensTheNeighbours) {
  const auto unit = Place();
  const auto near = Place(1);
  const auto far = Place(2);
  unit->artifact = "Jostrevik";
  unit->AfterQ();
  unit->AfterQ();
  // Two bursts still give 1.2, so the bonus is renewed rather than added up; two columns away it
  // does not reach.
  EXPECT_FLOAT_EQ(near->atkBonus, 1.2f);
  EXPECT_EQ(far->atkBonus, 1);
}

TEST_F(CharacterBaseTest, TheStrongestHighlightShows) {
  using enum 角色基类::HighlightType;
  const auto unit = Place();
  unit->SetHighlight(Card, 0.1f);
  unit->LightByUI(true);
  unit->Hurt({.value = 1});
  // Rank decides, not brightness: the card's 0.1 hides the 0.2 that appears once it is cleared.
  EXPECT_EQ(unit->sp->flash, 0.1f);
  unit->ClearHighlight(Card);
  EXPECT_EQ(unit->sp->flash, 0.2f);
  unit->LightByUI(false);
  Pass(0.3f);
  EXPECT_EQ(unit->sp->flash, 0);
}

}  // namespace
}  // namespace tupsanor
