// Scheduler: runs the delayed calls and resumes the routines that are due.
#pragma once

#include "platform/core/behaviour.h"

namespace tupsanor {

class Scheduler {
 public:
  // Calls first, then routines, each in the order they were scheduled.
  static void RunDue();
  // As each fixed step of the frame begins.
  static void BeginFixedStep();
  static void ResumeAfterFixedStep();
  static void Reset();

 private:
  friend class Behaviour;
  static Task& NewTask(Behaviour& owner, bool isCall);
  static void Sweep();
};

}  // namespace tupsanor
