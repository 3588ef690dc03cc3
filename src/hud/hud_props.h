// 倍速按钮: the button that sets the speed of the fight. 宝箱: a chest that a click opens.
#pragma once

#include "platform/core/behaviour.h"
#include "platform/ui/pointer.h"

namespace tupsanor {

class 倍速按钮 final : public Behaviour {
 public:
  static void Describe(Type<倍速按钮>& type);

  // 1, 2, or 3 for the other of the two.
  void SetTimeSpeed(int speed);
};

class 宝箱 final : public Behaviour, public ClickHandler {
 public:
  void OnClick(const PointerEvent&) override;
};

}  // namespace tupsanor
