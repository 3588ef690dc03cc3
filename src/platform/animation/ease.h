// Easing curves, shared by clips and tweens.
#pragma once

#include <string_view>

namespace tupsanor {

enum class Ease { Smooth, Linear, In, Out, OutBack, InBack, Step };
constexpr std::string_view EnumNames(Ease) { return "smooth linear in out back in_back step"; }

// Maps 0 to 0 and 1 to 1.
float Eased(Ease ease, float t);

}  // namespace tupsanor
