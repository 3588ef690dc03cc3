// 选择Buff面板: offers three run buffs.
#pragma once

#include "platform/core/behaviour.h"

namespace tupsanor {

class 选择Buff面板 final : public Behaviour {
 public:
  void Show(bool isShow);
};

}  // namespace tupsanor
