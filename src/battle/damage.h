// 伤害计算器: the two damage formulas.
#pragma once

#include "battle/hurt.h"
#include "services/singleton.h"

namespace tupsanor {

// Both read the target's aura, so they come before the reactions. They return the record with the
// unrounded damage, and add the tags of a critical hit, melt or vaporize to it and to `hurt`.
class 伤害计算器 final : public SceneSingleton<伤害计算器> {
 public:
  // May lower the monster's resistances for a while, and may deal it one extra hit.
  static Hurt HurtAkuma(Hurt& hurt);
  static Hurt HurtChara(Hurt& hurt);
};

}  // namespace tupsanor
