/*
 * Registers the small slime types, and makes the wind slime fly when it is set up.
 */
#include "monsters/slimes/small_slimes.h"

namespace tupsanor {

REGISTER_TYPE(史莱姆基类, Slime);
REGISTER_TYPE(冰史莱姆, 史莱姆基类);
REGISTER_TYPE(水史莱姆, 史莱姆基类);
REGISTER_TYPE(火史莱姆, 史莱姆基类);
REGISTER_TYPE(雷史莱姆, 史莱姆基类);
REGISTER_TYPE(风史莱姆, 史莱姆基类);

void 风史莱姆::OnInit_() {
  repulseResistanceProportion = 2;
  isFlying = true;
}

}  // namespace tupsanor
