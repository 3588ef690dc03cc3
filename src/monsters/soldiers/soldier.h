// Kastrovel基类: the root of the soldier faction, which is weak against physical damage.
// ArmouredSoldier: one in armour of an element, who is paralysed when that breaks.
#pragma once

#include "monsters/monster.h"

namespace tupsanor {

class Kastrovel基类 : public 魔物基类 {
 protected:
  Vec2 OffsetPos() const override { return {0, 0.4f}; }
  const AudioClip* AttackAudioClip() const override;
  void OnInit() override;
  virtual void OnInit_() {}

  // Heard one time in five.
  static void Taunt(const AudioClip* clip);
};

class ArmouredSoldier : public Kastrovel基类 {
 public:
  static void Describe(Type<ArmouredSoldier>& type);

  Ref<Object> armour;  // its picture
  bool canParalyze = false;

 protected:
  void RaiseArmor(Element element);
  // Takes back what came with the armour.
  virtual void OnParalyzed() {}
  virtual void RecoverFromParalyze() { SetCurrState(AkumaState::Walk); }

 private:
  void OnArmorValueChange() override;
  void Paralyze();
};

}  // namespace tupsanor
