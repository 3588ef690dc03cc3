// HitBox: what projectiles and area effects share: an owner, a blow, and the way that blow reaches
// monsters, characters, shields and obstacles.
#pragma once

#include <string_view>

#include "battle/hurt.h"
#include "platform/core/behaviour.h"

namespace tupsanor {

class AuraBearer;

class HitBox : public Behaviour {
 public:
  static void Describe(Type<HitBox>& type);

  // From the template. A launcher may change them after the launch; only canHurtAir is the
  // template's again at the next use.
  Element element = Element::物理;
  float elementAmount = 1;
  float poiseDamage = 1;
  bool canHurtAir = false;

  Ref<角色基类> character;
  Ref<魔物基类> akuma;
  // A character's hurts monsters, shields and obstacles; a monster's, characters; nobody's, all.
  ObjType masterTpye = ObjType::Null;
  float atk = 0;
  HurtTypes hurtTypes;
  Names buffs;

  void Wake() override;
  void OnEnable() override;
  bool Senses(std::string_view tag) const override;

 protected:
  // Each time it comes out of the pool, before it is launched.
  virtual void OnHandOut() {}
  // Whether it freezes or melts the water that it touches.
  virtual bool ActsOnWater() const { return true; }

  // The unit behind a collider, when this side hurts its kind.
  AuraBearer* TargetOf(const Collider& other) const;
  bool ReachesAir() const;
  Hit Blow(float value) const;
  // Shields and obstacles take the raw value, after the reactions.
  void StrikeShield(盾牌基类& shield) const;
  void StrikeBarrier(障碍物基类& barrier) const;
  // Freezes or melts the water ice behind a collider, on the rows that `Covers` accepts.
  void TouchIce(const Collider& other) const;
  virtual bool Covers(int row) const = 0;
  void DropEnergy(float value) const;

 private:
  bool templateHurtsAir_ = false;
  Vec2 templateScale_;
};

}  // namespace tupsanor
