/*
 * Runs a shield as a body of its own, with hit points, an aura and a bar, in front of the monster
 * that carries it. Init raises it, and may do so again after a break, because Inactive hides the
 * shield and its bar instead of destroying them. Changes of its hit points after that go through
 * SetHp, which puts it away at 0 or below. Freezing and electro-charge act on the shield's own
 * aura but reach back to the monster.
 */
#include "monsters/shield.h"

#include "battle/level_manager.h"
#include "battle/reactions.h"
#include "hud/health_bar.h"
#include "monsters/monster.h"
#include "platform/platform.h"
#include "services/game_conf.h"

namespace tupsanor {

REGISTER_TYPE(盾牌基类, AuraBearer);

void 盾牌基类::Describe(Type<盾牌基类>& type) {
  type.Field("akuma", &盾牌基类::akuma)
      .Field("element", &盾牌基类::element)
      .Field("HaveHealthBar", &盾牌基类::HaveHealthBar)
      .Field("HealthBarPos", &盾牌基类::HealthBarPos)
      .Watch("hp", &盾牌基类::hp);
}

void 盾牌基类::Init(float points) {
  // Has to come first: FrozenCancel below returns at once on an inactive shield.
  SetActive(true);
  maxHp = hp = points;
  // One that broke while frozen comes back thawed.
  FrozenCancel();
  element_Unabated = {element};
  KeepOwnElement();
  Get<Collider>()->SetEnabled(true);
  if (HaveHealthBar && LevelManager::Fighting()) InitHealthBar();
}

void 盾牌基类::KeepOwnElement() {
  if (!HasElement(element)) elementsOnBody.push_back(element);
}

void 盾牌基类::InitHealthBar() {
  if (!HealthBar) {
    HealthBar = 血条::Create(Conf().血条);
    HealthBar->Init(object(), HealthBarPos, ToString(element), false, true);
  }
  HealthBar->SetActive(true);
  UpdateHealthBar();
}

void 盾牌基类::UpdateHealthBar() {
  if (HealthBar && HealthBar->object()->ActiveSelf()) {
    HealthBar->UpdateBar(hp, maxHp, nullptr, 魔物基类::kBarLayer);
  }
}

void 盾牌基类::SetHp(float value) {
  hp = value;
  if (hp <= 0) return Inactive();
  UpdateHealthBar();
}

// The early return makes a repeated call harmless, as when DoDead sets 0 on a shield that is
// already broken.
void 盾牌基类::Inactive() {
  if (!object()->ActiveSelf()) return;
  Get<Collider>()->SetEnabled(false);
  if (HealthBar) HealthBar->SetActive(false);
  SetActive(false);
}

void 盾牌基类::Hurt(const Hit& hit) {
  SetHp(hp - hit.value);
  // The shield's own element is put back after each hit, in case it has been used up.
  KeepOwnElement();
}

void 盾牌基类::Treat(float treatAmount) {
  if (hp > 0) SetHp(hp + std::min(maxHp - hp, treatAmount));
}

Ref<网格> 盾牌基类::CurrGrid() const { return akuma->CurrGrid(); }

Ref<SpriteRenderer> 盾牌基类::Renderer() const { return Get<SpriteRenderer>(); }

// The routine runs on the reaction manager and not on the shield, which may break while it lasts.
void 盾牌基类::FreezeByReaction(Ref<角色基类> attacker) {
  元素反应管理器::Instance()->Run(Frozen(attacker));
}

// Some monsters freeze along with their shield, for the same 2 seconds before their own factor.
// The shield may have broken during the wait, hence the test of hp.
Routine 盾牌基类::Frozen(Ref<角色基类> character) {
  if (akuma->FreezesWithShield() && object()->ActiveSelf()) akuma->Frozen(2, character);
  Renderer()->color = 魔物基类::kFrozenTint;
  co_await Seconds(2);
  if (hp > 0) FrozenCancel();
}

void 盾牌基类::FrozenCancel() {
  if (!object()->ActiveSelf()) return;
  RemoveFirst(elementsOnBody, Element::冻结);
  Renderer()->color = kWhite;
}

Routine 盾牌基类::Electro_Charged(float hurtValue) {
  const Hit shock{
      .value = hurtValue, .element = Element::雷, .hurtTypes = {HurtType::Electro_Charged}};
  // A missing element skips a tick but does not end the series, unlike on the monster itself. The
  // shocks go through the monster's OnHurtShield, and both elements are removed once the three
  // ticks are over.
  for (int tick = 0; tick < 3; ++tick) {
    co_await Seconds(1);
    if (hp > 0 && HasElement(Element::雷) && HasElement(Element::水)) akuma->OnHurtShield(shock);
  }
  RemoveFirst(elementsOnBody, Element::雷);
  RemoveFirst(elementsOnBody, Element::水);
}

}  // namespace tupsanor
