/*
 * Switches a cell between water and ice and fades the sheet to match. Show and Hide both go
 * through SetFrozen, which sets the cell's haveIce and has the units there check their footing
 * again. Init ties the sheet to the end of the level, when Destroy releases it.
 */
#include "battle/water_ice.h"

#include "battle/grid.h"
#include "battle/level_manager.h"
#include "characters/character.h"
#include "monsters/monster.h"
#include "monsters/monster_registry.h"
#include "platform/platform.h"
#include "platform/render/visual.h"
#include "services/object_pool.h"

namespace tupsanor {
namespace {

constexpr float kFrozenSeconds = 5.5f;
constexpr float kFadeStep = 0.1f;  // a frame

}  // namespace

REGISTER_TYPE(水面结冰, Behaviour);

void 水面结冰::Describe(Type<水面结冰>& type) {
  type.Field("sp", &水面结冰::sp).Watch("isShowing", &水面结冰::isShowing);
  type.Method("Show", &水面结冰::Show).Method("Hide", &水面结冰::Hide);
}

void 水面结冰::Init(Ref<网格> cell) {
  grid = cell;
  isShowing = false;
  SetPosition(cell->position);
  sp->color = {1, 1, 1, 0};
  LevelManager::Instance()->AddLevelOverActionLins(this, &水面结冰::OnLevelOverAction);
}

void 水面结冰::Show() {
  SetFrozen(true);
  // Scheduled after SetFrozen, which cancels a pending Hide. A second Show therefore starts the
  // full time afresh.
  After(kFrozenSeconds, &水面结冰::Hide);
}

void 水面结冰::Hide() { SetFrozen(false); }

void 水面结冰::SetFrozen(bool frozen) {
  Cancel(&水面结冰::Hide);
  // Showing ice that is already there must not restart its fade from transparent.
  if (frozen != isShowing) {
    fade_.Stop();
    fade_ = Run(frozen ? Fade(0, kFadeStep) : Fade(1, -kFadeStep));
  }
  isShowing = frozen;
  if (!grid) return;
  // Set before the CheckWater calls, so that they find the new state.
  grid->haveIce = frozen;
  for (const Ref<角色基类>& character : Snapshot(grid->currCharacter)) {
    if (character) character->CheckWater();
  }
  for (const Ref<魔物基类>& akuma : Snapshot(魔物管理器::Instance()->akumas)) {
    if (akuma && akuma->CurrGrid() == grid) akuma->CheckWater();
  }
}

Routine 水面结冰::Fade(float from, float step) {
  float alpha = from;
  // The body runs first because the starting alpha, 0 or 1, would already fail the condition.
  do {
    sp->SetAlpha(alpha);
    co_await NextFrame();
    alpha += step;
  } while (alpha > 0 && alpha < 1);
  sp->SetAlpha(alpha);
}

void 水面结冰::Destroy() {
  LevelManager::Instance()->RemoveLevelOverActionLins(this, &水面结冰::OnLevelOverAction);
  Cancel(&水面结冰::Hide);
  Release(object());
}

}  // namespace tupsanor
