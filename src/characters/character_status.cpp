// What can befall a unit: elements, freezing, stuns and flight.
#include "battle/reactions.h"
#include "battle/run_buffs.h"
#include "characters/character.h"
#include "hitboxes/projectile.h"
#include "platform/platform.h"

namespace tupsanor {

// The timer restarts on each application, before the reaction runs, even when the element is
// already on the unit.
void 角色基类::AddElement(Element element) {
  elementTimer = 0;
  元素反应管理器::Instance()->ElementalReactions(*this, element);
}

// Ticks after 1, 2 and 3 seconds. Each tick hurts only if thunder and water are both still on the
// unit, so a hurtValue of 40 passes at most 120 to Hurt.
Routine 角色基类::Electro_Charged(float hurtValue) {
  const Hit shock{.value = hurtValue,
                  .element = Element::雷,
                  .poiseDamage = 5,
                  .hurtTypes = {HurtType::Electro_Charged}};
  // The reaction manager runs it, so the unit's death does not stop it.
  const int life = lives_;
  for (int tick = 0; tick < 3; ++tick) {
    co_await Seconds(1);
    // A change in lives_ during the wait also ends the shock, so it does not carry over into
    // another life of the same object.
    if (isDead_ || lives_ != life) co_return;
    if (HasElement(Element::雷) && HasElement(Element::水)) Hurt(shock);
  }
  RemoveFirst(elementsOnBody, Element::雷);
  RemoveFirst(elementsOnBody, Element::水);
  元素反应管理器::ElementLogoUpdate(ElementLogoColumn, elementsOnBody);
}

void 角色基类::Frozen(bool byIce) {
  // A second reaction freeze is ignored, but ice may take over a unit that a reaction has already
  // frozen.
  if (isDead_ || (isFrozing && !byIce)) return;
  isFrozing = true;
  Recolor(kWhite, kFrozen);
  animator->speed = 0;
  if (byIce) {
    collider_->SetEnabled(false);
    isFrozingByIce = true;
  } else {
    // Only the reaction freeze thaws by timer, after 2 seconds or 3 with the buff. A freeze by ice
    // lasts until FrozenCancel(true).
    After(Buff管理器::Has("凝结之冰") ? 3 : 2, &角色基类::ThawByReaction);
  }
}

void 角色基类::FrozenCancel(bool byIce) {
  // Keeps a reaction timer that is still running from releasing a unit that ice has since caught.
  if (isFrozingByIce && !byIce) return;
  isFrozing = isFrozingByIce = false;
  if (isDead_) return;
  if (byIce) collider_->SetEnabled(true);
  Recolor(kFrozen, kWhite);
  animator->speed = 1;
  RemoveFirst(elementsOnBody, Element::冻结);
}

void 角色基类::Dazed(float time) {
  if (isDead_) return;
  daze_.Stop();
  daze_ = Run(DoDazed(time));
}

Routine 角色基类::DoDazed(float time) {
  // A daze on top of a daze keeps the first saved state, or the unit would later resume the dazed
  // animation itself.
  if (!isDazed) animationBeforeDazed_ = animator->CurrentState();
  isDazed = true;
  PlayOwnState("眩晕");
  OnDazed();
  co_await Seconds(time);
  // An empty name tells DazedCancel that the daze ran its full time, so it plays the unit's own
  // state. An early cancel finds the name and resumes that animation.
  animationBeforeDazed_.clear();
  DazedCancel();
}

void 角色基类::DazedCancel() {
  daze_.Stop();
  if (isDazed && animationBeforeDazed_.empty()) {
    PlayOwnState(isFlying ? "空中" : "");
  } else if (isDazed) {
    PlayState(animationBeforeDazed_);
  }
  if (const Ref<Object> bubble = Child("大型水史莱姆的水球")) {
    bubble->Get<子弹基类>()->GoToPool(true);
  }
  isDazed = false;
}

void 角色基类::Fly(int time) {
  isFlying = true;
  PlayOwnState("空中");
  After(static_cast<float>(time), &角色基类::ExitFly);
}

void 角色基类::ExitFly() {
  isFlying = false;
  PlayOwnState();
}

}  // namespace tupsanor
