/*
 * Shows a clock that is worked out anew in each running frame from Time::Now() and a stored
 * moment, so frame times do not add up to an error; a countdown that reaches zero stops, wins a
 * tower fight still going on and then tells its listeners.
 */
#include "hud/timer.h"

#include "battle/level_manager.h"
#include "platform/platform.h"
#include "platform/ui/text.h"

namespace tupsanor {

std::string ClockText(float time) {
  const int seconds = ToInt(time);
  return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

REGISTER_TYPE(Timer, Behaviour);

void Timer::Describe(Type<Timer>& type) {
  type.Field("timerText", &Timer::timerText)
      .Field("countdownDuration", &Timer::countdownDuration)
      .Field("OnCountdownEnd", &Timer::OnCountdownEnd)
      .Watch("currentTime", &Timer::currentTime);
}

void Timer::ResetTimer(bool countdown) {
  isCountdown = countdown;
  isRunning = true;
  currentTime = countdown ? countdownDuration : 0;
  // At time 100, a countdown of 60 stores 160, its end; counting up adds 0 and stores the start.
  startTime = Time::Now() + currentTime;
  UpdateTimerDisplay();
}

void Timer::UpdateTimerDisplay() { timerText->SetText(ClockText(currentTime)); }

void Timer::Update() {
  if (!isRunning) return;
  currentTime = isCountdown ? std::max(startTime - Time::Now(), 0.f) : Time::Now() - startTime;
  UpdateTimerDisplay();
  if (!isCountdown || currentTime > 0) return;

  // Stopped before the listeners run, so that one of them can call ResetTimer and have the clock
  // keep going.
  isRunning = false;
  const Ref<LevelManager> level = LevelManager::Instance();
  if (level->InTower() && LevelManager::Fighting()) level->SetCurrLVState(LevelState::Victory);
  OnCountdownEnd.Raise();
}

}  // namespace tupsanor
