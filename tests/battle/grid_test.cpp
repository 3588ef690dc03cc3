/*
 * Checks how cells get their terrain, how points and rows lead to cells, how long ice and deep
 * water last, and how the shield table reuses slots. The terrain lookup is static and needs no
 * level, while the fixture tests enter one first, because that fills the grid they read.
 */
#include "battle/grid.h"

#include "battle/shield_table.h"
#include "battle/water_ice.h"
#include "support/game/battle_test.h"

namespace tupsanor {
namespace {

class GridTest : public BattleTest {
 protected:
  static 网格管理器& Grid() { return *网格管理器::Instance(); }
};

TEST(Terrain, FollowsTheLayouts) {
  const struct {
    const char* level;
    int column, row;
    GridType type;
  } cases[] = {
      {"1-20", 5, 0, GridType::Default},         {"1-20", 6, 4, GridType::Air},
      {"Membrosi-4", 3, 0, GridType::Water},     {"Membrosi-4", 3, 2, GridType::Default},
      {"Membrosi-5", 3, 3, GridType::Water},     {"Membrosi-5", 7, 0, GridType::DeepWater},
      {"Membrosi-5", 7, 1, GridType::Default},   {"Quarvenne9-2", 7, 1, GridType::DeepWater},
      {"Membrosi-10", 10, 0, GridType::Default}, {"Quarvenne10-3", 9, 0, GridType::Default},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(网格管理器::GetGridType(c.level, c.column, c.row), c.type)
        << c.level << " " << c.column << "," << c.row;
  }
}

TEST_F(GridTest, FindsTheNearestCellOfAnyPoint) {
  for (const auto& [level, cells] : {std::pair{"1-1", 10}, {"1-2", 30}, {"1-4", 50}}) {
    EnterLevel(level, {.until = LevelState::Before});
    ASSERT_EQ(Count(Grid().GridList), cells);
    for (int i = 0; i < 500; ++i) {
      const Vec2 point{RandomFloat(-12, 12), RandomFloat(-7, 7)};
      const auto away = [&](const Ref<网格>& cell) { return Distance(cell->position, point); };
      // Distances are compared rather than cells, so a point equally far from two cells passes
      // whichever one comes back.
      EXPECT_EQ(away(Grid().GetGridByWorldPos(point)),
                away(std::ranges::min(Grid().GridList, {}, away)));
    }
    // Row 0 has a cell only in the 50-cell grid; in the smaller two this lookup must give null.
    EXPECT_EQ(Grid().GetGridByLineNum(0) != nullptr, cells == 50);
  }
  EXPECT_LT(Distance(Cell(4, 9)->position, {7.05f, 1.8f}), 1e-5f);
  EXPECT_FALSE(Grid().GetGridByVector({1.5f, 2}));
}

TEST_F(GridTest, ShootersAimAtFightersToTheirLeft) {
  EnterLevel();
  const Ref<角色基类> hero = Cell(2, 3)->currTraveller;
  // The traveller is entered in column 1 as well as column 3, giving row 2 two targets without a
  // second unit. From x = 7 the nearest is column 3 and the farthest column 1; from x = -2 only
  // column 1 is on the left.
  Cell(2, 1)->currCharacter = {hero};
  const auto target = [](float x, int row, bool farthest) {
    return Grid().GetThisLineGridByWorldPos({x, 0}, row, farthest).get();
  };
  EXPECT_EQ(target(7, 2, false), Cell(2, 3).get());
  EXPECT_EQ(target(7, 2, true), Cell(2, 1).get());
  EXPECT_EQ(target(-2, 2, false), Cell(2, 1).get());
  EXPECT_EQ(target(7, 1, false), nullptr);
}

TEST_F(GridTest, WaterFreezesAndDeepensForAWhile) {
  EnterLevel("Membrosi-1", {.until = LevelState::Before});
  Level().StopRoutines();
  const Ref<网格> cell = Cell(0, 6);
  Grid().SetDeepWaterGrid(cell);
  cell->ice->Show();
  Pass(3);
  // The ice must still stand 5.4 seconds after this second Show, 8.4 after the first, and be gone
  // 0.2 seconds later. The deep water outlasts it and is plain water again by 30.6 seconds.
  cell->ice->Show();
  Pass(5.4f);
  EXPECT_TRUE(cell->haveIce);
  Pass(0.2f);
  EXPECT_FALSE(cell->haveIce);
  EXPECT_EQ(cell->Type, GridType::DeepWater);
  Pass(22);
  EXPECT_EQ(cell->Type, GridType::Water);

  for (const Ref<网格>& each : Grid().GridList) {
    if (each->ice) each->ice->Show();
  }
  EnterLevel("Membrosi-1", {.until = LevelState::Before});
  EXPECT_FALSE(Cell(0, 6)->ice->isShowing);
}

TEST(ShieldTableTest, ANewShieldTakesTheSlotFreedLast) {
  ShieldTable table;
  for (const char* name : {"a", "b", "c"}) table.Set(name, 1);
  table.Remove("b");
  table.Set("d", 2);
  // Setting a known name replaces its value and keeps its slot: 4 + 2 + 1 makes 7.
  table.Set("a", 4);
  EXPECT_EQ(table.Total(), 7);

  std::string order;
  // Newest goes by slot, not by time: d took the slot that b left between a and c, so c comes out
  // first.
  while (!table.Empty()) {
    order += table.Newest()->name;
    table.Remove(table.Newest()->name);
  }
  EXPECT_EQ(order, "cda");
}

}  // namespace
}  // namespace tupsanor
