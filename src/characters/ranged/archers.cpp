// The archers who shoot at every attack, without charging.
#include "battle/grid.h"
#include "characters/character_registry.h"
#include "characters/ranged/shooter.h"
#include "hitboxes/effect.h"
#include "hitboxes/projectile.h"
#include "monsters/monster.h"
#include "platform/platform.h"
#include "services/audio/audio_manager.h"
#include "services/game_conf.h"

namespace tupsanor {

// Holds the plain damage and the shot that the archers share. Loose does not call AfterA, so each
// Attack must do so itself.
class Archer : public Shooter {
 public:
  static void Describe(Type<Archer>& type) { type.Field("普攻伤害", &Archer::普攻伤害); }

  float 普攻伤害 = 0;

 protected:
  // The damage is a parameter because the arrow need not be the plain one: Plindrat also passes
  // 强化普攻伤害. The arrow is returned so that the caller can still decide whether it hurts flyers.
  Ref<子弹基类> Loose(const Template* arrow, float atk, float vx, const Aim& aim) {
    PlayEFAudio(Conf().射击, kShotVolume);
    Gesture("A");
    return Fire(arrow, {.atk = atk,
                        .pos = Position(),
                        .vx = vx,
                        .targetPos = aim.point,
                        .hurtTypes = aim.hurtTypes});
  }
};
REGISTER_TYPE(Archer, 角色基类);

// Plain arrows, and a volley of them as her burst. They count as no kind of attack.
class Quenmar final : public Archer {
  void Attack(const Target& target) override {
    const Aim aim{.point = target.Position(), .hurtTypes = {}};
    // Her arrows reach flyers when she flies herself or when her cell has havePruvell set.
    Loose(Conf().普通箭, 普攻伤害, 400, aim)->canHurtAir = isFlying || currGrid->havePruvell;
    AfterA();
  }

  void SKL_Q() override {
    Gesture("Q");
    Run(ShootVolley({.shot = Conf().普通箭, .atk = 普攻伤害, .count = 60, .pause = 0.03f}));
  }
};
REGISTER_TYPE(Quenmar, Archer);

// Her thunderbird shoots by a clock of its own, whatever befalls her.
class Kwotarn final : public Archer {
 public:
  static void Describe(Type<Kwotarn>& type) {
    type.Field("Krandu伤害", &Kwotarn::Krandu伤害)
        .Field("Krandu攻击间隔", &Kwotarn::Krandu攻击间隔);
  }

  float Krandu伤害 = 0;
  float Krandu攻击间隔 = 1;

 private:
  static constexpr Vec2 KranduOffsetPos{-0.4f, 0.5f};

  void OnInitForPlace() override {
    PlayEFAudio(Conf().Kwotarn入场, 0.7f);
    DrawInFront(*Attach(Conf().Krandu, KranduOffsetPos));
    // A repeating call apart from Attack, so the bolts depend neither on her attack ticks nor on
    // her arrows' targets.
    Every(1, Krandu攻击间隔, &Kwotarn::KranduAttack);
  }

  void Attack(const Target& target) override {
    Loose(Conf().普通箭, 普攻伤害, 450, {target.Position()})->canHurtAir = isFlying;
    AfterA();
  }

  void KranduAttack() {
    const std::optional<Target> target = FindInRow(true);
    if (!target) return;
    Vec2 aim = target->Position();
    // The target may be an obstacle, which leaves akuma empty, so that is tested first. A flyer is
    // aimed at half a unit higher: y 1 becomes 1.5.
    if (target->akuma && target->akuma->isFlying) aim.y += 0.5f;
    // Starts from the same offset at which the bird was attached, so from a unit at (2, 1) the
    // bolt leaves at (1.6, 1.5).
    const Flight bolt{.atk = Krandu伤害,
                      .pos = Position() + KranduOffsetPos,
                      .vx = 400,
                      .targetPos = aim,
                      .hurtTypes = {HurtType::Skl_E}};
    Fire(Conf().Krandu的雷弹, bolt)->canHurtAir = true;
    AfterA();
  }

