// 队伍配置面板: where the player picks the cards for a fight.
#pragma once

#include <vector>

#include "platform/core/behaviour.h"

namespace tupsanor {

class 队伍配置面板 final : public Behaviour {
 public:
  bool isMoving = false;

  void UpdateCards();
  void Show(bool isShow);
  void ChooseCardsByLevel(const std::vector<int>& cards);
};

}  // namespace tupsanor
