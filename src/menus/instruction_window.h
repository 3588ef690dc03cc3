// InstructionWindow: the tutorial pages that the player has unlocked.
#pragma once

#include "services/windows/window_base.h"

namespace tupsanor {

class InstructionWindow final : public WindowBase {};

}  // namespace tupsanor
