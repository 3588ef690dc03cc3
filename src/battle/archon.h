// Archon: the base of the ally that a god card puts beside the stone.
#pragma once

#include "platform/core/behaviour.h"

namespace tupsanor {

struct ArchonInfoItem;

class Archon : public Behaviour {
 public:
  // Once, as the fight starts.
  virtual void Init(const ArchonInfoItem* archonInfoItem) = 0;
};

}  // namespace tupsanor
