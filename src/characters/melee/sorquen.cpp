// The fire greatsword, and his outfit. Both have a skill of three steps.
#include "battle/run_buffs.h"
#include "characters/melee/melee.h"
#include "hitboxes/character_strikes.h"
#include "platform/audio/audio_clip.h"
#include "platform/platform.h"
#include "services/game_conf.h"

namespace tupsanor {

class ComboCharacter : public MeleeCharacter {
 protected:
  // Deals one step of the three-step skill; damage, offset and rows vary from step to step, while
  // the hurt type, the 0.8 volume and the reach into the air are the same for each.
  void ComboHit(const AudioClip* sound, const Template* effect, Vec2 offset, float damage,
                int rows) {
    Deal(HurtType::Skl_E, {sound, 0.8f, effect, offset, damage, rows})->canHurtAir = true;
  }

  // Deals the burst over three rows and returns the wave, so that the caller can go on setting it
  // up, as Skl_Q does with fromSorquen.
  Ref<效果物体基类> BurstHit(const AudioClip* sound, const Template* effect, float damage) {
    const Ref<效果物体基类> wave =
        Deal(HurtType::Skl_Q, {.sound = sound, .effect = effect, .damage = damage, .rows = 3});
    wave->canHurtAir = true;
    return wave;
  }
};

// Once the skill is ready, his next three attacks are its steps; counter_E is the next one.
class Sorquen final : public ComboCharacter {
 public:
  static void Describe(Type<Sorquen>& type) {
    type.Field("dmg_A", &Sorquen::dmg_A).Field("Ef_A", &Sorquen::Ef_A);
    type.Field("dmg_E1", &Sorquen::dmg_E1).Field("Ef_E1", &Sorquen::Ef_E1);
    type.Field("dmg_E2", &Sorquen::dmg_E2).Field("Ef_E2", &Sorquen::Ef_E2);
    type.Field("dmg_E3", &Sorquen::dmg_E3).Field("Ef_E3", &Sorquen::Ef_E3);
    type.Field("dmg_Q", &Sorquen::dmg_Q).Field("Ef_Q", &Sorquen::Ef_Q);
    type.Field("atkAudio", &Sorquen::atkAudio).Field("atkAudio_E", &Sorquen::atkAudio_E);
    type.Field("atkAudio_E3", &Sorquen::atkAudio_E3).Field("atkAudio_Q", &Sorquen::atkAudio_Q);
    // Attack and SKL_Q only start a state. The strikes below have no caller in this class and are
    // reached through these registered names, so a changed string cuts a strike off from whatever
    // calls it.
    type.Method("Skl_A", &Sorquen::Skl_A).Method("Skl_Q", &Sorquen::Skl_Q);
    type.Method("Skl_E1", &Sorquen::Skl_E1).Method("Skl_E2", &Sorquen::Skl_E2);
    type.Method("Skl_E3", &Sorquen::Skl_E3);
  }

  float dmg_A = 0, dmg_E1 = 0, dmg_E2 = 0, dmg_E3 = 0, dmg_Q = 0;
  const AudioClip *atkAudio = nullptr, *atkAudio_E = nullptr;
  const AudioClip *atkAudio_E3 = nullptr, *atkAudio_Q = nullptr;
  const Template *Ef_A = nullptr, *Ef_E1 = nullptr, *Ef_E2 = nullptr, *Ef_E3 = nullptr;
  const Template* Ef_Q = nullptr;

 private:
  void Attack(const Target& /*target*/) override {
    // The test is strict: a timer equal to actECD still gives the plain "A". Above it, counter_E
    // picks the step, so 0 plays "E1" and 2 plays "E3".
    PlayOwnState(timer_E > actECD ? fmt::format("E{}", ToInt(counter_E) + 1) : "A");
  }

  void SKL_Q() override { PlayOwnState("Q"); }

  void Skl_A() {
    NormalHit({.sound = atkAudio,
               .volume = 0.7f,
               .effect = Ef_A,
               .offset = {-0.8f, 0},
               .damage = dmg_A,
               .maxHits = 3});
  }

