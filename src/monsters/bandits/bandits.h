// Wuzzarin基类: the bandits. One fights hand to hand; the others (Wuzzarin药剂师基类) lob a flask
// or shoot a bolt at a steady rhythm, and walk on in between.
#pragma once

#include "monsters/shooting.h"

namespace tupsanor {

class Wuzzarin基类 : public 魔物基类 {
 protected:
  Vec2 OffsetPos() const override { return {0, 0.65f}; }
  const AudioClip* AttackAudioClip() const override;
  Element Element_A() const override { return Element::物理; }
  void OnInit() override { ElementDMGRES[Element::物理] = -0.25f; }
};

class 普通Wuzzarin final : public Wuzzarin基类 {};

// Its set-up replaces the faction's, so it lacks their weakness to physical blows.
class Wuzzarin药剂师基类 : public Shooting<Wuzzarin基类> {
 public:
  static void Describe(Type<Wuzzarin药剂师基类>& type) { DescribeShooting(type); }
  Wuzzarin药剂师基类() { createArrowOffsetPos = {-0.5f, 0.2f}; }

 protected:
  float ChargeTime() const override { return 7; }
  virtual int ATK() const = 0;
  virtual const Template* Arrow() const = 0;
  virtual bool ArrowParabolic() const { return true; }

 private:
  float CheckPeriod() const override { return ChargeTime(); }
  void Shoot() override;
  void OnDead(bool /*isUsual*/) override { Recover(); }
  Routine DoRepulsed(float time, float speed, Ref<角色基类> chara) override;
};

// Throws flasks of ice.
class 冰之药剂师 final : public Wuzzarin药剂师基类 {
 public:
  static void Describe(Type<冰之药剂师>& type) { type.Field("伤害", &冰之药剂师::伤害); }
  int 伤害 = 0;

 private:
  int ATK() const override { return 伤害; }
  const Template* Arrow() const override;
};

// Throws flasks of fire.
class 火之药剂师 final : public Wuzzarin药剂师基类 {
 public:
  static void Describe(Type<火之药剂师>& type) {
    type.Field("燃烧瓶伤害", &火之药剂师::燃烧瓶伤害);
  }
  int 燃烧瓶伤害 = 0;

 private:
  int ATK() const override { return 燃烧瓶伤害; }
  const Template* Arrow() const override;
};

// The marksman.
class 神射手 final : public Wuzzarin药剂师基类 {
 public:
  static void Describe(Type<神射手>& type) { type.Field("伤害", &神射手::伤害); }
  int 伤害 = 0;

 private:
  float ChargeTime() const override { return 5; }
  int ATK() const override { return 伤害; }
  const Template* Arrow() const override;
  bool ArrowParabolic() const override { return false; }
};

}  // namespace tupsanor
