// 挥砍范围: the box, on a child of a melee unit, in which that unit looks for something to slash.
#pragma once

#include <vector>

#include "platform/core/behaviour.h"

namespace tupsanor {

class 挥砍范围 final : public Behaviour {
 public:
  // Whether a monster, a monster's shield or an obstacle is in reach. `fly` reaches what flies,
  // and then no shield or obstacle on the ground.
  bool CheckAkumaOrShield(bool fly, bool isSameLine) const;
  // Whether a monster of the owner's row is charging through the box.
  bool CheckHighSpeedAkuma() const;

 private:
  std::vector<Ref<Collider>> Touching() const;
  int OwnerRow() const;
};

}  // namespace tupsanor
