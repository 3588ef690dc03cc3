// The wind field, which the card Hobrask and the god Ylmergo both raise.
#pragma once

#include "platform/core/behaviour.h"

namespace tupsanor {

class 角色基类;

// Strikes every monster, on the ground or in the air. The god's has no owner.
void CastWindField(float damage, Ref<角色基类> owner);

// Strengthens everyone's wind, and each element that the monsters carry.
void GiveWindFieldBuff(Vec2 from);

}  // namespace tupsanor
