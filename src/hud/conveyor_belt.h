// 传送带: the belt that deals the cards of a conveyor level.
#pragma once

#include "platform/core/behaviour.h"

namespace tupsanor {

class 传送带 final : public Behaviour {
 public:
  void Show(bool isShow);
};

}  // namespace tupsanor
