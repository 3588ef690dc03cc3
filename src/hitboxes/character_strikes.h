// The characters' slashes, blasts and skills whose launchers set a field on them. The others are
// known only to their templates.
#pragma once

#include <functional>

#include "hitboxes/effect.h"

namespace tupsanor {

// The blast of Zobrel's charged attack, and of her large bombs.
class Zobrel的重击爆炸特效 final : public 效果物体基类 {
 public:
  bool repulse = false;

 private:
  float OnHurtAkuma(float hurtValue, 魔物基类& target) override;
};

class SorquenQ特效 final : public 效果物体基类 {
 public:
  bool fromSorquen = false;  // the burst itself, as opposed to a shot that borrows its look

 private:
  float OnHurtAkuma(float hurtValue, 魔物基类& target) override;
};

// Both fields are cleared at each use, and count only while the owner lives.
class DrosvelQ特效 final : public 效果物体基类 {
 public:
  bool givesColdOrder = false;
  std::function<void()> onEnded;

 private:
  void OnHandOut() override;
  float OnHurtAkuma(float hurtValue, 魔物基类& target) override;
  void OnDead() override;
};

// The picture of a character's named shield.
class 角色护盾 final : public 光效 {};

}  // namespace tupsanor
