/*
 * Turns presses into clicks, double clicks and long presses. Pointer down starts a routine that
 * waits for the long press; if that was raised, the OnClick that follows is dropped.
 */
#include "platform/ui/button.h"

#include "platform/system/engine.h"

namespace tupsanor {
namespace {

constexpr int kDoubleClickFrames = 20;

std::function<bool(Button&)> clickHook;

}  // namespace

REGISTER_TYPE(Button, Control);
void Button::Describe(Type<Button>& type) {
  type.Field("onClick", &Button::onClick).Field("onDoubleClick", &Button::onDoubleClick);
  type.Field("onLongPress", &Button::onLongPress).Field("longPressTime", &Button::longPressTime);
  type.Field("sound", &Button::m_IsUseClickAudio);
}

void Button::SetClickHook(std::function<bool(Button&)> hook) {
  clickHook = std::move(hook);
  // The static hook would otherwise keep what it captured beyond the engine's shutdown.
  Engine::AtShutdown([] { clickHook = nullptr; });
}

void Button::OnPointerDown(const PointerEvent& event) {
  Control::OnPointerDown(event);
  longPressed_ = false;
  StopRoutines();
  if (longPressTime > 0) Run(AwaitLongPress());
}

Routine Button::AwaitLongPress() {
  const std::int64_t due = Time::RealTicks() + Time::ToTicks(longPressTime);
  while (Held() && Time::RealTicks() < due) co_await NextFrame();
  // The wait also ends on release or when the pointer leaves, and the control may have been locked
  // or shown anew meanwhile.
  if (!Held() || !Interactable() || !PressCounts()) co_return;
  longPressed_ = true;
  onLongPress.Raise();
}

void Button::OnClick(const PointerEvent&) {
  if (longPressed_ || !Interactable() || !PressCounts() || (clickHook && !clickHook(*this))) return;
  // Clicks at frames 100 and 115 make a double click. The second clears the mark, so a third at
  // 120 starts a new pair.
  const bool twice = lastClickFrame_ && Time::Frame() - *lastClickFrame_ <= kDoubleClickFrames;
  lastClickFrame_ = twice ? std::nullopt : std::optional(Time::Frame());
  onClick.Raise();
  if (twice) onDoubleClick.Raise();
}

}  // namespace tupsanor
