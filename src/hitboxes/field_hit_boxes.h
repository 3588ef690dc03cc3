// The hit boxes of reactions and run buffs whose launchers set a field on them: 超载特效, the blast
// of an overload, and 冲击波特效, the shock wave that money buys.
#pragma once

#include "hitboxes/effect.h"

namespace tupsanor {

class 超载特效 final : public 效果物体基类 {
 public:
  Ref<角色基类> chara;  // whose reaction it is

 private:
  void OnHandOut() override { canHurtAir = true; }
  float OnHurtAkuma(float hurtValue, 魔物基类& target) override;
};

class 冲击波特效 final : public 效果物体基类 {
 public:
  float percent = 0;  // the share of a monster's full health that it takes

 private:
  float OnHurtAkuma(float hurtValue, 魔物基类& target) override;
};

}  // namespace tupsanor
