// Hit: a blow as it arrives at a unit. Hurt: the record that the damage formulas work on.
#pragma once

#include "battle/element.h"
#include "platform/core/ref.h"
#include "platform/core/strings.h"

namespace tupsanor {

class 角色基类;
class 魔物基类;
class 盾牌基类;
class 障碍物基类;

// `akuma->Hurt({.value = 200, .element = Element::岩, .elementAmount = 1, .poiseDamage = 1})`
struct Hit {
  float value = 0;
  Element element = Element::物理;
  float elementAmount = 0;  // 0 applies no element; most attacks carry 1
  float poiseDamage = 0;
  HurtTypes hurtTypes;
  Ref<角色基类> character;  // the attacker, when it is a character
  Ref<魔物基类> akuma;      // the attacker, when it is a monster
  Names buffs;              // carried by the hit itself
};

// Inside a class with a Hurt method this is `tupsanor::Hurt`.
struct Hurt {
  static Hurt OnAkuma(const Hit& hit, Ref<魔物基类> target) {
    return Between(hit, hit.character, target);
  }
  static Hurt OnChara(const Hit& hit, Ref<角色基类> target) {
    return Between(hit, target, hit.akuma);
  }

  float hurtValue = 0;  // the raw attack going in, the unrounded damage coming out
  Element element = Element::物理;
  float elementAmount = 0;
  float poiseDmg = 0;
  HurtTypes hurtTypes;
  Ref<角色基类> chara;
  Ref<魔物基类> akuma;
  Ref<盾牌基类> shield;
  Ref<障碍物基类> barrier;
  Names buffs;

 private:
  static Hurt Between(const Hit& hit, Ref<角色基类> chara, Ref<魔物基类> akuma) {
    return {.hurtValue = hit.value,
            .element = hit.element,
            .elementAmount = hit.elementAmount,
            .poiseDmg = hit.poiseDamage,
            .hurtTypes = hit.hurtTypes,
            .chara = chara,
            .akuma = akuma,
            .buffs = hit.buffs};
  }
};

}  // namespace tupsanor
