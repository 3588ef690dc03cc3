// 选择Buff面板: offers three run buffs. Welkoram面板: tells of a level's modifier.
#pragma once

#include "platform/core/behaviour.h"

namespace tupsanor {

class 选择Buff面板 final : public Behaviour {
 public:
  void Show(bool isShow);
};

class Welkoram面板 final : public Behaviour {
 public:
  void Show(bool isShow);
};

}  // namespace tupsanor