  void SKL_Q() override {
    Gesture("Q");
    // Neither volley waits for the other. 40 arrows at 0.05 s and 10 bolts at 0.2 s both take
    // about 2 s, so they run side by side and end together; a change to one count or pause breaks
    // that.
    Run(ShootVolley({Conf().普通箭, 普攻伤害, 40, 0.05f, {HurtType::Skl_Q}}));
    Run(ShootVolley({Conf().Krandu的雷弹, Krandu伤害, 10, 0.2f, {HurtType::Skl_Q}}));
  }
};
REGISTER_TYPE(Kwotarn, Archer);

// The ice archer who hands her shields to the front of her row, and avenges every blow on them.
class Plindrat final : public Archer {
 public:
  static void Describe(Type<Plindrat>& type) {
    type.Field("强化普攻伤害", &Plindrat::强化普攻伤害).Field("Q伤害", &Plindrat::Q伤害);
    type.Watch("intensify", &Plindrat::intensify);
  }

  float 强化普攻伤害 = 0;
  float Q伤害 = 0;
  bool intensify = false;  // the next arrow is the strong one

  void OnJusticeShieldHit() override { intensify = true; }

 private:
  static constexpr float kShield = 600;
  static constexpr const char* kJusticeShield = "Plindrat的正义护盾";

  void OnInitForPlace() override {
    // Starts with the cooldown already filled, so the first shield does not have to wait for it.
    timer_E = actECD;
    // The skill is checked by a clock and not in Attack, so it needs no target.
    Every(0.5f, 1, &Plindrat::CheckE);
  }

  // The search depends on the same flag that picks the arrow in Attack, and the flag is not
  // cleared until the shot.
  std::optional<Target> CheckAttack() override { return FindInRow(intensify); }

  void Attack(const Target& target) override {
    // Reads and clears the flag in one step. Several blows on the shield before this attack
    // therefore give one strong arrow, not one each.
    if (std::exchange(intensify, false)) {
      Loose(Conf().Plindrat的强化冰箭, 强化普攻伤害, 500, AimCarefully(target));
    } else {
      Loose(Conf().Plindrat的冰箭, 普攻伤害, 600, {target.Position()});
    }
    AfterA();
  }

  void CheckE() {
    if (!TakeSkillAt(actECD)) return;
    Gesture("E");
    SKL_E();
  }

  void SKL_E() {
    PlayEFAudio(Conf().PlindratE, 0.5f);
    // Her own shield comes first, because HandShieldsTo can only pass on what she already holds.
    AddShield(
        {.picture = Conf().Plindrat的可爱护盾, .name = "Plindrat的可爱护盾", .value = kShield});
    const Ref<角色基类> front = FrontUnit();
    // When she stands foremost herself, she keeps her shields.
    if (!front || front.get() == this) return;
    HandShieldsTo(*front);
    AfterE();
  }

  // Takes the unit with the greatest x in her row, herself included, among those with
  // HaveElementLogoColumn. On equal x the one found first stays, and with no match the result is
  // empty.
  Ref<角色基类> FrontUnit() const {
    Ref<角色基类> front;
    for (const Ref<角色基类>& unit : 角色管理器::Instance()->characters) {
      if (unit->Row() != Row() || !unit->HaveElementLogoColumn) continue;
      if (!front || unit->currGrid->position.x > front->currGrid->position.x) front = unit;
    }
    return front;
  }

  // Any shield that she holds will do, the newest first.
  void HandShieldsTo(角色基类& ally) {
    // The ally's shield of this name is filled up to 600 and no further. If he has 450 of it, the
    // room is 150; from a shield of 600 she gives min(600, 150) = 150, the room drops to 0 and the
    // loop ends.
    float room = kShield - ally.shields.Value(kJusticeShield);
    while (room > 0 && !shields.Empty()) {
      const auto [name, value] = *shields.Newest();
      const float share = std::min(value, room);
      RemoveShield(name, share);
      ally.AddShield({.picture = Conf().Plindrat的正义护盾,
                      .name = kJusticeShield,
                      .value = share,
                      .stacking = true,
                      .maxValue = kShield});
      room -= share;
    }
  }

  void SKL_Q() override {
    Gesture("Q");
    // Called directly, without the TakeSkillAt test of CheckE, so the burst gives the shields even
    // while the skill is cooling down.
    SKL_E();
    Run(ShootRain(
        {.arrow = Conf().Plindrat的下落冰箭, .atk = Q伤害, .pause = 0.05f, .sound = Conf().射击}));
  }
};
REGISTER_TYPE(Plindrat, Archer);

}  // namespace tupsanor
