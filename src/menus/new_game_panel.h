// 角色选择面板: where a new player chooses a twin and a name.
#pragma once

#include "platform/core/behaviour.h"

namespace tupsanor {

class 角色选择面板 final : public Behaviour {
 public:
  void Show(bool isShow);
};

}  // namespace tupsanor
