// The heavy fighters who have no outfits: Gudvash, Omvadik and Vumbrico.
#include "battle/level_manager.h"
#include "characters/melee/melee.h"
#include "characters/slash_range.h"
#include "hitboxes/effect.h"
#include "hud/ui_manager.h"
#include "platform/platform.h"
#include "services/game_conf.h"
#include "story/tutorial_panel.h"

namespace tupsanor {

// A wall who never attacks. His timer_E is the time since he was last hurt.
class Gudvash final : public MeleeCharacter {
 public:
  void OnBandaged() override { RaiseShield(); }

 private:
  static constexpr float kRest = 10;  // unhurt seconds before a new shield

  void OnInitForPlace() override {
    // Above kRest, so the first shield comes as soon as SKL_E starts.
    timer_E = 20;
    UIManager::Instance()->TutorialPanel->Show("护盾", false);
    Run(SKL_E());
  }

  // The damage passes through unchanged. The hook is used only to restart the unhurt time.
  float OnHurt(float hurtValue, float /*poiseDamage*/) override {
    timer_E = 0;
    return hurtValue;
  }

  // Waits for ten unhurt seconds, raises the shield, then waits out the cooldown. RaiseShield
  // zeroes timer_E, and in a fight it goes on counting during the cooldown, so the two waits
  // overlap.
  Routine SKL_E() {
    for (;;) {
      while (timer_E < kRest) {
        co_await NextFrame();
        // Adding time in a fight as well would count it twice.
        if (!LevelManager::Fighting()) timer_E += Time::Delta();  // the base counts in a fight
      }
      RaiseShield();
      co_await Seconds(E冷却);
    }
  }

  void RaiseShield() {
    timer_E = 0;
    AddShield(
        {.picture = Conf().Gudvash的护盾e, .name = "Gudvash的护盾e", .value = ShieldValue(1000)});
  }

  void SKL_Q() override {
    Swing("Q");
    AddShield(
        {.picture = Conf().Gudvash的护盾q, .name = "Gudvash的护盾q", .value = ShieldValue(2500)});
    // Heals exactly what is missing: with a maximum of 3000 and 1200 left, 1800.
    Treat(actMaxHp - Hp(), this);
  }
};
REGISTER_TYPE(Gudvash, 角色基类);

// His burst calls a wolf, which follows up each of his hits while it stays.
class Omvadik final : public MeleeCharacter {
 public:
  static void Describe(Type<Omvadik>& type) {
    type.Field("普攻伤害", &Omvadik::普攻伤害).Field("E伤害", &Omvadik::E伤害);
    type.Field("Q伤害", &Omvadik::Q伤害).Field("Q协同伤害", &Omvadik::Q协同伤害);
    type.Watch("haveWolf", &Omvadik::haveWolf);
  }

  float 普攻伤害 = 0, E伤害 = 0, Q伤害 = 0, Q协同伤害 = 0;
  bool haveWolf = false;

 private:
  void Attack(const Target& /*target*/) override {
    if (TakeSkillAt(E冷却)) return SKL_E();
    Swing("A");
    NormalHit({.sound = Conf().双手剑击中,
               .volume = 0.7f,
               .effect = Conf().双手剑挥砍特效,
               .offset = {-0.8f, 0},
               .damage = 普攻伤害,
               .maxHits = 3});
    // Queued after every swing. WolfAttack looks for the wolf only when it runs, so one called
    // within that second still joins in, and one that has left does not.
    After(1, &Omvadik::WolfAttack);
  }

  void SKL_E() {
    Swing("E");
    Deal(HurtType::Skl_E, {.sound = Conf().OmvadikE,
                           .effect = Conf().OmvadikE特效,
                           .damage = E伤害 * AtkBonus_E,
                           .rows = 3});
    // The skill has the wolf follow sooner, after half a second.
    After(0.5f, &Omvadik::WolfAttack);
    AfterE();
  }

  void WolfAttack() {
    if (!haveWolf) return;
    // The wolf's bite counts as burst damage, whichever hit it follows.
    Deal(HurtType::Skl_Q, {.sound = Conf().Omvadik雷狼,
                           .effect = Conf().Omvadik雷狼协同攻击特效,
                           .offset = {0.96f, 0},
                           .damage = Q协同伤害});
  }

  void SKL_Q() override {
    Shake();
    Swing("Q");
    Deal(HurtType::Skl_Q,
         {.sound = Conf().OmvadikQ, .effect = Conf().OmvadikQ特效, .damage = Q伤害, .rows = 3});
    haveWolf = true;
    Attach(Conf().Omvadik的雷狼, {0, 0.5f});
    // Without this, the timer of an earlier burst would send the new wolf away. A second burst 15
    // seconds after the first keeps it until second 35, not 20.
    Cancel(&Omvadik::DismissWolf);
    After(20, &Omvadik::DismissWolf);
  }

  void DismissWolf() {
    haveWolf = false;
    Detach(Conf().Omvadik的雷狼);
  }
};
REGISTER_TYPE(Omvadik, 角色基类);

// Each of her attacks is four quick hits on three rows.
class Vumbrico final : public MeleeCharacter {
 public:
  static void Describe(Type<Vumbrico>& type) {
    type.Field("普攻伤害", &Vumbrico::普攻伤害).Field("E伤害", &Vumbrico::E伤害);
    type.Field("Q伤害", &Vumbrico::Q伤害);
  }

  float 普攻伤害 = 0, E伤害 = 0, Q伤害 = 0;

 private:
  // The empty Target only says that there is something to hit. Attack ignores it, since her hits
  // cover an area.
  std::optional<Target> CheckAttack() override {
    if (Detectors->CheckAkumaOrShield(IsAloft(), false)) return Target{};
    return std::nullopt;
  }

  void Attack(const Target& /*target*/) override {
    // Compared by hand because run buffs may slow this skill but not hasten it: an E冷却 of 8
    // becomes 16 with the slowing buff.
    const bool ready = timer_E > UnhastenedCooldown();
    Run(ready ? SKL_E() : SKL_A());
  }

  Routine SKL_A() {
    // AfterA runs only when the whole flurry is over, about 0.8 seconds after its start.
    co_await Flurry(HurtType::Skl_A, Conf().VumbricoA, Conf().VumbricoA特效, 普攻伤害);
    AfterA();
  }

  Routine SKL_E() {
    // Zeroed before the hits, so the time they take counts towards the next cooldown.
    timer_E = 0;
    co_await Flurry(HurtType::Skl_E, Conf().VumbricoE, Conf().VumbricoE特效, E伤害);
    // In about one case of five the timer is put past any cooldown, so her next attack is the
    // skill again.
    if (RandomInt(0, 100) < 20) timer_E = kForever;  // an encore
    AfterE();
  }

  Routine Flurry(HurtType kind, const AudioClip* sound, const Template* effect, float damage) {
    for (int hit = 0; hit < 4; ++hit) {
      // While isQing is set the hits go on, but the swing does not replace the animation that is
      // playing.
      if (!isQing) Swing("A");
      Deal(kind, {.sound = sound, .volume = 0.3f, .effect = effect, .damage = damage, .rows = 3});
      co_await Seconds(0.2f);
    }
  }

  void SKL_Q() override {
    Treat(1500, this);
    Swing("Q");
    Deal(HurtType::Skl_Q, {.sound = Conf().VumbricoQ,
                           .effect = Conf().VumbricoQ特效,
                           .offset = {2.5f, 0},
                           .damage = Q伤害,
                           .rows = 3});
  }
};
REGISTER_TYPE(Vumbrico, 角色基类);

}  // namespace tupsanor
