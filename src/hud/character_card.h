// 角色卡片: the card of a character.
#pragma once

#include "platform/core/behaviour.h"

namespace tupsanor {

struct CharInfoItem;

class 角色卡片 final : public Behaviour {
 public:
  const CharInfoItem* charInfoItem = nullptr;
  float CDTimer = 0;
};

}  // namespace tupsanor
