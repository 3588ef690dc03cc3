/*
 * Turns pointer input into map scale, list scrolling and hover scale. In MapZoom, wheel and pinch
 * go through Aim, which just moves the clamped targetScale, and Smooth then carries the object's
 * real scale towards it on each enabled frame. ButtonScrollPass finds its scroll view in Start and
 * hands drag events on to it. MouseSizeAction keeps the scale found on entering and puts it back
 * on leaving.
 */
#include "menus/map_widgets.h"

#include "platform/input/input.h"
#include "platform/platform.h"
#include "platform/ui/ui.h"

namespace tupsanor {
namespace {

constexpr float kAxisPerNotch = 0.1f;
constexpr float kHoverScale = 1.06f;

// Not while the pointer is on a window that lies over the map.
bool PointerIsOn(const ScrollView& view) {
  const Ref<Object> hit = Pointer::HitAt(Input::MousePosition());
  return hit && hit->GetInParents<ScrollView>().get() == &view;
}

}  // namespace

REGISTER_TYPE(MapZoom, Behaviour);

void MapZoom::Describe(Type<MapZoom>& type) {
#define FIELD(name) Field(#name, &MapZoom::name)
  type.FIELD(scrollRect).FIELD(zoomSpeed).FIELD(minScale).FIELD(maxScale).FIELD(smoothTime);
  type.FIELD(touchSensitivity).FIELD(deadZone);
#undef FIELD
  type.Watch("enable", &MapZoom::enable).Watch("targetScale", &MapZoom::targetScale);
}

// Both scales start from the layout's own, so the first Smooth finds no gap and the map doesn't
// jump.
void MapZoom::Start() { targetScale = initialScale_ = object()->LocalScale().x; }

void MapZoom::Update() {
  if (!enable) return;
  if (Input::Wheel() != 0 && PointerIsOn(*scrollRect)) {
    // Adds to the target, not to the scale on screen, so quick turns add up while the zoom still
    // lags behind. With zoomSpeed 0.5, a wheel value of 1 moves the target by 0.05.
    Aim(targetScale + zoomSpeed * Input::Wheel() * kAxisPerNotch);
  }
  const std::vector<Touch>& touches = Input::Touches();
  if (touches.size() == 2) {
    Pinch(touches[0], touches[1]);
  } else {
    // Gives back the scrolling that Pinch took away, as soon as there are no longer exactly two
    // touches.
    scrollRect->SetEnabled(true);
  }
  Smooth();
}

void MapZoom::Aim(float scale) { targetScale = std::clamp(scale, minScale, maxScale); }

void MapZoom::Pinch(const Touch& first, const Touch& second) {
  const float distance = Distance(first.position, second.position);
  if (second.phase == Touch::Phase::Began) {
    // The floor of 1 keeps the division below from dividing by zero.
    initialTouchDistance_ = std::max(distance, 1.f);
    initialScale_ = object()->LocalScale().x;
    touchBegin_ = false;
    scrollRect->SetEnabled(false);
    return;
  }
  if (first.phase != Touch::Phase::Moved && second.phase != Touch::Phase::Moved) return;
  // Once set, this stays set until the next pinch begins, so fingers that return to the dead zone
  // still zoom. A pinch begun at 400 pixels and scale 1 does nothing at 480, and at 520 aims at
  // 1.3.
  touchBegin_ |= std::abs(distance - initialTouchDistance_) > deadZone;
  if (touchBegin_) Aim(initialScale_ * distance / initialTouchDistance_ * touchSensitivity);
}

// One step of a critically damped spring.
void MapZoom::Smooth() {
  const float gap = object()->LocalScale().x - targetScale;
  if (std::abs(gap) < 1e-4f) {
    velocity_ = 0;
    return object()->SetLocalScale(targetScale);
  }
  // The step uses the spring's exact solution, so a long frame can't make it unstable. From rest
  // with a gap of 1, smoothTime 0.2 and a step of 0.1 s, stiffness is 10, drift 1 and decay 0.37,
  // which leaves a gap of about 0.74. smoothTime must be above zero.
  const float stiffness = 2 / smoothTime, step = Time::RealDelta();
  const float drift = (velocity_ + stiffness * gap) * step, decay = std::exp(-stiffness * step);
  velocity_ = (velocity_ - stiffness * drift) * decay;
  object()->SetLocalScale(targetScale + (gap + drift) * decay);
}

REGISTER_TYPE(ButtonScrollPass, Behaviour);

void ButtonScrollPass::Start() {
  parentScrollRect_ = object()->GetInParents<ScrollView>();
  // Without a scroll view among the parents, one found elsewhere serves; if there is none at all,
  // drags are dropped.
  if (!parentScrollRect_) parentScrollRect_ = Object::FindWith<ScrollView>();
}

void ButtonScrollPass::OnBeginDrag(const PointerEvent& event) {
  if (parentScrollRect_) parentScrollRect_->OnBeginDrag(event);
}

void ButtonScrollPass::OnDrag(const PointerEvent& event) {
  if (parentScrollRect_) parentScrollRect_->OnDrag(event);
}

void ButtonScrollPass::OnEndDrag(const PointerEvent& event) {
  if (parentScrollRect_) parentScrollRect_->OnEndDrag(event);
}

REGISTER_TYPE(MouseSizeAction, Behaviour);

void MouseSizeAction::OnPointerEnter(const PointerEvent&) {
  localScale_ = object()->LocalScale().x;
  object()->SetLocalScale(localScale_ * kHoverScale);
}

void MouseSizeAction::OnPointerExit(const PointerEvent&) { object()->SetLocalScale(localScale_); }

}  // namespace tupsanor
