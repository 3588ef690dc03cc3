// The wind sword, and her outfit.
#include "characters/melee/melee.h"
#include "hitboxes/character_fields.h"
#include "platform/audio/audio_clip.h"
#include "platform/platform.h"
#include "services/game_conf.h"

namespace tupsanor {

// Attack and SKL_Q only start animations. The hits are in Skl_A, SKL_E and Skl_Q, which Describe
// registers by name. SKL_Q and Skl_Q differ only in case: the first starts the burst, the second
// deals it.
class Brudnay final : public MeleeCharacter {
 public:
  static void Describe(Type<Brudnay>& type) {
    type.Field("dmg_A", &Brudnay::dmg_A).Field("atkAudio", &Brudnay::atkAudio);
    type.Field("dmg_E", &Brudnay::dmg_E).Field("atkAudio_E", &Brudnay::atkAudio_E);
    type.Field("dmg_Q", &Brudnay::dmg_Q).Field("atkAudio_Q", &Brudnay::atkAudio_Q);
    type.Field("treatAmount_Q", &Brudnay::treatAmount_Q);
    type.Method("Skl_A", &Brudnay::Skl_A).Method("SKL_E", &Brudnay::SKL_E);
    type.Method("Skl_Q", &Brudnay::Skl_Q);
  }

  float dmg_A = 0, dmg_E = 0, dmg_Q = 0, treatAmount_Q = 0;
  const AudioClip *atkAudio = nullptr, *atkAudio_E = nullptr, *atkAudio_Q = nullptr;

 private:
  void Attack(const Target& /*target*/) override { PlayOwnState(TakeSkillAt(actECD) ? "E" : "A"); }
  void SKL_Q() override { PlayOwnState("Q"); }

  void Skl_A() {
    NormalHit({.sound = atkAudio,
               .volume = 0.5f,
               .effect = Conf().单手剑挥砍特效,
               .damage = dmg_A,
               .maxHits = 1});
  }

  void SKL_E() {
    Deal(HurtType::Skl_E, {.sound = atkAudio_E,
                           .effect = Conf().BrudnayE特效,
                           .offset = {0.95f, 0},
                           .damage = dmg_E,
                           .maxHits = 3});
    // Belongs to the hit and not to the start of the animation, just as NormalHit runs AfterA for
    // the plain attack.
    AfterE();
  }

  void Skl_Q() {
    const Stroke gale{
        .sound = atkAudio_Q, .effect = Conf().BrudnayQ特效, .damage = dmg_Q, .rows = 3};
    // Deal returns the general effect type, so the healing amount is set through the derived one.
    // The effect configured for this burst therefore has to be a HealingField.
    Deal(HurtType::Skl_Q, gale).As<HealingField>()->treatAmount = treatAmount_Q;
  }
};
REGISTER_TYPE(Brudnay, 角色基类);

// Her skill draws monsters in for a while, and ends in a blast that throws them back.
class Brudnay_Urquivo final : public MeleeCharacter {
 public:
  static void Describe(Type<Brudnay_Urquivo>& type) {
    using Self = Brudnay_Urquivo;
    type.Field("普攻伤害", &Self::普攻伤害).Field("E牵引伤害", &Self::E牵引伤害);
    type.Field("E伤害", &Self::E伤害).Field("Q伤害", &Self::Q伤害);
  }

  float 普攻伤害 = 0, E牵引伤害 = 0, E伤害 = 0, Q伤害 = 0;
  // Held while the pull lasts. It also serves as the flag that stops normal attacks.
  Ref<效果物体基类> dragEf;

 private:
  // The skill does not wait for an attack: it is polled every 0.01 seconds, and SKL_E itself
  // decides whether it may start.
  void OnInitForPlace() override { Every(0.5f, 0.01f, &Brudnay_Urquivo::SKL_E); }
  // The pull is an effect of its own, so it has to be ended by hand when she dies before CheckE
  // gets to it.
  void OnDead() override { End(dragEf); }

  void Attack(const Target& /*target*/) override {
    if (dragEf) return;
    Swing("A");
    NormalHit({.sound = Conf().Brudnaysp重击,
               .volume = 0.5f,
               .effect = Conf().Brudnaysp重击特效,
               .offset = {1.3f, 0},
               .damage = 普攻伤害,
               .maxHits = 3});
  }

  void SKL_E() {
    // Most polls stop here. The skill needs its cooldown, which run buffs can only lengthen, a
    // unit that is not held, and something to attack.
    if (timer_E < UnhastenedCooldown() || IsHeld() || !CheckAttack()) return;
    // Reset at once, or the next poll would start a second pull.
    timer_E = 0;
    Swing("吸引");
    const Stroke pull{.sound = Conf().BrudnayspE吸引,
                      .effect = Conf().BrudnayspE吸引特效,
                      .offset = {1.8f, 0},
                      .damage = E牵引伤害};
    dragEf = Deal(HurtType::Skl_E, pull);
    Run(CheckE());
    AfterE();
  }

  // The second half of the skill: after 5 seconds the pull gives way to the blast. End also clears
  // dragEf, which lets Attack work again.
  Routine CheckE() {
    co_await Seconds(5);
    End(dragEf);
    Swing("E");
    Deal(HurtType::Skl_E, {.sound = Conf().BrudnayE,
                           .effect = Conf().BrudnayspE特效,
                           .offset = {1.2f, 0},
                           .damage = E伤害});
  }

  void SKL_Q() override {
    Deal(HurtType::Skl_Q,
         {.sound = Conf().BrudnayQ, .effect = Conf().BrudnayspQ特效, .damage = Q伤害, .rows = 3});
    for (const Ref<角色基类>& ally : AlliesAround()) {
      // Besides waking the ally, this resumes the animation that the daze interrupted and sends a
      // water ball around the ally back to its pool.
      ally->DazedCancel();
      // Both boosts last 10 seconds: 0.2 of attack speed and 0.25 of defence.
      ally->SetAttackSpeedBuff(0.2f, 10);
      ally->SetBonus({.def = 0.25f}, 10, "BrudnayspQ");
    }
    Swing("Q");
  }
};
REGISTER_TYPE(Brudnay_Urquivo, 角色基类);

}  // namespace tupsanor
