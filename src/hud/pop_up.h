// PopUp: how a number or word that a hit throws up pops, holds and fades out, a step a frame.
#pragma once

#include <cstdint>

#include "platform/core/math.h"

namespace tupsanor {

class Object;
class Visual;

// A burst throws up hundreds of them in one step, so each is played by its owner's Update rather
// than by a routine of its own, and keeps a routine's timing: nothing moves on in the frame it
// began, the pop and the hold go by game time and stand still in a pause, the fade goes by frames.
class PopUp {
 public:
  static constexpr float kPopSeconds = 0.2f;

  // What follows the pop, if there is one.
  struct Ending {
    float holdSeconds = 0;
    int fadeFrames = 0;
  };

  // Sets the object at once to the scale `from`, which it leaves for `to`.
  void Pop(Object& object, Vec2 from, Vec2 to, const Ending& ending);
  void Hold(const Ending& ending);
  bool JustBegun() const;
  // Destroys the object when the fade of `face` is over.
  void Step(Object& object, Visual& face);

 private:
  enum class Phase { Popping, Holding, Fading };

  void Begin(Phase phase, const Ending& ending);
  void HoldFor(float seconds);
  void Fade(Visual& face, int framesLeft);

  Phase phase_ = Phase::Holding;
  Ending ending_;
  std::int64_t begunIn_ = 0;  // the frame
  Vec2 from_, to_;
  float popped_ = 0;          // seconds
  std::int64_t fadesAt_ = 0;  // in game ticks
  int fadeFramesLeft_ = 0;
};

}  // namespace tupsanor
