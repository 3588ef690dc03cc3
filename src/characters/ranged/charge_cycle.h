// ChargeCycle: the rhythm of a charged bow. One attack tick starts the charge, and a later one that
// finds it complete releases it. 蓄力弓角色基类 is such a bow that is defined by values alone.
#pragma once

#include "characters/ranged/shooter.h"

namespace tupsanor {

class ChargeCycle : public Shooter {
 public:
  enum class Phase { Idle, Charging, Charged, Releasing };

  static void Describe(Type<ChargeCycle>& type);

  Phase ChargeState = Phase::Idle;

 protected:
  // Gives the seconds that the charge takes.
  virtual float BeginCharge() = 0;
  virtual void OnCharged() = 0;
  // Ends in CancelCharge, or goes back to Charged when there is nothing to shoot at.
  virtual void ReleaseCharge() = 0;

  // The nearest monster and obstacle ahead in its row, at any height.
  std::optional<Target> FindMark(bool flyFirst) const;
  Ref<子弹基类> ShootArrow(const Template* arrow, float atk, Vec2 from, const Aim& aim);
  // It shines until the charge is cancelled.
  void ShowLight(const Template* light, Vec2 pos, Ref<Object> holder);
  void CancelCharge();

 private:
  std::optional<Target> CheckAttack() final { return Target{}; }
  void Attack(const Target& target) final;
  void OnDead() final { CancelCharge(); }
  Routine Charge();
  int PhaseNumber() const { return static_cast<int>(ChargeState); }

  RoutineHandle charge_;
  Ref<效果物体基类> light_;
  Ref<Object> lightHolder_;
};

// It has neither skill nor burst.
class 蓄力弓角色基类 : public ChargeCycle {
 protected:
  virtual float 普通攻击蓄力时间() const = 0;
  virtual float 普通攻击伤害() const = 0;
  // The sound of the charge, at normal and at double speed.
  virtual const AudioClip* 蓄力音效() const = 0;
  virtual const AudioClip* 蓄力音效2倍速() const = 0;
  virtual Vec2 BulletOffPos() const = 0;
  virtual Vec2 LightOffPos() const = 0;
  virtual const Template* ChargeLight() const = 0;
  virtual const Template* Arrow() const = 0;
  virtual bool FlyFirst() const = 0;

 private:
  float BeginCharge() final;
  void OnCharged() final { ShowLight(ChargeLight(), Position() + LightOffPos(), object()); }
  void ReleaseCharge() final { Run(Shoot()); }
  Routine Shoot();
};

}  // namespace tupsanor
