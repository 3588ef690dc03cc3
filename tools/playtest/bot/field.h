// Field: the fight as the bot sees it at a glance. Places are counted in cells.
#pragma once

#include <array>
#include <vector>

#include "battle/grid.h"
#include "playtest/bot/lore.h"

namespace tupsanor {

class 魔物基类;
class 旅行者;

namespace bot {

struct Foe {
  const 魔物基类* akuma = nullptr;
  int row = 0;
  float column = 0;
  float health = 0;  // with its shields
};

struct Ally {
  const 角色基类* unit = nullptr;
  const Lore* lore = nullptr;
  int row = 0, column = 0;
};

struct Lane {
  std::vector<Foe> foes;  // the nearest first; a boss is in every row that it covers
  std::vector<Ally> allies;
  int front = -1;      // the column of the foremost unit that holds the line
  float power = 0;     // damage a second, the traveller aside
  float airPower = 0;  // the share of it that reaches what flies
  // The damage a second still wanted to stop its foes in time; negative with some to spare.
  float shortfall = 0, airShortfall = 0;

  // The column of the nearest foe on the ground, or one past the field.
  float Lead() const;
  int CountOf(Role role) const;
};

// It holds plain pointers, and so is good for one frame.
struct Field {
  Field();

  // Null where the level has no such cell.
  static Ref<网格> Cell(int row, int column);
  int CountOf(Role role) const;
  // What a strike on that cell would take off the monsters.
  float Harm(const Lore& strike, int row, float column) const;
  // Whether the cold spares a unit on that cell.
  bool IsWarm(const 网格& cell) const;

  std::array<Lane, 网格管理器::kRows> lanes;
  std::vector<int> rows;  // those in use, from the middle outward
  const 旅行者* traveller = nullptr;
  bool cold = false;
  std::vector<Vec2> fires;  // torches and heaters, in the world
};

}  // namespace bot
}  // namespace tupsanor
