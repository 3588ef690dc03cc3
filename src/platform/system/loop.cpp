/*
 * Paces the engine by a steady clock, and presents once per wake-up however many frames were run.
 */
#include "platform/system/loop.h"

#include <thread>

#include "platform/system/engine.h"
#include "platform/system/window.h"

namespace tupsanor {

int FramePacer::TakeDueFrames(Clock::time_point now) {
  constexpr std::chrono::nanoseconds kFrame(1'000'000'000 / 60);
  if (now < next_) return 0;
  // If now is 40 ms past next_, two whole frames fit, so three are due and next_ moves on 50 ms.
  const auto due = (now - next_) / kFrame + 1;
  if (due > kMostFramesAtOnce) {
    // Drops the backlog, so the lost time is never caught up.
    next_ = now + kFrame;
    return kMostFramesAtOnce;
  }
  next_ += due * kFrame;
  return static_cast<int>(due);
}

void RunInRealTime(Engine& engine, Window& window) {
  FramePacer pacer(FramePacer::Clock::now());
  while (!Engine::QuitAsked()) {
    std::this_thread::sleep_until(pacer.NextFrame());
    window.PumpEvents();
    for (int due = pacer.TakeDueFrames(FramePacer::Clock::now()); due > 0; --due) {
      if (!Engine::QuitAsked()) engine.Frame();
    }
    window.Present();
  }
}

}  // namespace tupsanor
