// Tweens: eased changes over real time. They go on while the game is paused and across scene loads,
// and end unfinished only when their object is destroyed or they are stopped.
#pragma once

#include <functional>

#include "platform/animation/ease.h"
#include "platform/core/object.h"

namespace tupsanor {

struct TweenOptions {
  float seconds = 0;
  Ease ease = Ease::Out;
  std::function<void()> done;
};

// Calls `apply` each frame with the eased progress, the last time with exactly 1.
void Tween(Ref<Object> target, TweenOptions options, std::function<void(float)> apply);
void TweenScale(Ref<Object> target, Vec2 to, TweenOptions options);
void TweenPosition(Ref<Object> target, Vec2 to, TweenOptions options);
void TweenLocalPosition(Ref<Object> target, Vec2 to, TweenOptions options);
void StopTweens(Ref<Object> target);

// For the engine's frame.
void AdvanceTweens();
void ResetTweens();

}  // namespace tupsanor
