// 卡片栏: the bar of the cards that the player fights with.
#pragma once

#include <vector>

#include "platform/core/behaviour.h"

namespace tupsanor {

class 角色卡片;

class 卡片栏 final : public Behaviour {
 public:
  std::vector<Ref<角色卡片>> ChosenCards;

  void InitCard();
  void Show(bool isShow);
  int CalculateTotalTirrakNum() const;
};

}  // namespace tupsanor
