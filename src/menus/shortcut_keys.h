// ShortCutKeyManager: the keys that work throughout the game.
#pragma once

#include "services/singleton.h"

namespace tupsanor {

class ShortCutKeyManager final : public Singleton<ShortCutKeyManager> {
 public:
  static constexpr int kToggleSpeed = 3;

  // 1, 2 or kToggleSpeed; only during a fight.
  static void ChangeTimeSpeed(int speed);
};

}  // namespace tupsanor
