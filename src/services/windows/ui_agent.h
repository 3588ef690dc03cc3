// UIAgent: shows or hides a piece of the interface by its scale, so that it stays active and keeps
// its place in a layout.
#pragma once

#include "platform/core/behaviour.h"
#include "platform/ui/control.h"

namespace tupsanor {

struct UIAgent {
  static void SetVisible(Ref<Object> element, bool visible) {
    const bool appears = visible && element->LocalScale().x == 0;
    element->SetLocalScale(visible ? 1.f : 0.f);
    if (appears) Control::ShownNow(*element);
  }
  template <std::derived_from<Behaviour> T>
  static void SetVisible(Ref<T> element, bool visible) {
    SetVisible(element->object(), visible);
  }
};

}  // namespace tupsanor
