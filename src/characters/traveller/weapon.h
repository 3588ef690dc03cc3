// 武器: the traveller's weapon, with the stats and the passive of whichever the player has chosen.
#pragma once

#include "battle/element.h"
#include "platform/core/behaviour.h"

namespace tupsanor {

class 旅行者;

class 武器 final : public Behaviour {
 public:
  static void Describe(Type<武器>& type);
  // Whether the player has chosen that weapon.
  static bool Is(std::string_view name);

  Ref<旅行者> travller;
  float AtkUpofWibbold = 0;   // 0, 0.1, 0.2 or 0.3
  int CounterofOrbundel = 0;  // 0 after a normal attack, 1 after a skill
  int CounterofHelvasko = 0;  // normal attacks since the last area blow

  // Adds the chosen weapon's stats in place of the last one's.
  void SetBonus();
  void OnNormalAttack();
  void OnSKL_E();
  void OnHurt();
  // Starts that weapon's shield, if it is the chosen one; for the beginning of the fight.
  void Kelmorv();

 private:
  void HandleWibbold();
  void ReduceAtkUpofWibbold() { AtkUpofWibbold = 0; }
  void HandleOrbundel();
  void HandleHelvasko();
  void Bat();
  void KelmorvBuff();
  void StrikeAround(float damage, HurtTypes hurtTypes);
};

}  // namespace tupsanor
