// Quirdon: an ice spear, whose skill strikes far down her row.
#include "battle/obstacle.h"
#include "characters/melee/melee.h"
#include "hitboxes/effect.h"
#include "monsters/monster.h"
#include "monsters/monster_registry.h"
#include "platform/platform.h"
#include "services/game_conf.h"

namespace tupsanor {

class Quirdon final : public MeleeCharacter {
 public:
  static void Describe(Type<Quirdon>& type) {
    type.Field("普攻伤害", &Quirdon::普攻伤害).Field("E伤害", &Quirdon::E伤害);
    type.Field("Q伤害", &Quirdon::Q伤害);
  }

  float 普攻伤害 = 0, E伤害 = 0, Q伤害 = 0;

 private:
  void Attack(const Target& /*target*/) override {
    // The row is searched only when the skill is ready. If there is no point to strike, the attack
    // falls through to the plain hit below.
    const std::optional<Vec2> point = TakeSkillAt(actECD) ? DashPoint() : std::nullopt;
    if (point) return SKL_E(*point);
    Swing("A");
    NormalHit({.sound = Conf().长枪击中,
               .volume = 0.5f,
               .effect = Conf().长枪挥砍特效,
               .damage = 普攻伤害,
               .maxHits = 1});
  }

  // The monster nearest to the point 5 ahead, or else the nearest obstacle.
  std::optional<Vec2> DashPoint() const {
    std::optional<Target> target = FindInRow();
    if (!target) return std::nullopt;
    const auto akumas =
        魔物管理器::Instance()->GetAkumas(Row(), Position(), kWholeRow, true, true, false);
    // Replaces the monster that FindInRow chose. With her at x 1 and monsters at 3 and 7, the
    // point is 6, so the one at 7 is taken. If no monster qualifies, the obstacle found earlier
    // gives the position.
    target->akuma =
        魔物管理器::GetAkuma(akumas, Row(), Position() + Vec2{5, 0}, false, true, false, false);
    return target->Position();
  }

  void SKL_E(Vec2 point) {
    Swing("E");
    // Marks the place she strikes from. Nothing here moves her: only the hit appears at the far
    // point.
    ShowEffect(Conf().QuirdonE瞬移特效, Position());
    // The stroke's offset is relative to her, hence the subtraction: a point at x 7 seen from x 1
    // gives 6.
    Deal(HurtType::Skl_E, {.sound = Conf().QuirdonE,
                           .effect = Conf().QuirdonE特效,
                           .offset = point - Position(),
                           .damage = E伤害 * AtkBonus_E,
                           .maxHits = 1});
    for (const Ref<角色基类>& ally : AlliesOnNextCell()) {
      // The ally just ahead gets half as much physical damage again and 0.1 of crit rate for 5
      // seconds.
      ally->SetBonus({.element = Element::物理, .elementBonus = 0.5f, .critRate = 0.1f}, 5,
                     "QuirdonE");
    }
    AfterE();
  }

  void SKL_Q() override {
    Swing("Q");
    // No maxHits is given, so the default of kIntMax leaves the burst without a practical limit on
    // targets.
    Deal(HurtType::Skl_Q, {.sound = Conf().QuirdonQ,
                           .effect = Conf().QuirdonQ特效,
                           .offset = {1.4f, 0},
                           .damage = Q伤害,
                           .rows = 3});
  }
};
REGISTER_TYPE(Quirdon, 角色基类);

}  // namespace tupsanor
