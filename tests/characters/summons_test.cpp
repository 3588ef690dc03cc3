// The placed objects and the flower.
#include "characters/summons/summons.h"

#include "battle/obstacle.h"
#include "characters/character_fixture.h"
#include "services/game_conf.h"

namespace tupsanor {
namespace {

using SummonTest = CharacterTest;

TEST_F(SummonTest, ADecoyExplodesOnceHoweverItEnds) {
  EnterLevel();
  const auto beside = SpawnDummy(1, 8);
  const auto killed = PlaceChar<Hemvirel>("Hemvirel", 0, 8);
  // Read beforehand, because the decoy may be gone by the time its damage is compared.
  const float blast = killed->dmg_A;
  killed->SetHp(0);
  Pass(4);
  EXPECT_EQ(DamageTo(beside), blast);

  // No decoy can stand on air, so this one goes off at once and adds one more blast to the total.
  Cell(0, 8)->Type = GridType::Air;
  PlaceChar("Hemvirel", 0, 8);
  Pass(1);
  EXPECT_EQ(DamageTo(beside), 2 * blast);
  EXPECT_TRUE(Cell(0, 8)->currCharacter.empty());

  const auto inRow = SpawnDummy(0, 7.4f);
  // Gives the decoy a charge of 100 in place of its usual blast. The dummy in the next row must
  // stay at two blasts, while the one in its own row takes at least 100.
  Hemvirel::TakeCharge(*PlaceChar("Hemvirel", 0, 7), 100);
  Pass(4);
  EXPECT_EQ(DamageTo(beside), 2 * blast) << "an arrow's decoy keeps to its row";
  EXPECT_GE(DamageTo(inRow), 100);
  EXPECT_LT(DamageTo(inRow), blast);
}

TEST_F(SummonTest, TheBuriedBombWaitsUntilItWakesAndForItsOwnRow) {
  EnterLevel();
  const auto early = PlaceChar<Quibsen>("Quibsen", 0, 1);
  const auto onTop = SpawnDummy(0, 1.3f);
  const auto patient = PlaceChar<Quibsen>("Quibsen", 0, 8);
  // Shifted towards row 0, the monster is close to the second bomb but still belongs to row 1, so
  // the bomb must not react.
  SpawnDummy(1, 8)->object()->Move({0, -0.6f});
  Pass(early->唤醒时间 - 0.1f);
  EXPECT_EQ(DamageTo(onTop), 0);
  Pass(1);
  // The damage is read from the bomb that is still there, as the first one has gone off. Both are
  // of the same kind.
  EXPECT_EQ(DamageTo(onTop), patient->爆炸伤害);
  EXPECT_FALSE(patient->IsDead());
}

TEST_F(SummonTest, AMonstersShieldSetsOffTheBuriedBomb) {
  EnterLevel();
  const auto bomb = PlaceChar<Quibsen>("Quibsen", 0, 1);
  // Skips the waking time, so the bomb is ready when the monster walks up.
  bomb->SetWaken(true);
  SpawnAkuma("木盾Tobrunk人", 0, 2.5f);
  EXPECT_TRUE(PassUntil([&] { return !bomb; }, 15));
}

TEST_F(SummonTest, TheFlowerJoinsInItsRidersBurst) {
  EnterLevel();
  PlaceChar("Skorwel", 1, 7);
  const auto rider = PlaceChar("Gudvash", 1, 7);
  Pass(2);
  rider->ElementalBurst();
  Pass(0.1f);
  EXPECT_TRUE(Object::Find("SkorwelElvarsk特效(Clone)"));
}

TEST_F(SummonTest, TheFlowerLiftsTheTravellerAndStrikesWhatIsNear) {
  EnterLevel();
  const auto near = SpawnDummy(1, 3);
  // The second planting must neither raise the traveller further nor add another flower, so height
  // and count both stay at 1.
  for (int twice = 0; twice < 2; ++twice) {
    PlaceChar("Skorwel", 2, 3);
    Pass(2);
  }
  EXPECT_EQ(Traveller()->height, 1);
  EXPECT_EQ(Count(Cell(2, 3)->currCharacter), 1) << "one flower, and no gardener";
  EXPECT_GT(DamageTo(near), 0);
}

TEST_F(SummonTest, ABoatKeepsItsRiderAfloatAndIsSafeUnderIt) {
  EnterLevel();
  Cell(0, 0)->Type = GridType::Water;
  const auto rider = PlaceChar("Quenmar", 0, 0);
  ASSERT_TRUE(rider->ripple);
  const auto boat = PlaceChar("Ostrubel", 0, 0);
  EXPECT_FALSE(rider->ripple);
  EXPECT_EQ(rider->atkSpeedBonus_Water, 1);

  // The card of a second boat held over the first one, and then put back.
  const Template* body = Conf().Character.at(FindChar("Ostrubel")->Id);
  const auto ghost = Instantiate<角色基类>(body);
  ghost->InitForCardCreate(true, Cell(0, 0)->position, true);
  // Removing the preview must leave the cell's record of its real boat untouched.
  ghost->Dead(false);
  EXPECT_EQ(Cell(0, 0)->ostrubel, boat);
  EXPECT_TRUE(Cell(0, 0)->haveOstrubel);

  Cell(0, 0)->Type = GridType::DeepWater;
  boat->Hurt({.value = 100});
  Pass(3);
  // Neither value can make up for the other, so a sum of 0 means that the blow hurt neither boat
  // nor rider, and that deep water did not drown the rider.
  EXPECT_EQ(MissingHp(boat) + MissingHp(rider), 0);
}

TEST_F(SummonTest, TheHeaterWarmsTheCellsAround) {
  EnterLevel();
  Traveller()->SetColdValue(50);
  PlaceChar("暖石", 1, 2);
  PlaceChar("暖石", 2, 1);
  Pass(2.1f);
  // Falls by 60 in 2.1 seconds, which also shows that warmth can take the value below zero.
  EXPECT_EQ(Traveller()->ColdValue(), -10);

  const Ref<障碍物基类> ice = 障碍物基类::Occupy(Conf().冰块, Cell(0, 2));
  const float whole = ice->Hp();
  Pass(2);
  // The same heaters wear down ice placed within reach, so warmth works on obstacles as well as
  // units.
  EXPECT_LT(ice->Hp(), whole);
}

}  // namespace
}  // namespace tupsanor
