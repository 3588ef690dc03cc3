/*
 * Tracks hover, press and the times of both showing and pressing, and writes the resulting look to
 * the face and the squeeze to the Rect. Every handler that changes the state ends in ShowState.
 * Derived controls ask Held and PressCounts whether a press may act.
 */
#include "platform/ui/control.h"

#include "platform/render/sprite.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"

namespace tupsanor {

REGISTER_TYPE(Control, Behaviour);
void Control::Describe(Type<Control>& type) {
  type.Field("interactable", &Control::interactable_).Field("face", &Control::face);
  type.Field("hoverSprite", &Control::hoverSprite).Field("hoverTint", &Control::hoverTint);
  type.Field("pressedSprite", &Control::pressedSprite).Field("pressedTint", &Control::pressedTint);
  type.Field("disabledSprite", &Control::disabledSprite);
  type.Field("disabledTint", &Control::disabledTint).Field("pressScale", &Control::pressScale);
  type.Field("label", &Control::label_);
  type.Method("SetInteractable", &Control::SetInteractable);
}

bool Control::Interactable() const {
  return interactable_ && CanvasGroup::EffectOn(object()).interactable;
}

void Control::SetInteractable(bool interactable) {
  interactable_ = interactable;
  ShowState();
}

void Control::ShownNow(const Object& node) {
  for (const Ref<Control>& control : node.GetAllInChildren<Control>()) {
    control->shownAt_ = Time::RealTicks();
  }
}

bool Control::Settled() const { return Time::RealTicks() - shownAt_ >= Time::ToTicks(kSettleTime); }

// Shown at 10.0 s and pressed at 10.2 s, it does not count, however late the release. Being shown
// anew after the press makes the difference negative and voids it too.
bool Control::PressCounts() const { return pressedAt_ - shownAt_ >= Time::ToTicks(kSettleTime); }

void Control::SetLabel(std::string_view label) {
  object()->GetInChildren<Text>(true)->SetText(label);
}

void Control::OnLoaded(const Data& fields) {
  if (label_.empty()) return;
  // Checked first because SetLabel uses the Text without asking whether there is one.
  if (!object()->GetInChildren<Text>(true)) fields.Fail("a label needs a Text inside the control");
  SetLabel(label_);
}

void Control::OnCreated() {
  Rect::Require(*object());
  if (!face) face = Get<Graphic>();
}

void Control::OnEnable() {
  shownAt_ = Time::RealTicks();
  ShowState();
}

void Control::OnDisable() {
  // A control disabled under the pointer must not come back looking hovered or pressed.
  hovered_ = pressed_ = false;
  ShowState();
}

void Control::OnPointerEnter(const PointerEvent&) {
  hovered_ = true;
  ShowState();
}

void Control::OnPointerExit(const PointerEvent&) {
  hovered_ = false;
  ShowState();
}

void Control::OnPointerDown(const PointerEvent&) {
  // Held() needs both flags, and a press may come without an enter event before it.
  hovered_ = true;
  pressedAt_ = Time::RealTicks();
  // PressCounts reads pressedAt_, so the time is stored first.
  pressed_ = Interactable() && PressCounts();
  ShowState();
}

void Control::OnPointerUp(const PointerEvent&) {
  pressed_ = false;
  ShowState();
}

void Control::ShowState() {
  Rect::Require(*object()).squeeze = interactable_ && Held() ? pressScale : 1;
  if (!face) return;
  const auto show = [this](const Sprite* picture, Color tint) {
    face->stateSprite = picture;
    // A state picture is shown in its own colours; the tint serves only where there is none.
    face->stateTint = picture ? kWhite : tint;
  };
  // Disabled goes before held, and held before hovered. A lock by a canvas group alone does not
  // show as disabled; it only keeps the hover look away.
  if (!interactable_) return show(disabledSprite, disabledTint);
  if (Held()) return show(pressedSprite, pressedTint);
  if (hovered_ && Interactable()) return show(hoverSprite, hoverTint);
  show(nullptr, kWhite);
}

}  // namespace tupsanor
