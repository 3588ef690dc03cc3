/*
 * Holds the steps that projectiles and area effects have in common: restoring template values on
 * reuse, choosing sides by collider tag, and building the Hit. Subclasses call TargetOf to find a
 * victim, then Blow or one of the Strike methods to hurt it, and supply Covers to say which rows
 * they reach.
 */
#include "hitboxes/hit_box.h"

#include "battle/grid.h"
#include "battle/obstacle.h"
#include "battle/reactions.h"
#include "battle/water_ice.h"
#include "characters/character.h"
#include "hitboxes/pickups.h"
#include "monsters/monster.h"
#include "monsters/shield.h"
#include "platform/platform.h"

namespace tupsanor {

REGISTER_TYPE(HitBox, Behaviour);

void HitBox::Describe(Type<HitBox>& type) {
  type.Field("element", &HitBox::element)
      .Field("elementAmount", &HitBox::elementAmount)
      .Field("poiseDamage", &HitBox::poiseDamage)
      .Field("canHurtAir", &HitBox::canHurtAir)
      .Watch("atk", &HitBox::atk);
}

void HitBox::Wake() {
  templateHurtsAir_ = canHurtAir;
  templateScale_ = object()->LocalScale();
}

// OnHandOut has to follow the restoring lines, or a subclass that sets canHurtAir there, such as
// FallingShot, would lose it.
void HitBox::OnEnable() {
  canHurtAir = templateHurtsAir_;
  object()->SetLocalScale(templateScale_);
  OnHandOut();
}

bool HitBox::Senses(std::string_view tag) const {
  // Ice depends on the element alone, not on the owner's side.
  if (tag == "Ice") return ActsOnWater() && (element == Element::冰 || element == Element::火);
  const bool neutral = masterTpye == ObjType::Null;
  if (tag == "Char") return neutral || masterTpye == ObjType::Akuma;
  const bool enemy = tag == "Akuma" || tag == "AkumaShield" || tag == "Barrier";
  return enemy && (neutral || masterTpye == ObjType::Character);
}

AuraBearer* HitBox::TargetOf(const Collider& other) const {
  return Senses(other.Tag()) ? PeekByClass<AuraBearer>(*other.RawObject()) : nullptr;
}

// An owner whose height is not 0 reaches flyers even when the template cannot.
bool HitBox::ReachesAir() const { return canHurtAir || (character && character->height != 0); }

Hit HitBox::Blow(float value) const {
  return {.value = value,
          .element = element,
          .elementAmount = elementAmount,
          .poiseDamage = poiseDamage,
          .hurtTypes = hurtTypes,
          .character = character,
          .akuma = akuma,
          .buffs = buffs};
}

void HitBox::StrikeShield(盾牌基类& shield) const {
  const Hit hit = Blow(atk);
  元素反应管理器::Instance()->ElementalReactions(shield, hit);
  // The blow goes to the shield's bearer, which handles the damage, whereas an obstacle takes its
  // own.
  shield.akuma->OnHurtShield(hit);
}

void HitBox::StrikeBarrier(障碍物基类& barrier) const {
  const Hit hit = Blow(atk);
  元素反应管理器::Instance()->ElementalReactions(barrier, hit);
  barrier.Hurt(hit);
}

void HitBox::TouchIce(const Collider& other) const {
  // Callers pass on whatever collider they touched, so the tag is checked again here.
  if (other.Tag() != "Ice" || !ActsOnWater()) return;
  const Ref<水面结冰> ice = other.Get<水面结冰>();
  if (!ice || !ice->grid || !Covers(ice->grid->Row())) return;
  if (element == Element::冰) ice->Show();
  if (element == Element::火) ice->Hide();
}

void HitBox::DropEnergy(float value) const { DropEnergyOrb(Position(), value, character); }

}  // namespace tupsanor
