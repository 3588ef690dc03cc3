// Timer: the level's clock, which counts game time up or down.
#pragma once

#include <string>

#include "platform/assets/binding.h"
#include "platform/core/behaviour.h"

namespace tupsanor {

class Text;

// Whole minutes and seconds, as in "02:05".
std::string ClockText(float time);

class Timer final : public Behaviour {
 public:
  static void Describe(Type<Timer>& type);

  Ref<Text> timerText;
  float countdownDuration = 60;
  BindableEvent<> OnCountdownEnd;
  float startTime = 0;  // of a countdown: when it ends
  bool isRunning = false;
  bool isCountdown = false;
  float currentTime = 0;  // the seconds shown

  void ResetTimer(bool countdown);
  void SwitchToCountdown(bool isCountdownMode) { ResetTimer(isCountdownMode); }
  void SetCountdownDuration(float duration) { countdownDuration = std::max(duration, 0.f); }
  void PauseTimer() { isRunning = false; }
  // The time shown jumps by the span of the pause.
  void ResumeTimer() { isRunning = true; }
  void UpdateTimerDisplay();

  void Update() override;
};

}  // namespace tupsanor
