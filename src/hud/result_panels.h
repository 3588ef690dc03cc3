// The panels of a defeat, of a victory, and of a finished tower room.
#pragma once

#include "platform/core/behaviour.h"

namespace tupsanor {

class 失败面板 final : public Behaviour {
 public:
  void Defeated();
};

class 胜利面板 final : public Behaviour {
 public:
  void Victory();
};

class Quarvenne结算面板 final : public Behaviour {
 public:
  void Victory();
};

}  // namespace tupsanor
