// Dezmolt基类: the trick flowers, which hop forward under the ground a cell at a time. They regain
// their armour with every hop, and are stunned and harmless while it is broken.
#pragma once

#include "monsters/monster.h"

namespace tupsanor {

class Dezmolt基类 : public 魔物基类 {
 public:
  static void Describe(Type<Dezmolt基类>& type);

  Ref<Object> armour;  // its picture

 protected:
  Vec2 OffsetPos() const override { return {0, 0.17f}; }
  const AudioClip* AttackAudioClip() const override;
  void OnInit() override;
  void OnArmorValueChange() override;
  Routine DoRepulsed(float, float, Ref<角色基类>) override { co_return; }

  virtual const Template* Ball() const = 0;
  virtual int BallAtk() const = 0;
  virtual Vec2 CreateArrowOffsetPos() const = 0;
  // Only the first ball after taking aim goes for the target's cell.
  void ShootBall();

 private:
  void Move();
  void StartShootAnimation();

  Ref<网格> targetGrid_;
};

// The frost flower spits a stream of ice.
class 冰霜Dezmolt final : public Dezmolt基类 {
 public:
  static void Describe(Type<冰霜Dezmolt>& type);
  int 冰弹伤害 = 0;

 private:
  Element Element_A() const override { return Element::冰; }
  const Template* Ball() const override;
  int BallAtk() const override { return 冰弹伤害; }
  Vec2 CreateArrowOffsetPos() const override { return {-0.2f, 0.3f}; }
  Routine Shoot();
};

}  // namespace tupsanor
