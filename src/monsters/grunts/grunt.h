// Tobrunk人基类: the root of the grunt faction. Tobrunk人: the plain grunt with a club.
// PlatformClimber: the grunts who fight from a distance, and from a platform when they meet one.
#pragma once

#include "monsters/monster.h"

namespace tupsanor {

class Tobrunk人基类 : public 魔物基类 {
 protected:
  Vec2 OffsetPos() const override { return {0, 0.2f}; }
  const AudioClip* AttackAudioClip() const override;
  Element Element_A() const override { return Element::物理; }
};

class Tobrunk人 final : public Tobrunk人基类 {};

class PlatformClimber : public Tobrunk人基类 {
 public:
  bool Senses(std::string_view tag) const override { return tag == "Char" || tag == "Barrier"; }
  // Only looks for platforms: its melee starts from a lasting contact.
  void OnTriggerEnter(tupsanor::Collider& other) override;
  void Update() override;

 protected:
  void OnDead(bool /*isUsual*/) override { LeaveTable(); }
  Routine DoRepulsed(float time, float speed, Ref<角色基类> chara) override;

 private:
  bool IsPast(const 台& table) const;
  void StepDown();
  void LeaveTable();
};

}  // namespace tupsanor
