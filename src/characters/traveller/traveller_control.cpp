// How the player selects the traveller and walks it about.
#include "battle/grid.h"
#include "battle/level_manager.h"
#include "characters/traveller/traveller.h"
#include "hitboxes/effect.h"
#include "hud/field_input.h"
#include "hud/selection.h"
#include "hud/ui_manager.h"
#include "platform/input/input.h"
#include "platform/platform.h"
#include "services/game_conf.h"

namespace tupsanor {

namespace {

constexpr float kWalkSpeed = 5;

// In order of priority.
constexpr std::pair<Key, Vec2> kSteps[] = {
    {Key::W, {0, 网格管理器::GridHeight}},
    {Key::A, {-网格管理器::GridWidth, 0}},
    {Key::S, {0, -网格管理器::GridHeight}},
    {Key::D, {网格管理器::GridWidth, 0}},
};

Ref<网格> CellAt(Vec2 pos) { return 网格管理器::Instance()->GetGridByWorldPos(pos); }
bool CardInHand() { return UIManager::Instance()->currCard != nullptr; }

}  // namespace

void 旅行者::Update() {
  角色基类::Update();
  // No input is read during a walk, so a step once begun runs to its end.
  if (placed && !isMoving && LevelManager::Fighting()) HandleInput();
}

void 旅行者::HandleInput() {
  const Ref<角色基类> selected = CharaSelectionManager::CurrentSelected();
  // Another selected unit takes the mouse and Alt away from the traveller, but not the walking
  // keys: WASD below runs whoever is selected.
  const bool mine = !selected || selected.get() == this;
  if (mine && FieldPressed()) {
    if (CardInHand()) return;
    FindGrid(Input::MouseWorldPosition());
  }
  WASD();
  if (mine && Input::Pressed(MouseButton::Right)) {
    if (CardInHand()) return;
    if (isSelected) CancelSelect();
  }
  if (mine && Input::Pressed(Key::LeftAlt)) CheckChoose();
  if (isSelected) ShowCrosshair();
}

void 旅行者::ShowCrosshair() {
  const Vec2 mouse = Input::MouseWorldPosition();
  const Ref<网格> cell = CellAt(mouse);
  // Away from a cell's centre the crosshair isn't hidden; it stays on the last cell it marked.
  if (!cell || Distance(mouse, cell->position) > 0.8f) return;
  if (!crosshair_) crosshair_ = ShowEffect(Conf().旅行者的准星, cell->position);
  crosshair_->SetPosition(cell->position);
}

void 旅行者::FindGrid(Vec2 targetPos) {
  const Ref<网格> cell = CellAt(targetPos);
  if (!cell || Distance(targetPos, cell->position) > 1) return;
  // A click on its own cell selects the traveller; a click on another cell moves it only if it was
  // selected before.
  if (cell->currTraveller.get() == this) {
    SelectTraveller();
  } else if (isSelected) {
    MoveSelectedTraveller(cell);
  }
}

Ref<网格> 旅行者::HeldStep() const {
  for (const auto& [key, step] : kSteps) {
    // The first held key decides alone. With W and D held the step goes up, and if no cell lies
    // there the result is null; D isn't tried.
    if (Input::Held(key)) return CellAt(Position() + step);
  }
  return nullptr;
}

bool 旅行者::CheckWASD() const {
  const Ref<网格> cell = HeldStep();
  // MoveSelectedTraveller reads the target's type without a null check, so this test must come
  // before it.
  return cell && cell != currGrid;
}

void 旅行者::WASD() {
  if (CheckWASD()) MoveSelectedTraveller(HeldStep());
}

void 旅行者::CheckChoose() {
  if (CardInHand()) return;
  if (isSelected) {
    CancelSelect();
  } else {
    SelectTraveller();
  }
}

void 旅行者::SelectTraveller() {
  if (isSelected || isMoving) return;
  CharaSelectionManager::Select(this);
  isSelected = true;
  LightByUI(true);
  SetFlash(0.3f);
}

void 旅行者::CancelSelect() {
  角色基类::CancelSelection();
  isSelected = false;
  LightByUI(false);
  SetFlash(0);
  if (crosshair_) crosshair_->Destroy();
  // Reset so that ShowCrosshair creates a new effect at the next selection.
  crosshair_ = nullptr;
}

void 旅行者::MoveSelectedTraveller(Ref<网格> targetGrid) {
  if (IsHeld() || isMoving || targetGrid == currGrid || targetGrid->Type == GridType::Air) return;
  Run(SmoothMoveToGrid(targetGrid));
}

Routine 旅行者::SmoothMoveToGrid(Ref<网格> targetGrid) {
  constexpr Vec2 kFeet{0, -0.6f};
  // Set before anything else, because it keeps a second walk, an attack and a selection from
  // starting on the way. The old cell is given up now and the target claimed only on arrival.
  isMoving = true;
  currGrid->currTraveller = nullptr;
  CancelSelect();
  PlayPose("奔跑", 0.05f);

  const Vec2 start = Position();
  // The speed is constant, so a longer way takes longer: a distance of 10 lasts two seconds.
  const float duration = Distance(start, targetGrid->position) / kWalkSpeed;
  for (float elapsed = 0; elapsed < duration;) {
    elapsed += Time::Delta();
    SetPosition(Lerp(start, targetGrid->position, elapsed / duration));
    // The cell underfoot is looked up each frame, so row and drawing order change along the way
    // and not just at the end.
    StandOn(CellAt(Position() + kFeet));
    co_await NextFrame();
  }

  // Must be cleared before WASD, since MoveSelectedTraveller refuses while it is set. A key still
  // held then leads straight into the next step, and the idle pose is skipped because isMoving is
  // true again.
  isMoving = false;
  targetGrid->currTraveller = this;
  StandOn(targetGrid);
  if (LevelManager::Fighting() && !IsDead()) WASD();
  if (!isMoving && !isDazed) PlayPose("");
}

// It is drawn just in front of the other units of its row.
void 旅行者::StandOn(Ref<网格> grid) {
  SetSortingOrder(RowOrder(grid->Row()) + 1);
  SetCurrGrid(grid);
}

}  // namespace tupsanor
