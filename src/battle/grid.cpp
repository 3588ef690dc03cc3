/*
 * Builds the cells of a level column by column, dresses each with a picture and a tint for its
 * terrain, and finds cells by index, world point or row. `GridList` and `gridObjs_` run in
 * parallel, and the lookup by index relies on their order. The cells themselves live in a deque
 * that clearing leaves alone, so timed changes may still write to a cell whose grid is gone.
 * Terrain changes go through the cell's type first and its look second.
 */
#include "battle/grid.h"

#include "battle/level_manager.h"
#include "battle/water_ice.h"
#include "characters/character.h"
#include "platform/input/input.h"
#include "platform/platform.h"
#include "platform/render/visual.h"
#include "services/game_conf.h"
#include "services/object_pool.h"
#include "services/tables.h"

namespace tupsanor {
namespace {

constexpr Vec2 kOrigin{-5.55f, -4};  // the centre of cell (0, 0)
constexpr float kDeepWaterSeconds = 30;

// Placed objects draw no fire, and hide a traveller who shares their cell.
bool HoldsFighter(const 网格& grid) {
  // The traveller counts only when the list is empty.
  if (grid.currCharacter.empty()) return grid.currTraveller;
  return std::ranges::any_of(grid.currCharacter, [](const Ref<角色基类>& character) {
    return character && character->HaveElementLogoColumn;
  });
}

}  // namespace

REGISTER_TYPE(网格管理器, Behaviour);

void 网格管理器::Describe(Type<网格管理器>& type) {
  type.Field("cellSprites", &网格管理器::cellSprites);
  type.Watch("GridLevelName", &网格管理器::GridLevelName);
}

void 网格管理器::CreateGridsBaseColl(const std::string& levelName, float gridAlpha) {
  ClearGridList();
  GridLevelName = levelName;
  SetPosition(kOrigin);
  rowCount_ = levelName == "1-1" ? 1 : levelName == "1-2" ? 3 : kRows;
  // Centres the rows: 1-1 has only row 2, 1-2 has rows 1 to 3, and the rest have 0 to 4.
  firstRow_ = (kRows - rowCount_) / 2;
  for (int column = 0; column < kColumns; ++column) {
    for (int row = firstRow_; row < firstRow_ + rowCount_; ++row)
      CreateCell(column, row, gridAlpha);
  }
  for (const Ref<网格>& grid : GridList) {
    if (!grid->IsWater()) continue;
    grid->ice = Spawn<水面结冰>(Conf().水面结冰);
    grid->ice->Init(grid);
  }
}

void 网格管理器::CreateCell(int column, int row, float alpha) {
  const Vec2 point{float(column), float(row)};
  const Vec2 centre = kOrigin + point * Vec2{GridWidth, GridHeight};
  const Ref<Object> look = Instantiate(Conf().网格, {.parent = object(), .position = centre});
  look->name = fmt::format("({},{})", column, row);
  if (!cellSprites.empty()) {
    // With two pictures, neighbours in a row or column always differ.
    look->Get<Visual>()->sprite = cellSprites[(column + row) % Count(cellSprites)];
  }
  gridObjs_.push_back(look);
  // A deque does not move its elements when it grows at the end, so the pointers in `GridList`
  // stay good; a vector would break them.
  GridList.push_back(&cells_.emplace_back(point, centre, GetGridType(GridLevelName, column, row)));
  ShowTerrain(GridList.back(), alpha);
}

void 网格管理器::ShowTerrain(Ref<网格> grid, float alpha) const {
  const int index = IndexOf(GridList, grid);
  // Happens when a timed change ends after the grid was cleared: there is no look left to update.
  if (index < 0) return;
  const Ref<Object> look = gridObjs_[index];
  Color& color = look->Get<Visual>()->color;
  switch (grid->Type) {
    case GridType::Default:
      break;
    case GridType::Water:
      color = {0.7f, 0.7f, 1, alpha};
      break;
    case GridType::DeepWater:
      color = {0.5f, 0.5f, 1, alpha};
      break;
    case GridType::Air:
      color = {1, 1, 1, 0};
      break;
  }
  // The template has a child for each terrain that a tint alone would not make plain.
  for (const Ref<Object>& layer : look->Children()) {
    // A child shows only if its name is that of the cell's type.
    layer->SetActive(layer->name == ToString(grid->Type));
  }
}

void 网格管理器::ClearGridList() {
  GridList.clear();
  gridObjs_.clear();
  // With no rows, every lookup by index gives null instead of reading the empty list.
  rowCount_ = 0;
  object()->DestroyChildren();
}

Ref<网格> 网格管理器::GetGridByVector(Vec2 vector) const {
  const Ref<网格> grid = GetGridByVector(RoundToInt(vector.x), RoundToInt(vector.y));
  if (!grid) return nullptr;
  const Vec2 miss = grid->point - vector;
  // Only whole coordinates find a cell: {2, 1} does, {2.3f, 1} does not.
  return Dot(miss, miss) < 1e-10f ? grid : nullptr;
}

Ref<网格> 网格管理器::GetGridByVector(int column, int row) const {
  if (column < 0 || column >= kColumns) return nullptr;
  if (row < firstRow_ || row >= firstRow_ + rowCount_) return nullptr;
  // In 1-2, column 4 and row 2 give 4 * 3 + 2 - 1 = 13.
  return GridList[column * rowCount_ + row - firstRow_];
}

// Every walking monster asks this in every frame, so each axis is solved by itself.
Ref<网格> 网格管理器::GetGridByWorldPos(Vec2 worldPos) const {
  // Also guards the clamp below, which needs at least one row.
  if (GridList.empty()) return nullptr;
  const auto nearest = [](float at, float origin, float step, int first, int count) {
    const auto gap = [&](int index) { return std::abs(origin + step * float(index) - at); };
    const int last = first + count - 1;
    // Takes the cell at or below the point, then the next one if that is nearer. For x = -3 the
    // quotient is about 1.82, so column 1 is tried first, and column 2 wins with a gap of 0.25
    // against 1.15.
    const int below = std::clamp(ToInt((at - origin) / step), first, last);
    return below < last && gap(below + 1) < gap(below) ? below + 1 : below;
  };
  return GetGridByVector(nearest(worldPos.x, kOrigin.x, GridWidth, 0, kColumns),
                         nearest(worldPos.y, kOrigin.y, GridHeight, firstRow_, rowCount_));
}

Ref<网格> 网格管理器::GetGridByMouse() const {
  return GetGridByWorldPos(Input::MouseWorldPosition());
}

Ref<网格> 网格管理器::GetGridByLineNum(int lineNum) const { return GetGridByVector(0, lineNum); }

Ref<网格> 网格管理器::GetThisLineGridByWorldPos(Vec2 worldPos, int lineNum,
                                                bool findFarthest) const {
  Ref<网格> found;
  for (int column = 0; column < kColumns; ++column) {
    const Ref<网格> grid = GetGridByVector(column, lineNum);
    // Cells run left to right, so the first one past the point ends the search, as does a row that
    // the level lacks.
    if (!grid || grid->position.x > worldPos.x) break;
    if (!HoldsFighter(*grid)) continue;
    // Overwritten at each find, so the fighter nearest to the point remains; `findFarthest` stops
    // at the leftmost instead.
    found = grid;
    if (findFarthest) break;
  }
  return found;
}

void 网格管理器::SetDeepWaterGrid(Ref<网格> grid) { Run(Deepen(grid)); }

Routine 网格管理器::Deepen(Ref<网格> grid) {
  const float alpha = LevelManager::Instance()->levelInfoItem->GridAlpha;
  // Set before CheckWater is called, so that the characters meet the new depth.
  grid->Type = GridType::DeepWater;
  ShowTerrain(grid, alpha);
  // Works on a copy, so the loop holds even if a character leaves the cell during the check.
  for (const Ref<角色基类>& character : Snapshot(grid->currCharacter)) {
    if (character) character->CheckWater();
  }
  co_await Seconds(kDeepWaterSeconds);
  grid->Type = GridType::Water;
  ShowTerrain(grid, alpha);
}

void 网格管理器::DisabledGrid(float time, Ref<网格> grid) { Run(Disable(time, grid)); }

// Takes the cell by value, because the routine outlives the call that started it.
Routine 网格管理器::Disable(float time, Ref<网格> grid) {
  grid->canPlace = false;
  co_await Seconds(time);
  grid->canPlace = true;
}

}  // namespace tupsanor
