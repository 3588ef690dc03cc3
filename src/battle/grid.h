// 网格: one cell of the battlefield. 网格管理器: builds a level's cells and finds them.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "services/singleton.h"

namespace tupsanor {

class 角色基类;
class 障碍物基类;
class 水面结冰;
class Sprite;

enum class GridType { Default, Water, DeepWater, Air };
constexpr std::string_view EnumNames(GridType) { return "Default Water DeepWater Air"; }

// Cells last as long as the level scene, also after the grid is cleared.
class 网格 final : public Tracked {
 public:
  网格(Vec2 point, Vec2 position, GridType type) : point(point), position(position), Type(type) {}

  int Column() const { return static_cast<int>(point.x); }
  int Row() const { return static_cast<int>(point.y); }  // 0 at the bottom
  // Shallow or deep, frozen over or not.
  bool IsWater() const { return Type == GridType::Water || Type == GridType::DeepWater; }
  bool IsOpenWater() const { return IsWater() && !haveIce; }

  Vec2 point;     // column and row
  Vec2 position;  // the centre, in the world
  std::vector<Ref<角色基类>> currCharacter;
  std::vector<Ref<障碍物基类>> currBarrier;
  std::vector<Ref<Object>> currObj;  // mines
  Ref<角色基类> currTraveller;
  GridType Type;
  bool canPlace = true;
  bool haveOstrubel = false;  // a boat
  bool havePruvell = false;   // a flower platform
  bool haveIce = false;
  Ref<角色基类> ostrubel;
  Ref<角色基类> pruvell;
  Ref<水面结冰> ice;
};

class 网格管理器 final : public SceneSingleton<网格管理器> {
 public:
  static constexpr int kColumns = 10;
  static constexpr int kRows = 5;
  static constexpr float GridWidth = 1.4f;
  static constexpr float GridHeight = 1.45f;
  static void Describe(Type<网格管理器>& type);

  std::vector<Ref<网格>> GridList;  // column by column, rows upward
  std::string GridLevelName;
  std::vector<const Sprite*> cellSprites;  // taken in turn, to chequer the field

  void CreateGridsBaseColl(const std::string& levelName, float gridAlpha);
  void ClearGridList();
  static GridType GetGridType(std::string_view levelName, int x, int y);

  // The opening levels use only the middle rows.
  int FirstRow() const { return firstRow_; }
  int RowCount() const { return rowCount_; }

  // By column and row; null where the level has no such cell.
  Ref<网格> GetGridByVector(Vec2 vector) const;
  Ref<网格> GetGridByVector(int column, int row) const;
  // The nearest cell, at any distance.
  Ref<网格> GetGridByWorldPos(Vec2 worldPos) const;
  Ref<网格> GetGridByMouse() const;
  // The leftmost cell of a row.
  Ref<网格> GetGridByLineNum(int lineNum) const;
  // What a shooting monster aims at: a cell of the row, at or left of the point, with a fighter.
  Ref<网格> GetThisLineGridByWorldPos(Vec2 worldPos, int lineNum, bool findFarthest = false) const;

  // Deep water for 30 s, then shallow.
  void SetDeepWaterGrid(Ref<网格> grid);
  // No card can be placed on the cell for that long.
  void DisabledGrid(float time, Ref<网格> grid);

 private:
  void CreateCell(int column, int row, float alpha);
  void ShowTerrain(Ref<网格> grid, float alpha) const;
  Routine Deepen(Ref<网格> grid);
  Routine Disable(float time, Ref<网格> grid);

  std::deque<网格> cells_;
  std::vector<Ref<Object>> gridObjs_;  // what each cell of GridList looks like
  int firstRow_ = 0;
  int rowCount_ = 0;
};

}  // namespace tupsanor
