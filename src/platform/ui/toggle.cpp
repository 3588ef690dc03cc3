/*
 * Keeps an on/off state, shows it with two marks, and lets a group's current_ name the one member
 * that is on, so switching one on switches the former off.
 */
#include "platform/ui/toggle.h"

namespace tupsanor {

REGISTER_TYPE(Toggle, Control);
void Toggle::Describe(Type<Toggle>& type) {
  type.Field("on", &Toggle::on_).Field("group", &Toggle::group_);
  type.Field("mark", &Toggle::mark).Field("offMark", &Toggle::offMark);
  type.Field("onChange", &Toggle::onChange).Method("SetOn", &Toggle::SetOn);
}

void Toggle::OnCreated() {
  Control::OnCreated();
  if (const Object* parent = object()->RawParent(); parent && !group_) {
    group_ = parent->Get<ToggleGroup>();
  }
  if (!group_ || !on_) return;
  // The first toggle created as on keeps the place; later ones start off, with no event.
  on_ = !group_->current_;
  if (on_) group_->current_ = this;
}

void Toggle::Wake() { ShowMarks(); }

void Toggle::SetGroup(Ref<ToggleGroup> group) {
  // Giving up the place first also means that joining the same group again does not switch this
  // toggle off.
  if (group_ && group_->current_ == this) group_->current_ = nullptr;
  group_ = group;
  if (!group_ || !on_) return;
  if (Ref<Toggle> other = std::exchange(group_->current_, this)) other->SetOn(false);
}

void Toggle::OnClick(const PointerEvent&) {
  // A click cannot switch off the current toggle of a group that must keep one.
  if (Interactable() && PressCounts() && !(on_ && group_ && !group_->allowNone)) SetOn(!on_);
}

void Toggle::Set(bool on, bool notify) {
  if (on == on_) return;
  on_ = on;
  ShowMarks();
  if (group_ && on) {
    // current_ is replaced before the other is switched off, so the other no longer finds itself
    // there and leaves the new entry alone.
    if (Ref<Toggle> other = std::exchange(group_->current_, this)) other->Set(false, notify);
  } else if (group_ && group_->current_ == this) {
    group_->current_ = nullptr;
  }
  // The other toggle's listener may have switched this one off again.
  if (notify && on_ == on) onChange.Raise(on);
}

void Toggle::ShowMarks() {
  if (mark) mark->SetActive(on_);
  if (offMark) offMark->SetActive(!on_);
}

REGISTER_TYPE(ToggleGroup, Behaviour);
void ToggleGroup::Describe(Type<ToggleGroup>& type) {
  type.Field("allowNone", &ToggleGroup::allowNone).Watch("current", &ToggleGroup::current_);
}

}  // namespace tupsanor