  void Skl_E1() {
    ComboHit(atkAudio_E, Ef_E1, {0.5f, 0.1f}, dmg_E1, 1);
    counter_E = 1;
    // Puts the timer exactly on the threshold, so the next step has to wait until timer_E rises
    // above actECD again.
    timer_E = actECD;
    AfterE();
  }

  void Skl_E2() {
    ComboHit(atkAudio_E, Ef_E2, {0.96f, 0}, dmg_E2, 3);
    counter_E = 2;
    AfterE();
  }

  void Skl_E3() {
    ComboHit(atkAudio_E3, Ef_E3, {0.86f, 0.34f}, dmg_E3, 1);
    // Clears both, so the next round begins at "E1", and only after timer_E has climbed past
    // actECD anew.
    counter_E = timer_E = 0;
    AfterE();
  }

  // Ef_Q has to be a template that carries SorquenQ特效, because the flag is written through the
  // cast.
  void Skl_Q() { BurstHit(atkAudio_Q, Ef_Q, dmg_Q).As<SorquenQ特效>()->fromSorquen = true; }
};
REGISTER_TYPE(Sorquen, 角色基类);

// His skill has no cooldown: its steps are the second, fourth and sixth of every six attacks.
class Sorquen_Balqueth final : public ComboCharacter {
 public:
  static void Describe(Type<Sorquen_Balqueth>& type) {
    using Self = Sorquen_Balqueth;
    type.Field("普攻伤害", &Self::普攻伤害).Field("Q伤害", &Self::Q伤害);
    type.Field("E1伤害", &Self::E1伤害)
        .Field("E2伤害", &Self::E2伤害)
        .Field("E3伤害", &Self::E3伤害);
  }

  float 普攻伤害 = 0, E1伤害 = 0, E2伤害 = 0, E3伤害 = 0, Q伤害 = 0;

 private:
  // Here the hit is made in the same call that starts the swing, so this class registers no
  // methods for its strikes.
  void Attack(const Target& /*target*/) override {
    const int rhythm = Buff管理器::Has("迟滞之水") ? 3 : 2;
    // The counter goes up before the test. With a rhythm of 2 and a start from 0, the attacks
    // numbered 1, 3 and 5 are plain, and 2, 4 and 6 go to SKL_E.
    if (++attackNum % rhythm == 0) return SKL_E();
    Swing("A");
    NormalHit({.sound = Conf().双手剑击中,
               .volume = 0.5f,
               .effect = Conf().双手剑挥砍特效_火,
               .damage = 普攻伤害,
               .maxHits = 3});
  }

  void SKL_E() {
    Swing("E");
    if (attackNum == 2) {
      ComboHit(Conf().SorquenE, Conf().SorquenspE1特效, {0.45f, 0}, E1伤害, 1);
    } else if (attackNum == 4) {
      ComboHit(Conf().SorquenE, Conf().SorquenspE2特效, {0.96f, 0}, E2伤害, 3);
    } else if (attackNum == 6) {
      ComboHit(Conf().SorquenE3, Conf().SorquenspE3特效, {0.86f, 0.34f}, E3伤害, 1);
      // SKL_E compares with the numbers 2, 4 and 6 themselves, so the count must start over here.
      // Without this the next skill attack would arrive as 8 and match no step.
      attackNum = 0;
      SetAttackSpeedBuff(0.3f, 6);
      SetBonus({.element = Element::火, .elementBonus = 0.3f}, 6, "SorquenspE");
    }
    AfterE();
  }

  void SKL_Q() override {
    Swing("Q");
    BurstHit(Conf().SorquenQ, Conf().SorquenspQ特效, Q伤害);
    SetBonus({.atk = 0.5f}, 10, "SorquenspQ");
  }
};
REGISTER_TYPE(Sorquen_Balqueth, 角色基类);

}  // namespace tupsanor
