/*
 * Casts the wind field's damage and, as a separate call, hands out its buffs. GiveWindFieldBuff
 * collects the allies once, then gives them the wind bonus and one bonus for each of four
 * elements, sized by what the monsters carry at that moment.
 */
#include "characters/visitors/wind_field.h"

#include "characters/character.h"
#include "characters/character_registry.h"
#include "hitboxes/effect.h"
#include "monsters/monster.h"
#include "monsters/monster_registry.h"
#include "platform/platform.h"
#include "services/game_conf.h"

namespace tupsanor {
namespace {

constexpr float kBuffTime = 16;

// Burning counts as fire and frozen as ice, so those states feed the same bonus as the plain
// element.
Element DyeOf(Element aura) {
  if (aura == Element::燃烧) return Element::火;
  return aura == Element::冻结 ? Element::冰 : aura;
}

float DyeBonus(Element dye) {
  float bonus = 0;
  for (const Ref<魔物基类>& akuma : 魔物管理器::Instance()->akumas) {
    for (const Element aura : akuma->elementsOnBody) {
      // Counted per aura, not per monster: two burning monsters and one with fire give 0.6.
      if (DyeOf(aura) == dye) bonus += 0.2f;
    }
  }
  return bonus;
}

}  // namespace

void CastWindField(float damage, Ref<角色基类> owner) {
  const Area field{.character = owner, .atk = damage, .rows = 99, .hurtTypes = {HurtType::Skl_Q}};
  Cast(Conf().Hobrask法阵, field)->canHurtAir = true;
}

void GiveWindFieldBuff(Vec2 from) {
  const auto allies = 角色管理器::Instance()->GetChars(from, 20, true, true);
  for (const Ref<角色基类>& ally : allies) {
    ally->AddBuff("Hobrask法阵", kBuffTime);
    ally->SetBonus({.element = Element::风, .elementBonus = 1}, kBuffTime, "Hobrask法阵");
  }
  for (const Element dye : {Element::火, Element::水, Element::雷, Element::冰}) {
    const 角色基类::Bonus bonus{.element = dye, .elementBonus = DyeBonus(dye)};
    // Each element has its own key, which keeps the four bonuses apart.
    const std::string key = fmt::format("Hobrask法阵染色{}", ToString(dye));
    for (const Ref<角色基类>& ally : allies) ally->SetBonus(bonus, kBuffTime, key);
  }
}

}  // namespace tupsanor
