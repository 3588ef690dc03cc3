// Obstacles, and the hazards that bring them.
#include "battle/hazards.h"
#include "battle/obstacle.h"
#include "battle/wind_seed.h"
#include "characters/character_fixture.h"
#include "monsters/monster_registry.h"
#include "services/game_conf.h"
#include "services/object_pool.h"
#include "services/tables.h"

namespace tupsanor {
namespace {

using enum Element;

class ObstacleTest : public CharacterTest {
 protected:
  static 场地机关管理器& Hazards() { return *场地机关管理器::Instance(); }
  static 障碍物管理器& Registry() { return *障碍物管理器::Instance(); }
  static int AkumaCount() { return Count(魔物管理器::Instance()->akumas); }
  // Occupies the cell directly, without the hazard that would otherwise bring the obstacle, so a
  // test has it at once.
  static Ref<障碍物基类> Put(const Template* kind, int row, int column) {
    return 障碍物基类::Occupy(kind, Cell(row, column));
  }
};

TEST_F(ObstacleTest, HealthFollowsTheDifficulty) {
  EnterLevel();
  // Difficulty and mode are set before the fragment is made, since its starting health depends on
  // them. Difficulty 2 gives 0.9 of maxHp, 3 gives 1.1, and challenge mode alone gives 1.5.
  const auto share = [](float difficulty, bool challenge) {
    Player().difficulty = difficulty;
    Player().challengeMode = challenge;
    const auto fragment = Put(Conf().陨星碎片, 0, 5);
    return fragment->Hp() / fragment->maxHp;
  };
  EXPECT_FLOAT_EQ(share(1, false), 1);
  EXPECT_FLOAT_EQ(share(2, false), 0.9f);
  EXPECT_FLOAT_EQ(share(3, false), 1.1f);
  EXPECT_FLOAT_EQ(share(1, true), 1.5f);
}

TEST_F(ObstacleTest, EachKindWearsByItsOwnRule) {
  EnterLevel();
  // The ice kinds ignore the size of a blow: 500 costs them 1, 3 or 2 points, and lightning takes
  // nothing from 冰块. The fruit loses 40, 140 or 10 to blows of the same 100, depending on the
  // element. The fragment loses 100 from 100.5.
  const struct {
    const Template* kind;
    Hit hit;
    float lost;
  } cases[] = {
      {Conf().冰块, {500, 物理, 0, 0}, 1},      {Conf().冰猪, {500, 物理, 0, 5}, 3},
      {Conf().冰台, {500, 火, 1, 5}, 2},        {Conf().冰块, {500, 雷, 1, 5}, 0},
      {Conf().魔化果实, {100, 物理, 0, 2}, 40}, {Conf().魔化果实, {100, 火, 1, 2}, 140},
      {Conf().魔化果实, {100, 水, 1, 2}, 10},   {Conf().陨星碎片, {100.5f, 水, 1, 2}, 100},
  };
  for (const auto& [kind, hit, lost] : cases) {
    const auto obstacle = Put(kind, 0, 1);
    obstacle->Hurt(hit);
    EXPECT_NEAR(obstacle->actMaxHp - obstacle->Hp(), lost, 0.01f) << obstacle->ObjectName();
    obstacle->GoToPool();
  }
}

TEST_F(ObstacleTest, IceHoldsACharacterUntilTheTravellerBreaksIt) {
  EnterLevel();
  const auto unit = PlaceChar("Tuvrik", 2, 4);
  Hazards().CreateOneIce(Cell(2, 4));
  // Asking again for ice on a cell that already has it must add nothing.
  Hazards().CreateOneIce(Cell(2, 4));
  EXPECT_EQ(Count(Cell(2, 4)->currBarrier), 1);
  EXPECT_TRUE(unit->isFrozingByIce);

  // No input is given: the traveller attacks by himself until the ice is gone. The unit must then
  // be freed and the registry emptied.
  ASSERT_TRUE(PassUntil([] { return Cell(2, 4)->currBarrier.empty(); }));
  EXPECT_FALSE(unit->isFrozing);
  EXPECT_TRUE(Registry().barriers.empty());
}

TEST_F(ObstacleTest, ArchersShootWhatStandsInTheirRow) {
  EnterLevel();
  PlaceChar("Quenmar", 0, 0);
  for (const Template* kind : {Conf().冰块, Conf().冰台, Conf().陨星碎片, Conf().魔化果实}) {
    const auto obstacle = Put(kind, 0, 4);
    EXPECT_TRUE(PassUntil([&] { return obstacle->Hp() < obstacle->actMaxHp; }, 5)) << kind->Name();
    // Without this the archer could go on shooting the same obstacle, and the next kind would not
    // be tested.
    obstacle->GoToPool();
  }
}

TEST_F(ObstacleTest, ABoarBreaksOutOnlyOnAFreeCellFarFromTheStone) {
  EnterLevel();
  PlaceChar("Tuvrik", 1, 6);
  // Three boars break in turn. The first shares its cell with a unit and the second, in column 3,
  // is too near, so neither releases a monster; the third, in column 4, does.
  Put(Conf().冰猪, 1, 6)->Dead(true);
  Put(Conf().冰猪, 0, 3)->Dead(true);
  EXPECT_EQ(AkumaCount(), 0);
  Put(Conf().冰猪, 0, 4)->Dead(true);
  EXPECT_EQ(AkumaCount(), 1);
}

TEST_F(ObstacleTest, ABrokenPlatformDropsItsRidersPastOneThatIsGone) {
  EnterLevel();
  const auto platform = Put(Conf().冰台, 0, 6);
  // A null entry stands for a rider that is gone. Breaking the platform has to pass over it and
  // still drop the living one.
  platform->drivers.push_back(nullptr);
  const auto rider = SpawnAkuma("射手Tobrunk人", 0, 7);
  const float ground = rider->Position().y;
  ASSERT_TRUE(PassUntil([&] { return rider->isFlying; }));
  Pass(1);

  platform->Dead(true);
  Pass(1);
  EXPECT_FALSE(rider->isFlying);
  EXPECT_NEAR(rider->Position().y, ground, 0.01f);
  EXPECT_TRUE(platform->drivers.empty());
}

TEST_F(ObstacleTest, AMeteorCrushesThenStrengthensAndFinallyBlastsItsNeighbours) {
  EnterLevel();
  const auto victim = PlaceChar("Tuvrik", 0, 6);
  const auto near = SpawnDummy(1, 7);
  const auto far = SpawnDummy(4, 7);
  Hazards().CreateOneMeteoriteFragment(Cell(0, 6));
  ASSERT_TRUE(PassUntil([] { return !Cell(0, 6)->currBarrier.empty(); }));
  Pass(3.5f);
  EXPECT_FALSE(victim);
  // Both dummies are compared, so a bonus that they share cancels out and only the meteor's 0.5
  // for its neighbour is left.
  EXPECT_FLOAT_EQ(near->atkBonus - far->atkBonus, 0.5f);

  Cell(0, 6)->currBarrier[0]->Dead(true);
  EXPECT_GT(DamageTo(near), 500);
  EXPECT_EQ(DamageTo(far), 0);
}

TEST_F(ObstacleTest, TheFruitBreedsThenFliesAndShoots) {
  EnterLevel();
  const auto unit = PlaceChar("Tuvrik", 0, 2);
  // Counts the obstacles of row 0 that can be reached from the ground; it falls from 1 to 0 when
  // the fruit takes off.
  const auto seenFromTheGround = [&] {
    return Count(Registry().GetBarriers(0, unit->Position(), 20, true, true, false));
  };
  Hazards().CreateOneFruit(Cell(0, 8));
  Pass(19);
  EXPECT_EQ(AkumaCount(), 2);
  EXPECT_EQ(seenFromTheGround(), 1);

  // The monsters it bred are cleared and the unit healed, so a later loss of health comes from the
  // flying fruit, and a count of 0 shows that it breeds no more.
  魔物管理器::Instance()->ClearAkuma();
  unit->SetHp(unit->actMaxHp);
  Pass(8);
  EXPECT_EQ(AkumaCount(), 0);
  EXPECT_EQ(seenFromTheGround(), 0);
  EXPECT_GT(MissingHp(unit), 0);
}

TEST_F(ObstacleTest, TorchesWarmWithoutTakingTheirCellOrDrawingBlows) {
  EnterLevel("1-25");
  const auto warm = PlaceChar("Tuvrik", 0, 5);
  const auto cold = PlaceChar("Tuvrik", 4, 7);
  Pass(5);
  // Both units spend the same five seconds in the cold, and the one far from the torch gains 50.
  EXPECT_LE(warm->ColdValue(), 10);
  EXPECT_EQ(cold->ColdValue(), 50);
  EXPECT_TRUE(Cell(0, 5)->currBarrier.empty());
  EXPECT_TRUE(Registry().GetBarriers(0, {}, 20, false, false, true).empty());
}

TEST_F(ObstacleTest, TheThirdWindSeedLiftsTheTraveller) {
  EnterLevel();
  // Each seed is dropped right on the traveller, so only its row decides whether he takes it. Half
  // a second lets him do so.
  const auto drop = [&](int row) {
    const auto seed = tupsanor::Spawn<风种子>(Conf().风种子);
    seed->SetPosition(Traveller()->Position());
    seed->lineNum = row;
    Pass(0.5f);
    return seed;
  };
  const auto otherRow = drop(1);
  const auto first = drop(2);
  const auto second = drop(2);
  EXPECT_EQ(Traveller()->windSeeds, 2);
  EXPECT_EQ(first->object()->Parent(), Traveller()->object());

  // The third seed uses up all three held ones and starts the flight; the seed of the other row is
  // left lying.
  const auto third = drop(2);
  EXPECT_TRUE(Traveller()->isFlying);
  EXPECT_FALSE(first || second || third);
  EXPECT_TRUE(otherRow);

  // In flight a seed is not taken, so the count stays 0. It waits, and is picked up within the ten
  // seconds that follow.
  drop(2);
  EXPECT_EQ(Traveller()->windSeeds, 0);
  Pass(10);
  EXPECT_EQ(Traveller()->windSeeds, 1);
}

}  // namespace
}  // namespace tupsanor
