// The two clocks. A frame is always 1/60 s of real time; the time scale stretches game time only.
#pragma once

#include <cstdint>

namespace tupsanor {

// As a duration: never ends.
inline constexpr float kForever = 2147483648.f;

class Time {
 public:
  static constexpr float kStep = 1.f / 60;

  // Game seconds in this frame; within a fixed step, use kStep.
  static float Delta() { return delta_; }
  static float RealDelta() { return kStep; }
  static float Now() { return static_cast<float>(double(ticks_) / kTicksPerSecond); }
  static float RealNow() { return static_cast<float>(double(frame_) / 60); }
  static std::int64_t Frame() { return frame_; }

  // A new scale takes effect with the next frame.
  static float Scale() { return scale_; }
  static void SetScale(float scale) { scale_ = scale > 0 ? scale : 0; }

  // Waits are counted in whole ticks, so that 0.1 s is exactly six frames and nothing drifts.
  static constexpr std::int64_t kTicksPerSecond = 60'000;
  static constexpr std::int64_t kTicksPerStep = kTicksPerSecond / 60;
  static std::int64_t Ticks() { return ticks_; }
  static std::int64_t RealTicks() { return frame_ * kTicksPerStep; }
  static std::int64_t ToTicks(float seconds);

  // Begins a frame and returns how many fixed steps it holds.
  static int Advance();
  static void Reset();

 private:
  static inline std::int64_t frame_ = 0;
  static inline std::int64_t ticks_ = 0;
  static inline float delta_ = 0;
  static inline float scale_ = 1;
};

}  // namespace tupsanor
