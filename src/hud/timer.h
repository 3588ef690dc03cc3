// Timer: the level's clock.
#pragma once

#include "platform/core/behaviour.h"

namespace tupsanor {

class Timer final : public Behaviour {
 public:
  void PauseTimer();
};

}  // namespace tupsanor
