/*
 * Sets the faction's physical weakness and runs the cycle of the armour: RaiseArmor puts it on,
 * its fall to zero paralyses the soldier, and RecoverFromParalyze ends that.
 */
#include "monsters/soldiers/soldier.h"

#include "platform/platform.h"
#include "services/audio/audio_manager.h"
#include "services/game_conf.h"

namespace tupsanor {

REGISTER_TYPE(Kastrovel基类, 魔物基类);
REGISTER_TYPE(ArmouredSoldier, Kastrovel基类);

const AudioClip* Kastrovel基类::AttackAudioClip() const { return Conf().Tobrunk人攻击; }

void Kastrovel基类::OnInit() {
  ElementDMGRES[Element::物理] = -0.25f;
  OnInit_();
}

void Kastrovel基类::Taunt(const AudioClip* clip) {
  if (Chance(20)) PlayEFAudio(clip, 0.7f);
}

void ArmouredSoldier::Describe(Type<ArmouredSoldier>& type) {
  type.Field("armour", &ArmouredSoldier::armour)
      .Method("RecoverFromParalyze", &ArmouredSoldier::RecoverFromParalyze);
}

void ArmouredSoldier::RaiseArmor(Element element) {
  canParalyze = true;
  maxArmorValue = ByMode(30.f, 40.f);
  SetArmor(element, maxArmorValue);
}

void ArmouredSoldier::OnArmorValueChange() {
  armour->SetActive(ArmorValue() > 0);
  if (ArmorValue() <= 0 && canParalyze) Paralyze();
}

void ArmouredSoldier::Paralyze() {
  // Cleared first, so that further armour changes at zero do not paralyse the soldier again before
  // the next RaiseArmor.
  canParalyze = false;
  OnParalyzed();
  Collapse();
}

}  // namespace tupsanor
