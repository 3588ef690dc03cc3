// Bubbled: lays a bubble of its own element around a caster. Other elements wear the bubble down
// quickly; when it breaks the caster lies paralysed, and rises inside a new one.
#pragma once

#include "battle/reactions.h"
#include "monsters/monster.h"
#include "monsters/shield.h"
#include "platform/platform.h"

namespace tupsanor {

template <std::derived_from<魔物基类> Base>
class Bubbled : public Base {
 public:
  void OnHurtShield(const Hit& hit) override {
    if (this->IsDead()) return;
    const Ref<盾牌基类> bubble = this->Shield;
    const float wear = Base::CarculateShieldHurt(hit.element, this->Element_A(), hit.elementAmount,
                                                 hit.poiseDamage);
    const float pointsPerWear = bubble->maxHp / static_cast<float>(bubble->elementValue);
    bubble->Hurt({.value = wear * pointsPerWear + hit.value});
    元素反应管理器::ElementLogoUpdate(this->ElementLogoColumn, bubble->elementsOnBody);
    if (!this->ShieldHolds() && this->currState != AkumaState::Paralyzed) Paralyze();
  }

 protected:
  struct Bubble {
    float lives;       // its points, in lives of the caster
    int elementValue;  // the elemental wear that breaks it
  };
  virtual Bubble BubbleSize() const = 0;

  void CreatShield() {
    this->element_Unabated = {this->Element_A()};
    this->AddElement(this->Element_A());
    // That may have set off a reaction.
    if (this->IsDead()) return;
    const Bubble size = BubbleSize();
    this->Shield->Init(size.lives * this->maxHp);
    this->Shield->elementValue = size.elementValue;
  }

  // The end of the paralysis clip.
  void Recover() {
    this->Collider->SetEnabled(false);
    CreatShield();
    this->SetCurrState(AkumaState::Walk);
  }

 private:
  void Paralyze() {
    this->Collider->SetEnabled(true);
    this->element_Unabated.clear();
    this->Collapse("瘫痪", Base::ByMode(1.f, 1.43f));
  }
};

}  // namespace tupsanor
