// The run buffs that the player is told about: their names, where they come from, and their texts.
#pragma once

#include <span>
#include <string_view>

namespace tupsanor {

// The cold of every snow level, and the storm of the peak that doubles it.
inline constexpr std::string_view kBlizzard = "Vortask暴风雪";
inline constexpr std::string_view kPeakStorm = "Hamzukel之顶暴风雪";

struct RunBuff {
  std::string_view name;
  std::string_view text;
};

struct ChallengeModifier {
  std::string_view level;
  RunBuff buff;
};

// Those that the tower offers, which alone are kept from one room to the next.
std::span<const RunBuff> ChosenBuffs();
// Null for any other name.
const RunBuff* FindChosenBuff(std::string_view name);

// The blessing of a tower floor, counted from 1; null for a floor that does not exist.
const RunBuff* BlessingOf(int floor);

std::span<const ChallengeModifier> ChallengeModifiers();

}  // namespace tupsanor
