/*
 * Keeps a list of running tweens and moves each on by one fixed step per AdvanceTweens, handing
 * its callback the eased progress. Ended and stopped tweens only lose their target; the sweep
 * removes them afterwards, so callbacks may add or stop tweens meanwhile.
 */
#include "platform/animation/tween.h"

#include <list>

#include "platform/core/log.h"
#include "platform/core/time.h"

namespace tupsanor {
namespace {

struct Running {
  Ref<Object> target;  // cleared when the tween is over
  TweenOptions options;
  std::function<void(float)> apply;
  std::int64_t ticks = 0;
};

// In a list, a tween added by a callback does not move the one being advanced.
std::list<Running> tweens;

void Advance(Running& tween) {
  tween.ticks += Time::kTicksPerStep;
  const std::int64_t length = Time::ToTicks(tween.options.seconds);
  // A tween of zero seconds skips the division and ends on its first step.
  if (tween.ticks < length) {
    return tween.apply(Eased(tween.options.ease, float(tween.ticks) / float(length)));
  }
  // Cleared before the callbacks: if one throws, the tween is not advanced again.
  tween.target = nullptr;
  tween.apply(1);
  if (tween.options.done) tween.options.done();
}

void TweenVector(Ref<Object> target, Vec2 from, Vec2 to, TweenOptions options,
                 void (Object::*set)(Vec2)) {
  // Lands exactly on `to`, without rounding. Unclamped, since OutBack passes 1 on its way: at t =
  // 0.5 it gives about 1.088.
  Tween(target, std::move(options),
        [=](float t) { (*target.*set)(t == 1 ? to : LerpUnclamped(from, to, t)); });
}

}  // namespace

float Eased(Ease ease, float t) {
  constexpr float kOvershoot = 1.70158f;
  switch (ease) {
    case Ease::Smooth:
      return SmoothStep(t);
    case Ease::Linear:
      return t;
    case Ease::In:
      return t * t;
    case Ease::Out:
      return 1 - Eased(Ease::In, 1 - t);
    case Ease::InBack:
      return t * t * (t + kOvershoot * (t - 1));
    case Ease::OutBack:
      return 1 - Eased(Ease::InBack, 1 - t);
    case Ease::Step:
      break;
  }
  // Step holds 0 until the very end.
  return t < 1 ? 0 : 1;
}

void Tween(Ref<Object> target, TweenOptions options, std::function<void(float)> apply) {
  tweens.push_back({target, std::move(options), std::move(apply)});
}

void TweenScale(Ref<Object> target, Vec2 to, TweenOptions options) {
  // The start is read now, not at the first step, so `target` must be valid here.
  TweenVector(target, target->LocalScale(), to, std::move(options), &Object::SetLocalScale);
}

void TweenPosition(Ref<Object> target, Vec2 to, TweenOptions options) {
  TweenVector(target, target->Position(), to, std::move(options), &Object::SetPosition);
}

void TweenLocalPosition(Ref<Object> target, Vec2 to, TweenOptions options) {
  TweenVector(target, target->LocalPosition(), to, std::move(options), &Object::SetLocalPosition);
}

// `done` is not called for a stopped tween.
void StopTweens(Ref<Object> target) {
  for (Running& tween : tweens) {
    if (tween.target == target) tween.target = nullptr;
  }
}

void AdvanceTweens() {
  // Those that a callback adds begin in the next frame.
  auto tween = tweens.begin();
  for (auto left = tweens.size(); left > 0; --left, ++tween) {
    if (tween->target) Guarded(nullptr, "a tween", [&] { Advance(*tween); });
  }
  tweens.remove_if([](const Running& running) { return !running.target; });
}

// Not for use within a tween's callback, as AdvanceTweens is still walking the list.
void ResetTweens() { tweens.clear(); }

}  // namespace tupsanor
