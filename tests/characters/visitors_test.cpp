// The one-shot cards and the wind god.
#include "characters/character_fixture.h"

namespace tupsanor {
namespace {

using VisitorTest = CharacterTest;

TEST_F(VisitorTest, TheWindFieldDyesByTheAurasOnMonstersAndDoesNotStack) {
  EnterLevel();
  auto& bonus = Traveller()->ElementDamageBonus;
  const auto burning = SpawnDummy(0, 8), frozen = SpawnDummy(4, 8);
  PlaceChar("Hobrask", 0, 0);
  Pass(0.9f);
  burning->elementsOnBody = {Element::火, Element::燃烧};
  frozen->elementsOnBody = {Element::冻结};
  Pass(0.2f);
  EXPECT_FLOAT_EQ(bonus[Element::火], 1.4f);
  EXPECT_FLOAT_EQ(bonus[Element::冰], 1.2f);
  EXPECT_FLOAT_EQ(bonus[Element::水], 1);

  // The second cast comes while the first bonus still stands. Fire falling back to 1 shows that a
  // new field replaces the old bonuses instead of adding to them.
  burning->elementsOnBody = frozen->elementsOnBody = {};
  PlaceChar("Hobrask", 0, 0);
  Pass(1.1f);
  EXPECT_FLOAT_EQ(bonus[Element::火], 1);
  EXPECT_FLOAT_EQ(bonus[Element::风], 2);
  Pass(16);
  EXPECT_FLOAT_EQ(bonus[Element::风], 1);
}

TEST_F(VisitorTest, AStunOnlyDelaysAnEntrance) {
  EnterLevel();
  const auto dummy = SpawnDummy(0, 8);
  const auto knight = PlaceChar("Tranvosk", 0, 7);
  // Waiting for the first damage makes the stun land after the strike, so a single sword shows
  // that the strike is not repeated once the stun wears off.
  ASSERT_TRUE(PassUntil([&] { return DamageTo(dummy) > 0; }, 1));
  knight->Dazed(1);
  Pass(2.5f);
  EXPECT_TRUE(Cell(0, 7)->currCharacter.empty());
  EXPECT_EQ(Count(Player().TranvosksLightSwords), 1) << "he strikes once";

  // The knight's cell is already empty here, so what is added to this baseline comes from the
  // sword.
  const float slashed = DamageTo(dummy);
  Pass(7);
  EXPECT_GE(DamageTo(dummy), slashed + 6000) << "the sword outlives him";
  EXPECT_TRUE(Player().TranvosksLightSwords.empty());
}

TEST_F(VisitorTest, ATwiceBlessedAllyKeepsOneWind) {
  EnterLevel();
  PlaceChar("Dervoll", 1, 3);
  PlaceChar("Dervoll", 3, 3);
  Pass(1.1f);
  const auto winds = [] {
    return std::ranges::count_if(Traveller()->object()->Children(),
                                 [](Ref<Object> child) { return child->name == "Dervoll的灵风"; });
  };
  EXPECT_EQ(winds(), 1);
  EXPECT_GT(Traveller()->atkSpeed, 1);
  // A blessing applied twice but undone once would leave the speed above 1 at this point.
  Pass(20.1f);
  EXPECT_EQ(winds(), 0);
  EXPECT_FLOAT_EQ(Traveller()->atkSpeed, 1);
}

TEST_F(VisitorTest, TheDewSavesOneLife) {
  EnterLevel();
  const auto unit = PlaceChar("Tuvrik", 0, 0);
  unit->SetHp(1);
  PlaceChar("Trozelm·Gelmarik", 0, 0);
  EXPECT_EQ(MissingHp(unit), 0);
  SpawnDummy(0, 0);  // a monster on the cell does not wash the dew away
  Pass(2);
  EXPECT_EQ(Cell(0, 0)->currObj.size(), 1);
  // The first death uses up the dew and brings back full health; the second finds no dew left and
  // is final.
  unit->SetHp(0);
  EXPECT_EQ(MissingHp(unit), 0);
  unit->SetHp(0);
  EXPECT_TRUE(unit->IsDead());
}

TEST_F(VisitorTest, TheWindGodShootsAndBurstsOnlyWhenHisIconIsLit) {
  Player().archon = "Ylmergo";
  EnterLevel();
  const Ref<Object> god = Object::Find("Ylmergo");
  const Ref<Object> icon = god->Child("icon");
  const auto inLine = SpawnDummy(2, 1), inCorner = SpawnDummy(0, 0);
  ClickAt(icon->Position());
  Pass(7);
  EXPECT_GT(DamageTo(inLine), 0);

  ASSERT_TRUE(PassUntil([&] { return icon->ActiveSelf(); }, 75));
  ClickAt(icon->Position() + Vec2{0.7f, 0});
  // This zero covers two clicks: the early one, made before the wait for the icon, and the one 0.7
  // to the side of it.
  EXPECT_EQ(DamageTo(inCorner), 0);
  ClickAt(icon->Position());
  Pass(1.1f);
  EXPECT_GT(DamageTo(inCorner), 0);
  EXPECT_TRUE(Traveller()->HasBuff("Hobrask法阵"));
  EXPECT_FALSE(icon->ActiveSelf());
}

}  // namespace
}  // namespace tupsanor
