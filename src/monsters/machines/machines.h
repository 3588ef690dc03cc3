// 古代机兵基类: the old machines, armoured walkers that enough hits on a weak point will stall.
// 古代机兵 is the guard with the windmill arms, 古代重甲 the heavy one with the laser.
#pragma once

#include "monsters/monster.h"

namespace tupsanor {

class 古代机兵基类 : public 魔物基类 {
 protected:
  Vec2 OffsetPos() const override { return {0, 0.2f}; }
  const AudioClip* AttackAudioClip() const override;
  Element Element_A() const override { return Element::物理; }

  // Sets how little it minds pushes, frost and physical blows.
  void Harden(float repulseProportion);
  // Not every hit on a weak point tells.
  static bool Tells() { return Chance(61); }
};

class 古代机兵 final : public 古代机兵基类 {
 public:
  static void Describe(Type<古代机兵>& type);

  Ref<Object> weakness;
  int 大风车伤害 = 0;  // damage of one swing of the windmill
  bool canBreakEye = false;
  bool windmilling = false;

  Ref<Object> WeakPoint() const override;
  void Hurt(const Hit& hit) override;
  int WeaknessCounter() const { return counter_; }
  void SetWeaknessCounter(int value);

 private:
  void OnInit() override;
  void ResetCounter() { counter_ = std::max(counter_ - 1, 0); }
  void Paralyze();
  void Recover();
  void ResetProtection() { canBreakEye = true; }
  Routine Windmill();
  void WindWillAtk();
  void WindwillCancel();

  int counter_ = 0;
};

class 古代重甲 final : public 古代机兵基类 {
 public:
  static void Describe(Type<古代重甲>& type);

  Ref<Object> EyeWeakness;
  int 导弹伤害 = 0;  // damage of a missile
  int 激光伤害 = 0;  // and of the laser
  // The laser clips open and close the weak points.
  bool canBreakEye = false;
  bool canBreakFoot = false;
  bool canWalk = true;

  Ref<Object> WeakPoint() const override { return EyeWeakness; }
  void Hurt(const Hit& hit) override;
  void SetEyeCounter(int value);
  void SetFootCounter(int value);

 private:
  Vec2 OffsetPos() const override { return {0, 0.1f}; }
  void OnInit() override;
  void CheckSkl();
  void StartShootLaserAnimation();
  void ShootLaser();
  void Shoot();
  void ResetEyeCounter(int open);
  void ResetFootCounter(int open);
  void Recover_Foot();
  void Recover();

  int eyeCounter_ = 0;
  int footCounter_ = 0;
};

}  // namespace tupsanor
