// Button: a control that is clicked, double-clicked or held.
#pragma once

#include <functional>

#include "platform/ui/control.h"

namespace tupsanor {

class Button final : public Control, public ClickHandler {
 public:
  static void Describe(Type<Button>& type);
  // Called on every click of any button, before its own event, until the engine shuts down; false
  // swallows the click. The game plays its click sound here.
  static void SetClickHook(std::function<bool(Button&)> hook);

  BindableEvent<> onClick;
  BindableEvent<> onDoubleClick;  // after the second of two quick clicks
  BindableEvent<> onLongPress;    // in place of the click
  float longPressTime = 0;        // real seconds; 0: no long press
  bool m_IsUseClickAudio = true;  // for the click hook; `sound` in YAML

  void OnPointerDown(const PointerEvent& event) override;
  void OnClick(const PointerEvent&) override;

 private:
  Routine AwaitLongPress();

  std::optional<std::int64_t> lastClickFrame_;
  bool longPressed_ = false;
};

}  // namespace tupsanor
