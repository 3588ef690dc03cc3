// 元素反应管理器: applies the element of a hit to its target's aura and sets off the reactions.
#pragma once

#include "battle/aura_bearer.h"
#include "services/singleton.h"

namespace tupsanor {

class 元素反应管理器 final : public SceneSingleton<元素反应管理器> {
 public:
  // The damage of shatter, electro-charge, overload, superconduct and swirl. A character takes a
  // tenth of it.
  static constexpr int 碎冰atk = 400;
  static constexpr int 感电atk = 150;
  static constexpr int 超载atk = 200;
  static constexpr int 超导atk = 200;
  static constexpr int 扩散atk = 100;

  // Who gets the credit for a reaction: the character of the latest call that had one.
  Ref<角色基类> Character;

  // Reads the hit's element, amount, poise damage and attacking character.
  void ElementalReactions(AuraBearer& target, const Hit& hit);
  // An element that arrives without a hit: amount 1, no poise damage, no attacker.
  void ElementalReactions(AuraBearer& target, Element element);
  // Redraws a row of element icons; a null row is skipped.
  static void ElementLogoUpdate(Ref<Object> column, const Elements& elements);

  // The artifact set's reward for a reaction on something other than a character.
  void 教官(const AuraBearer& target) const;
};

}  // namespace tupsanor
