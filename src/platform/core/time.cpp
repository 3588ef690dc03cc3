/*
 * Moves both clocks on by one frame and turns seconds into ticks.
 */
#include "platform/core/time.h"

#include <algorithm>
#include <cmath>

namespace tupsanor {

std::int64_t Time::ToTicks(float seconds) {
  return seconds > 0 ? std::llround(double{std::min(seconds, kForever)} * kTicksPerSecond) : 0;
}

int Time::Advance() {
  // At scale 0.5 a frame adds 500 ticks, so every second frame holds a fixed step; at 2 each holds
  // two.
  const std::int64_t stepsBefore = ticks_ / kTicksPerStep;
  ++frame_;
  ticks_ += std::llround(double{scale_} * kTicksPerStep);
  delta_ = scale_ * kStep;
  return static_cast<int>(ticks_ / kTicksPerStep - stepsBefore);
}

void Time::Reset() {
  frame_ = ticks_ = 0;
  delta_ = 0;
  scale_ = 1;
}

}  // namespace tupsanor
