// Nebrosk: a sword who shields the unit ahead of him, and whose burst sets his neighbours singing.
#include "characters/melee/melee.h"
#include "hitboxes/effect.h"
#include "platform/audio/audio_clip.h"
#include "platform/platform.h"
#include "services/audio/audio_manager.h"
#include "services/game_conf.h"

namespace tupsanor {

// As with other units driven by their animation, Attack and SKL_Q only pick a state. Skl_A, SKL_E
// and Skl_Q, registered by name in Describe, do the work.
class Nebrosk final : public MeleeCharacter {
 public:
  static void Describe(Type<Nebrosk>& type) {
    type.Field("dmg_A", &Nebrosk::dmg_A).Field("dmg_E", &Nebrosk::dmg_E);
    type.Field("Audio_A", &Nebrosk::Audio_A).Field("Audio_E", &Nebrosk::Audio_E);
    type.Field("Audio_Q", &Nebrosk::Audio_Q).Field("Audio_T", &Nebrosk::Audio_T);
    type.Field("Ef_A", &Nebrosk::Ef_A).Field("Ef_E", &Nebrosk::Ef_E).Field("Ef_Q", &Nebrosk::Ef_Q);
    type.Method("Skl_A", &Nebrosk::Skl_A).Method("SKL_E", &Nebrosk::SKL_E);
    type.Method("Skl_Q", &Nebrosk::Skl_Q);
  }

  float dmg_A = 0, dmg_E = 0;
  const AudioClip *Audio_A = nullptr, *Audio_E = nullptr, *Audio_Q = nullptr, *Audio_T = nullptr;
  const Template *Ef_A = nullptr, *Ef_E = nullptr, *Ef_Q = nullptr;

 private:
  // Pulse and burst share one name and one cap of 1200, so a pulse of 600 is half the cap and a
  // burst all of it. The value does not go through ShieldValue, so the artifact set does not raise
  // it.
  static NewShield Grace(float value) {
    return {.picture = Conf().Nebrosk护盾特效,
            .name = "Nebrosk的圣眷护盾",
            .value = value,
            .stacking = true,
            .maxValue = 1200};
  }

  void OnInitForPlace() override {
    PlayEFAudio(Audio_T, 1);
    // The first pulse comes at once, then one every 30 seconds, whether or not he attacks.
    Every(0, 30, &Nebrosk::Skl_T);
  }

  void Attack(const Target& /*target*/) override { PlayOwnState(TakeSkillAt(actECD) ? "E" : "A"); }

  void SKL_Q() override {
    PlayOwnState("Q");
    PlayEFAudio(Audio_Q, 1);
  }

  void Skl_T() {
    // Only allies in his own row, less than 0.2 from the point 1.4 ahead. With him at x 2, that is
    // between 3.2 and 3.6.
    for (const Ref<角色基类>& ally : AlliesOnNextCell()) {
      // Units without an element logo column get no shield, and the burst skips them too.
      if (ally->HaveElementLogoColumn) ally->AddShield(Grace(600));
    }
  }

  void Skl_A() {
    NormalHit({.sound = Audio_A, .volume = 0.5f, .effect = Ef_A, .damage = dmg_A, .maxHits = 1});
  }

  void SKL_E() {
    Deal(HurtType::Skl_E,
         {.sound = Audio_E, .effect = Ef_E, .offset = {2.5f, 0}, .damage = dmg_E, .rows = 3});
    AfterE();
  }

  void Skl_Q() {
    // Shown as a plain effect and not through Deal, so the burst itself strikes nobody.
    ShowEffect(Ef_Q, Position());
    for (const Ref<角色基类>& ally : AlliesAround()) {
      if (!ally->HaveElementLogoColumn) continue;
      ally->AddBuff("Drazhul之眷", 30);
      ally->AddBuff("圣咏0", 30);
      ally->AddShield(Grace(1200));
    }
  }
};
REGISTER_TYPE(Nebrosk, 角色基类);

}  // namespace tupsanor
