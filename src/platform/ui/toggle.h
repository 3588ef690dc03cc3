// Toggle: a control that is on or off. ToggleGroup: lets at most one of its toggles be on.
#pragma once

#include "platform/ui/control.h"

namespace tupsanor {

class ToggleGroup;

class Toggle final : public Control, public ClickHandler {
 public:
  static void Describe(Type<Toggle>& type);

  BindableEvent<bool> onChange;  // on a real change, by the player or by code
  Ref<Object> mark;              // active while on
  Ref<Object> offMark;           // active while off

  bool IsOn() const { return on_; }
  void SetOn(bool on) { Set(on, true); }
  void SetOnQuietly(bool on) { Set(on, false); }
  Ref<ToggleGroup> Group() const { return group_; }
  void SetGroup(Ref<ToggleGroup> group);

  void OnCreated() override;
  void Wake() override;
  void OnClick(const PointerEvent&) override;

 private:
  void Set(bool on, bool notify);

  void ShowMarks();

  Ref<ToggleGroup> group_;  // by default its parent's
  bool on_ = false;
};

// The toggle that goes off reports before the one that goes on.
class ToggleGroup final : public Behaviour {
 public:
  static void Describe(Type<ToggleGroup>& type);
  bool allowNone = false;  // whether a click may switch off the one that is on

  Ref<Toggle> Current() const { return current_; }

 private:
  friend class Toggle;
  Ref<Toggle> current_;
};

}  // namespace tupsanor
