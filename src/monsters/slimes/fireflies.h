// Mabrezzo基类: the fireflies, which drift down their row and shoot without stopping.
#pragma once

#include "monsters/monster.h"

namespace tupsanor {

class Mabrezzo基类 : public 魔物基类 {
 public:
  static void Describe(Type<Mabrezzo基类>& type);

  float 射击间隔 = 5;  // seconds between shots
  const Template* Ball = nullptr;
  int BallAtk = 0;
  Vec2 CreateArrowOffsetPos;

  void ShootBall();

 protected:
  Vec2 OffsetPos() const override { return {}; }
  const AudioClip* AttackAudioClip() const override;
  void OnInit() override;
};

// A second base for the monster that keeps ice fireflies around it.
class MabrezzoMother {
 public:
  // One of them has died.
  virtual void InvokeCreateCryoMabrezzo() = 0;

 protected:
  ~MabrezzoMother() = default;
};

class 冰Mabrezzo final : public Mabrezzo基类 {
 public:
  Ref<魔物基类> mother;  // the MabrezzoMother that summoned it, if one did

 private:
  Element Element_A() const override { return Element::冰; }
  void OnDead(bool isUsual) override;
};

class 水Mabrezzo final : public Mabrezzo基类 {
  Element Element_A() const override { return Element::水; }
};

}  // namespace tupsanor
