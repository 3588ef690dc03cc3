// 大型史莱姆基类: the six large slimes. Four spit a ball down their row now and then, and the two
// thunder ones shock everything around them.
#pragma once

#include "monsters/slimes/slime.h"

namespace tupsanor {

class 大型史莱姆基类 : public Slime {
 protected:
  Vec2 OffsetPos() const override { return {0, 0.17f}; }
  float HealShare() const override { return 0.1f; }
  void OnInit() override;

  // Seconds until its first special move.
  static float FirstDelay();
};

class SpittingSlime : public 大型史莱姆基类 {
 public:
  static void Describe(Type<SpittingSlime>& type);

  int BallAtk = 0;
  float 射击间隔 = 12;  // seconds between shots
  Ref<网格> targetGrid;

  void StartShootAnimation();
  // The event of the aim clip.
  void ShootBall();

 protected:
  struct Spit {
    const AudioClip* ShootAudioClip_;
    const Template* Ball;
    bool IsParabolic = false;
    Vec2 CreateArrowOffsetPos;
  };
  virtual Spit Spits() const = 0;
  virtual bool CanSpit() const { return true; }
  void StartShooting(float challengePeriod);
};

// Takes no damage while its armour of ice holds.
class 大型冰史莱姆 final : public SpittingSlime {
 public:
  static void Describe(Type<大型冰史莱姆>& type);

  const Sprite* Burn = nullptr;  // in armour
  const Sprite* NotBurn = nullptr;

 private:
  Element Element_A() const override { return Element::冰; }
  Spit Spits() const override;
  void OnInit_() override;
  float OnHurt_(const Hit& hit) override { return ArmorValue() > 0 ? 0 : hit.value; }
  void OnArmorValueChange() override { ShowBody(ArmorValue() > 0 ? Burn : NotBurn); }
};

class 大型水史莱姆 final : public SpittingSlime {
 public:
  static void Describe(Type<大型水史莱姆>& type);

 private:
  Element Element_A() const override { return Element::水; }
  Spit Spits() const override;
  void OnInit_() override { StartShooting(8); }
};

// Shoots only while it burns, and explodes when it dies burning.
class 大型火史莱姆 final : public Flammable<SpittingSlime> {
 public:
  static void Describe(Type<大型火史莱姆>& type);

  int 爆炸伤害 = 0;

 private:
  float FullPyroAmount() const override { return ByMode(8.f, 10.f); }
  Spit Spits() const override;
  bool CanSpit() const override { return PyroAmount() > 0; }
  void OnInit_() override;
  void OnDead(bool isUsual) override;
};

class 大型风史莱姆 final : public SpittingSlime {
 public:
  static void Describe(Type<大型风史莱姆>& type);

 private:
  Element Element_A() const override { return Element::风; }
  Spit Spits() const override;
  void OnInit_() override;
};

class ThunderSlime : public 大型史莱姆基类 {
 public:
  static void Describe(Type<ThunderSlime>& type);

  int 放电伤害 = 0;
  float 放电间隔 = 12;

  virtual void Discharge();

 protected:
  Element Element_A() const override { return Element::雷; }
  void StartDischarging(float challengePeriod);
};

class 大型雷史莱姆 final : public ThunderSlime {
  void OnInit_() override { StartDischarging(8); }
};

// The mutant, whose discharge sets off the large thunder slimes near it.
class 变异雷史莱姆 final : public ThunderSlime {
 public:
  void Discharge() override;

 private:
  void OnInit_() override { StartDischarging(5); }
};

}  // namespace tupsanor
