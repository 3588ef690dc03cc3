/*
 * Puts hazards on grid cells: torches at fixed places looked up by level name, and meteors,
 * icicles and ice on cells drawn at random. The methods that take a number draw one cell per round
 * and hand it to the matching one-cell method, which gives up on a null or occupied cell, so fewer
 * than the number asked for may appear. Meteors and icicles go out as projectiles, while ice and
 * fruit occupy the cell as obstacles. Wind seeds come from a repeating call that tests the fight
 * state at each tick.
 */
#include "battle/hazards.h"

#include "battle/grid.h"
#include "battle/level_manager.h"
#include "battle/obstacle.h"
#include "battle/wind_seed.h"
#include "characters/character.h"
#include "hitboxes/projectile.h"
#include "platform/platform.h"
#include "services/game_conf.h"
#include "services/object_pool.h"

namespace tupsanor {
namespace {

struct MeteoriteTorchesLevelItem {
  std::string_view levelName;
  std::vector<Vec2> torchItem;  // column and row
};

// clang-format off
const MeteoriteTorchesLevelItem kTorches[] = {
    {"1-21", {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {5, 0}, {5, 1}, {5, 2}, {5, 3},
              {7, 0}, {7, 1}, {7, 2}, {7, 3}}},
    {"1-22", {{0, 0}, {0, 2}, {0, 4}, {2, 0}, {2, 2}, {2, 4}, {4, 1}, {4, 3}}},
    {"1-23", {{0, 0}, {3, 3}, {5, 0}, {8, 3}}},
    {"1-24", {{0, 3}, {3, 0}, {5, 3}, {8, 0}}},
    {"1-25", {{0, 3}, {5, 0}}},
    {"1-26", {{3, 0}, {8, 3}}},
    {"1-27", {{3, 0}, {5, 3}}},
    {"1-28", {{5, 0}, {8, 3}}},
    {"1-29", {}},
    {"1-30", {{3, 0}, {3, 4}, {5, 2}, {1, 2}}},
    {"Quarvenne8-3", {{1, 0}, {3, 2}, {5, 4}}},
    {"Quarvenne9-3", {{3, 0}, {3, 3}, {5, 0}, {5, 3}}},
};
// clang-format on

// Null where the level lacks the row that was drawn.
Ref<网格> RandomCellFrom(int firstColumn) {
  // Draws are independent, so two hazards of one batch can be sent to the same cell.
  const int column = RandomInt(firstColumn, 网格管理器::kColumns);
  const int row = RandomInt(0, 网格管理器::kRows);
  return 网格管理器::Instance()->GetGridByVector(column, row);
}

// A null cell counts as having no room, so callers may pass a failed draw straight on.
bool HasRoom(Ref<网格> cell) { return cell && cell->currBarrier.empty(); }

void DropOn(Ref<网格> cell, const Template* projectile) {
  if (!HasRoom(cell)) return;
  // The projectile starts 15 units away from the cell along y and has the cell's own position as
  // its target.
  Launch(projectile, {.pos = cell->position + Vec2{0, 15},
                      .vx = -500,
                      .lineNum = cell->Row(),
                      .targetPos = cell->position,
                      .master = ObjType::Akuma});
}

}  // namespace

REGISTER_TYPE(场地机关管理器, Behaviour);

void 场地机关管理器::Describe(Type<场地机关管理器>& type) {
  type.Method("CreateMeteoriteFragments", &场地机关管理器::CreateMeteoriteFragments)
      .Method("CreateIces", &场地机关管理器::CreateIces)
      .Method("CreateIcePiton", &场地机关管理器::CreateIcePiton);
}

void 场地机关管理器::Vortask() {
  // A level without an entry gets no torches, and neither does one with an empty list such as
  // "1-29".
  for (const auto& [levelName, cells] : kTorches) {
    if (levelName != LevelManager::Instance()->currLevelName) continue;
    for (const Vec2 cell : cells) CreateTorch(网格管理器::Instance()->GetGridByVector(cell));
  }
}

// A torch stands on the cell's corner, in no row, and leaves the cell free.
void 场地机关管理器::CreateTorch(Ref<网格> grid) {
  constexpr int kNoRow = 42;
  if (!grid) return;
  const Ref<障碍物基类> torch = Spawn<障碍物基类>(Conf().火炬);
  torch->Init(kNoRow, grid->position + Vec2{0.7f, 1});
  // The link goes from the torch to the cell only, so HasRoom still accepts that cell for other
  // hazards.
  torch->currGrid = grid;
}

void 场地机关管理器::CreateMeteoriteFragments(int num) {
  for (int i = 0; i < num; ++i) CreateOneMeteoriteFragment(RandomCellFrom(6));
}

void 场地机关管理器::CreateIces(int num) {
  for (int i = 0; i < num; ++i) CreateOneIce(RandomCellFrom(7));
}

void 场地机关管理器::CreateIcePiton(int num) {
  for (int i = 0; i < num; ++i) CreateOneIcePiton(RandomCellFrom(6));
}

void 场地机关管理器::CreateOneMeteoriteFragment(Ref<网格> grid) { DropOn(grid, Conf().流星); }

void 场地机关管理器::CreateOneIcePiton(Ref<网格> grid) { DropOn(grid, Conf().冰锥); }

void 场地机关管理器::CreateOneIce(Ref<网格> grid) {
  if (!HasRoom(grid)) return;
  // Goes over a snapshot, so a change to the cell's unit list during freezing does not disturb the
  // loop.
  for (const Ref<角色基类>& unit : Snapshot(grid->currCharacter)) {
    if (unit) unit->Frozen(true);
  }
  // A draw of 69 gives 冰块 and one of 70 gives 冰猪, so roughly seven in ten are plain blocks.
  障碍物基类::Occupy(RandomInt(0, 100) < 70 ? Conf().冰块 : Conf().冰猪, grid);
}

void 场地机关管理器::CreateOneFruit(Ref<网格> grid) {
  if (HasRoom(grid)) 障碍物基类::Occupy(Conf().魔化果实, grid);
}

void 场地机关管理器::MiniGame_WindWalk() { Every(1, 7, &场地机关管理器::CreateWindSeed); }

void 场地机关管理器::CreateWindSeed() {
  // The repeating call is not stopped here when a fight ends, so ticks outside the fight must do
  // nothing.
  if (!LevelManager::Fighting()) return;
  const Ref<风种子> seed = Spawn<风种子>(Conf().风种子);
  // Occupied cells count too: there is no HasRoom test for seeds.
  const Ref<网格> cell = RandomItem(网格管理器::Instance()->GridList);
  seed->SetPosition(cell->position);
  seed->lineNum = cell->Row();
}

}  // namespace tupsanor
