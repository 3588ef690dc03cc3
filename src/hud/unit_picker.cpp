/*
 * Runs a pointing mode whose availability, cursor, shortcut and action come from the derived
 * class. Clicks, drags and the shortcut all switch it through SetIsUsing, which keeps the flag,
 * the mark, the cursor and the highlight in step. While the mode is on, each update moves the
 * cursor, picks a unit from the grid cell under the mouse and hands a press to Act.
 */
#include "hud/unit_picker.h"

#include "battle/grid.h"
#include "battle/level_manager.h"
#include "characters/character.h"
#include "hud/field_input.h"
#include "platform/input/input.h"
#include "platform/platform.h"
#include "services/audio/audio_manager.h"
#include "services/game_conf.h"

namespace tupsanor {
namespace {

constexpr float kReach = 1.5f;
constexpr float kHoverScale = 1.1f;

}  // namespace

REGISTER_TYPE(UnitPicker, Behaviour);

void UnitPicker::Describe(Type<UnitPicker>& type) {
  type.Field("modeMark", &UnitPicker::modeMark).Watch("isUsing", &UnitPicker::isUsing_);
}

void UnitPicker::Start() {
  LevelManager::Instance()->AddVictoryActionLins(this, &UnitPicker::Cancel);
}

void UnitPicker::SetIsUsing(bool value) {
  isUsing_ = value;
  if (modeMark) modeMark->SetActive(value);
  if (value) {
    PlayEFAudio(Conf().点击按钮);
    return OnModeEntered();
  }
  // Leaving puts the cursor picture back on the control, upright, and drops the highlight by
  // clearing the unit.
  Cursor()->SetLocalRotation(0);
  Cursor()->SetPosition(Position());
  SetCharacter(nullptr);
}

void UnitPicker::ShortcutKey() {
  if (Available()) SetIsUsing(!isUsing_);
}

void UnitPicker::SetCharacter(Ref<角色基类> unit) {
  // FollowPointer calls this on every frame of the mode, so an unchanged unit returns early
  // instead of having its light switched off and on.
  if (unit == character_) return;
  if (character_) character_->LightByUI(false);
  character_ = unit;
  if (character_) character_->LightByUI(true);
}

bool UnitPicker::CharacterInReach() const {
  return character_ && Distance(Input::MouseWorldPosition(), character_->Position()) < kReach;
}

void UnitPicker::Update() {
  if (!Available()) return;
  if (ShortcutPressed()) ShortcutKey();
  const bool pressed = FieldPressed();
  // Recorded before Act, which may leave the mode. OnClick needs the state as the press found it.
  if (pressed) pressedInMode_ = isUsing_;
  if (!isUsing_) return;

  FollowPointer();
  if (pressed) Act();
  if (Input::Pressed(MouseButton::Right)) Cancel();
}

// A boat or a flower is pointed at only while nobody stands on it.
void UnitPicker::FollowPointer() {
  Cursor()->SetPosition(Input::MouseWorldPosition());
  const auto& units = 网格管理器::Instance()->GetGridByMouse()->currCharacter;
  // A lone unit is taken whatever it is, and an empty cell clears the choice. With several, the
  // first that is not a platform wins; if all are platforms, the earlier choice stays.
  if (units.size() <= 1) return SetCharacter(units.empty() ? nullptr : units.front());
  const auto rider =
      std::ranges::find_if(units, [](const Ref<角色基类>& unit) { return !unit->IsPlatform(); });
  if (rider != units.end()) SetCharacter(*rider);
}

// The press of this click may have left the mode; its release must not enter it again.
void UnitPicker::OnClick(const PointerEvent&) {
  if (Available() && !isUsing_ && !pressedInMode_) SetIsUsing(true);
}

void UnitPicker::OnBeginDrag(const PointerEvent&) {
  if (Available() && !isUsing_) SetIsUsing(true);
}

void UnitPicker::OnEndDrag(const PointerEvent&) {
  if (!Available() || !isUsing_) return;
  // Picks again at the point of release, since the pointer may have moved after the last update.
  FollowPointer();
  Act();
}

void UnitPicker::OnPointerEnter(const PointerEvent&) {
  if (Available()) Cursor()->SetLocalScale(kHoverScale);
}

// Not tied to Available, so a cursor enlarged earlier shrinks back even if the mode has become
// unavailable meanwhile.
void UnitPicker::OnPointerExit(const PointerEvent&) { Cursor()->SetLocalScale(1); }

}  // namespace tupsanor
