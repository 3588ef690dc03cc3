/*
 * Plays a scale change, a hold and a fade as a small state machine that moves on when the owner
 * calls Step. Pop enters at the first phase and Hold at the second; both end with the object
 * destroyed.
 */
#include "hud/pop_up.h"

#include "platform/platform.h"

namespace tupsanor {

void PopUp::Pop(Object& object, Vec2 from, Vec2 to, const Ending& ending) {
  Begin(Phase::Popping, ending);
  from_ = from;
  to_ = to;
  object.SetLocalScale(from);
}

void PopUp::Hold(const Ending& ending) {
  Begin(Phase::Holding, ending);
  HoldFor(ending.holdSeconds);
}

bool PopUp::JustBegun() const { return Time::Frame() == begunIn_; }

void PopUp::Step(Object& object, Visual& face) {
  if (JustBegun()) return;
  switch (phase_) {
    case Phase::Popping:
      popped_ += Time::Delta();
      if (popped_ < kPopSeconds)
        return object.SetLocalScale(Lerp(from_, to_, popped_ / kPopSeconds));
      // Frame times seldom add up to exactly kPopSeconds, so the final scale is set outright.
      object.SetLocalScale(to_);
      return HoldFor(ending_.holdSeconds);
    case Phase::Holding:
      if (Time::Ticks() >= fadesAt_) Fade(face, ending_.fadeFrames);
      return;
    case Phase::Fading:
      // With fadeFrames at 4, the alpha goes 1, 0.75, 0.5, 0.25 in successive steps, and the step
      // after that destroys the object.
      return fadeFramesLeft_ > 1 ? Fade(face, fadeFramesLeft_ - 1) : object.Destroy();
  }
}

void PopUp::Begin(Phase phase, const Ending& ending) {
  phase_ = phase;
  ending_ = ending;
  begunIn_ = Time::Frame();
}

void PopUp::HoldFor(float seconds) {
  phase_ = Phase::Holding;
  // The step that ends the pop only sets this deadline, so even a hold of 0 seconds starts its
  // fade a step later.
  fadesAt_ = Time::Ticks() + Time::ToTicks(seconds);
}

void PopUp::Fade(Visual& face, int framesLeft) {
  phase_ = Phase::Fading;
  fadeFramesLeft_ = framesLeft;
  face.SetAlpha(float(framesLeft) / float(ending_.fadeFrames));
}

}  // namespace tupsanor
