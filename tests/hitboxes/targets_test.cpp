// What hit boxes do to the targets that are neither a plain monster nor a character.
#include "battle/obstacle.h"
#include "battle/water_ice.h"
#include "hit_box_test.h"

namespace tupsanor {
namespace {

using TargetTest = HitBoxTest;

// The arrow and the slash cost the shield the same amount. The slash has a budget of 3 hits, but
// the shield uses it up, so the bearer behind it loses nothing.
TEST_F(TargetTest, AShieldStopsAnArrowAndUsesUpASlash) {
  const Ref<魔物基类> bearer = Post(0, 4, "木盾Tobrunk人");
  const Ref<盾牌基类> shield = bearer->Shield;
  const float full = shield->Hp();
  ShootRight(Conf().普通箭, 0);
  Pass(1);
  const float dented = shield->Hp();
  EXPECT_LT(dented, full);
  EXPECT_EQ(Lost(bearer), 0);

  // An owner is named because a slash without one lands a single hit and ends, whatever its
  // budget.
  Cast(Conf().单手剑挥砍特效,
       {.pos = Cell(0, 3)->position, .character = PlaceDummy(0, 0), .atk = 100, .maxHits = 3});
  Pass(1);
  EXPECT_EQ(dented - shield->Hp(), full - dented);
  EXPECT_EQ(Lost(bearer), 0);
}

// The different values show which hits counted: 100 from the arrow flying right plus 30 from the
// three-row effect make 130. The monster's arrow adds nothing, and neither does the 7, whose
// single row is row 1.
TEST_F(TargetTest, AnObstacleTakesTheRawValueFromItsOwnRowsOnly) {
  const auto fragment = 障碍物基类::Occupy(Conf().陨星碎片, Cell(0, 4));
  const Ref<魔物基类> behind = Post(0, 6);
  const float full = fragment->Hp();
  ShootRight(Conf().普通箭, 0);
  ShootLeft(Conf().射手Tobrunk人的箭, 0);
  Cast(Conf().球棒特效, {.pos = Cell(1, 4)->position, .atk = 30, .rows = 3});
  Cast(Conf().球棒特效, {.pos = Cell(1, 4)->position, .atk = 7, .rows = 1});
  Pass(1.5f);
  EXPECT_EQ(full - fragment->Hp(), 130);
  EXPECT_EQ(Lost(behind), 0);
}

TEST_F(TargetTest, ABossIsHitOnEveryRowThatItSpans) {
  const Ref<魔物基类> boss = Post(1, 5);
  // The row is copied so that the new weight does not change the table shared by other monsters.
  AkumaInfoItem row = *boss->akumaInfo;
  row.Weight = 99;
  boss->akumaInfo = &row;
  boss->lineNums = {0, 1};
  // The tall collider touches row 3 as well, so only lineNums can keep that shot from hitting.
  boss->Get<Collider>()->size.y = 9;
  for (const int line : {0, 1, 3}) {
    boss->SetHp(kDummyHp);
    ShootRight(Conf().普通箭, line);
    Cast(Conf().球棒特效, {.pos = Cell(line, 5)->position, .atk = 10});
    Pass(1.5f);
    EXPECT_EQ(Lost(boss), line == 3 ? 0 : 110) << line;
  }
  // The boss still points at the local row, so it has to go before the row does.
  boss->Dead(false);
}

// An ice arrow flying along the row leaves the water alone, while one that drops on the cell
// freezes that cell and not its neighbour. An explosion covers an area and freezes as well.
TEST_F(TargetTest, OnlyWhatFallsOrCoversAnAreaFreezesAndMeltsTheWater) {
  EnterLevel("Membrosi-1");
  const Ref<网格> cell = Cell(0, 6);
  ASSERT_TRUE(cell->ice);
  const auto drop = [&](const Template* arrow) {
    const Vec2 at = cell->position;
    Launch(arrow, {.pos = at + Vec2{0, 3}, .vx = 900, .targetPos = at});
    Pass(0.5f);
  };
  ShootRight(Conf().冰元素箭, 0);
  Pass(1.5f);
  EXPECT_FALSE(cell->haveIce);
  drop(Conf().Plindrat的下落冰箭);
  EXPECT_TRUE(cell->haveIce);
  EXPECT_FALSE(Cell(1, 6)->haveIce);
  drop(Conf().下落火元素箭);
  EXPECT_FALSE(cell->haveIce);
  Cast(Conf().冰爆炸特效, {.pos = cell->position});
  Pass(0.5f);
  EXPECT_TRUE(cell->haveIce);
}

}  // namespace
}  // namespace tupsanor
