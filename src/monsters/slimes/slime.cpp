/*
 * Puts the slime's element on it at the start, and passes each hit through the healing, OnHurt_
 * and the elemental life before the base class takes it.
 */
#include "monsters/slimes/slime.h"

#include "services/game_conf.h"

namespace tupsanor {

REGISTER_TYPE(Slime, 魔物基类);

const AudioClip* Slime::AttackAudioClip() const { return Conf().史莱姆攻击; }

void Slime::OnInit() {
  // Wind and rock never stay on a body.
  if (actualElement_A != Element::风 && actualElement_A != Element::岩) Imbue();
  OnInit_();
}

void Slime::Imbue() {
  element_Unabated.push_back(actualElement_A);
  AddElement(actualElement_A);
}

void Slime::StartFreezingWater() {
  freezeResistance = 0;
  Every(1, 1, &Slime::CreateIce);
}

void Slime::Hurt(const Hit& hit) {
  if (IsDead()) return;
  if (Challenge() && treatTimer && hit.element == actualElement_A) {
    // With a share of 0.05 and 1000 maximum health this gives back 50; the flag then bars more
    // healing for 3 seconds.
    Treat(HealShare() * maxHp);
    treatTimer = false;
    After(3, &Slime::ResetTreatTimer);
  }
  Hit taken = hit;
  taken.value = ElementalLifeOnHurt(hit.element, OnHurt_(hit));
  魔物基类::Hurt(taken);
}

}  // namespace tupsanor
