// The real-time loop: sixty frames a second, whatever the display's rate.
#pragma once

#include <chrono>

namespace tupsanor {

class Engine;
class Window;

class FramePacer {
 public:
  using Clock = std::chrono::steady_clock;
  // A machine that falls further behind than this slows the game down.
  static constexpr int kMostFramesAtOnce = 4;

  explicit FramePacer(Clock::time_point start) : next_(start) {}

  // How many frames to run now.
  int TakeDueFrames(Clock::time_point now);
  Clock::time_point NextFrame() const { return next_; }

 private:
  Clock::time_point next_;
};

// Returns when the game or the player has asked to quit.
void RunInRealTime(Engine& engine, Window& window);

}  // namespace tupsanor
