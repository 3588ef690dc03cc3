// 计分器: shows the score of a tower room.
#pragma once

#include "platform/core/behaviour.h"

namespace tupsanor {

class 计分器 final : public Behaviour {
 public:
  void Set(int num);
};

}  // namespace tupsanor
