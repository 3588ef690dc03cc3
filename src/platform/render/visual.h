// Visual: the base of what is drawn with a picture and a colour, and so of what clips can key.
#pragma once

#include "platform/core/behaviour.h"

namespace tupsanor {

class Sprite;

class Visual : public Behaviour {
 public:
  static void Describe(Type<Visual>& type);

  const Sprite* sprite = nullptr;
  Color color;

  // Written by an animator: the tint multiplies `color`, the pose moves the picture alone.
  Color clipTint;
  Pose clipPose;

  void SetAlpha(float alpha) { color.a = Clamp01(alpha); }
};

}  // namespace tupsanor
