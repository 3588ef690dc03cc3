/*
 * Decides what the characters' slashes, skills and bursts do to a monster beyond plain damage. A
 * hit passes through OnHurtAkuma, which may stagger, throw or mark the target and returns the
 * damage to deal, raised or lowered where a skill calls for it. Slashes first sort out which
 * colliders they meet, so that a shield counts before its bearer; simple skills are one template
 * filled with numbers. Per-cast state is reset in OnHandOut, and anything that needs the owner
 * checks that the owner is still there.
 */
#include "hitboxes/character_strikes.h"

#include "battle/camera_manager.h"
#include "battle/grid.h"
#include "battle/player_manager.h"
#include "battle/run_buffs.h"
#include "characters/character.h"
#include "hitboxes/monster_marks.h"
#include "monsters/monster.h"
#include "monsters/shield.h"
#include "platform/platform.h"
#include "services/audio/audio_manager.h"
#include "services/game_conf.h"

namespace tupsanor {
namespace {

// The handle is tested first, so an owner who has gone counts as not living and is never asked for
// health.
bool Lives(Ref<角色基类> owner) { return owner && owner->Hp() > 0; }

// Sorquen hits a monster harder while it has more than half its health.
float AgainstTheHale(float hurtValue, const 魔物基类& target) {
  // The comparison is strict: with 1000 maximum health, a monster at 501 takes 230 from a hit of
  // 200, while one at exactly 500 takes the plain 200.
  return target.actualHp > 0.5f * target.maxHp ? hurtValue * 1.15f : hurtValue;
}

}  // namespace

// --- Slashes ---

// A shield takes three hits of a slash's budget.
class Slash : public 效果物体基类 {
 public:
  // A slash appears over a shield and its bearer at once, and the shield must be met first.
  void OnTriggerEnter(Collider& other) override {
    // The box query covers the slash's own bounds and tells whether the shield is within reach at
    // this moment. If it is, the shield is met here ahead of the bearer, whichever of the two
    // contacts was reported first. A shield out of reach does not protect its bearer.
    const Ref<魔物基类> bearer = other.Get<魔物基类>();
    if (bearer && bearer->ShieldHolds()) {
      const Ref<Collider> shield = bearer->Shield->Get<Collider>();
      const Bounds reach = coll->WorldBounds();
      if (Contains(OverlapBox(reach.Centre(), reach.Size()), shield)) MeetOnce(*shield);
    }
    MeetOnce(other);
  }

 private:
  // Without this, a reused slash would ignore colliders that it met in its last use.
  void OnHandOut() override { met_.clear(); }
  // These two come on top of the one that the base class counts for a hit, which makes the three.
  void OnHurtShield() override { attackNum += 2; }

  // When the shield was already met through its bearer, its own contact arrives as well; the list
  // drops it, so the shield is not charged twice.
  void MeetOnce(Collider& other) {
    if (Contains(met_, Ref<Collider>(&other))) return;
    met_.emplace_back(&other);
    效果物体基类::OnTriggerEnter(other);
  }

  std::vector<Ref<Collider>> met_;
};

// It ends at its first hit when its owner has gone.
class WeaponSlash : public Slash {
  // Subclasses override this and not OnHurtAkuma, and can use character without a check, because
  // it is called only while the owner exists.
  virtual float Cut(float hurtValue, 魔物基类& /*target*/) { return hurtValue; }

  float OnHurtAkuma(float hurtValue, 魔物基类& target) override {
    if (character) return Cut(hurtValue, target);
    Destroy();
    return hurtValue;
  }
};

// A sword's.
class 单手剑挥砍特效 final : public WeaponSlash {
  float Cut(float hurtValue, 魔物基类& target) override {
    // A traveller with this weapon adds a second hit of a fifth of atk against a monster below
    // half health: 100 for an atk of 500. The slash's own damage is returned as it was.
    if (character->IsTraveller() && target.actualHp < 0.5f * target.maxHp &&
        PlayerManager::Instance()->TravllerWeapon == "Grevoda") {
      target.Hurt(
          {.value = atk * 0.2f, .elementAmount = 1, .poiseDamage = 1, .character = character});
    }
    return hurtValue;
  }
};
REGISTER_TYPE(单手剑挥砍特效, 效果物体基类);

// A greatsword's.
class 双手剑挥砍特效 final : public WeaponSlash {
  float Cut(float hurtValue, 魔物基类& target) override {
    // This looks for the name anywhere in the object's name, so a prefix or suffix does not
    // matter.
    if (!Contains(character->ObjectName(), "Sorquen")) return hurtValue;
    return AgainstTheHale(hurtValue, target);
  }
};
REGISTER_TYPE(双手剑挥砍特效, 效果物体基类);

// A spear's.
class 长枪挥砍特效 final : public WeaponSlash {};
REGISTER_TYPE(长枪挥砍特效, 效果物体基类);

// It builds on Slash directly, so it follows the shield rule but does not end when its owner has
// gone.
class Brudnaysp重击特效 final : public Slash {
  float OnHurtAkuma(float hurtValue, 魔物基类& target) override {
    target.AddBreak(4);
    target.KnockUp(1);
    return hurtValue;
  }
};
REGISTER_TYPE(Brudnaysp重击特效, 效果物体基类);

// --- Skills that only throw monsters about and yield energy ---

struct Impact {
  // A field that an entry below leaves out stays at zero, and Strike then skips that part, or adds
  // zero breaks. The named initialisers must follow the order of these fields.
  int breaks = 0;
  int knockUp = 0;
  float pushTime = 0;
  float pushSpeed = 0;
  float energy = 0;
};

// The numbers are a template argument, so each skill is a type of its own with its values fixed at
// compile time. This needs Impact to remain a plain struct with public members.
template <Impact impact>
class Strike : public 效果物体基类 {
  float OnHurtAkuma(float hurtValue, 魔物基类& target) override {
    target.AddBreak(impact.breaks);
    if (impact.knockUp > 0) target.KnockUp(impact.knockUp);
    if (impact.pushTime > 0) target.Repulsed(impact.pushTime, impact.pushSpeed, character);
    if (impact.energy > 0) DropEnergyOnce(impact.energy);
    return hurtValue;
  }
};

// clang-format off
class Hemvirel爆炸特效 : public Strike<Impact{.energy = 4}> {};
class OmvadikE特效     : public Strike<Impact{.energy = 3}> {};
class NebroskE特效     : public Strike<Impact{.knockUp = 1, .energy = 3}> {};
class HobraskE特效     : public Strike<Impact{.knockUp = 1, .energy = 3}> {};
class PemdrikE特效     : public Strike<Impact{.breaks = 2, .pushTime = 0.5f, .pushSpeed = 0.5f, .energy = 2}> {};
class QuirdonE特效     : public Strike<Impact{.breaks = 5, .pushTime = 0.3f, .pushSpeed = 2, .energy = 3}> {};
// With no energy given, hits of this skill yield none.
class BrudnayspQ特效   : public Strike<Impact{.breaks = 5, .pushTime = 0.4f, .pushSpeed = 1.4f}> {};
// It has both a throw and a push, and Strike applies the throw first.
class BrudnayspE特效   : public Strike<Impact{.breaks = 5, .knockUp = 2, .pushTime = 0.5f, .pushSpeed = 10, .energy = 3}> {};
// clang-format on
REGISTER_TYPE(Hemvirel爆炸特效, 效果物体基类);
REGISTER_TYPE(OmvadikE特效, 效果物体基类);
REGISTER_TYPE(NebroskE特效, 效果物体基类);
REGISTER_TYPE(HobraskE特效, 效果物体基类);
REGISTER_TYPE(PemdrikE特效, 效果物体基类);
REGISTER_TYPE(QuirdonE特效, 效果物体基类);
REGISTER_TYPE(BrudnayspQ特效, 效果物体基类);
REGISTER_TYPE(BrudnayspE特效, 效果物体基类);

// --- Skills with rules of their own ---

// A lingering field whose clip gives it a fresh budget in each cycle.
class CyclingField : public 效果物体基类 {
 public:
  static void Describe(Type<CyclingField>& type) {
    type.Method("ClearAtkNum", &CyclingField::ClearAtkNum);
  }

  // attackNum counts the hits already spent, the same counter that Slash raises for a shield. Back
  // at zero, the field can hit again.
  void ClearAtkNum() { attackNum = 0; }
};
REGISTER_TYPE(CyclingField, 效果物体基类);

// Cledrix's bubble.
class Cledrix泡影特效 final : public CyclingField {};
// It registers under CyclingField, where ClearAtkNum is described, and adds nothing further.
REGISTER_TYPE(Cledrix泡影特效, CyclingField);

class UmbrettQ特效 final : public CyclingField {
  float OnHurtAkuma(float hurtValue, 魔物基类& target) override {
    // Each hit leaves a mark, so a field that lasts several cycles can build up charge for
    // UmbrettE特效.
    AddChargeMark(target);
    return hurtValue;
  }
};
REGISTER_TYPE(UmbrettQ特效, CyclingField);

class UmbrettE特效 final : public 效果物体基类 {
  float OnHurtAkuma(float hurtValue, 魔物基类& target) override {
    DropEnergyOnce(3);
    // Each charge mark adds a flat 200 to the hit, so three marks add 600, whatever the base
    // damage.
    return hurtValue + static_cast<float>(200 * CountChargeMarks(target));
  }
};
REGISTER_TYPE(UmbrettE特效, 效果物体基类);

class DrosvelE特效 final : public 效果物体基类 {
  float OnHurtAkuma(float hurtValue, 魔物基类&) override {
    // The heal is 15% of maximum health, 300 for 2000, and hangs on the same flag as the energy.
    // It therefore has to come before DropEnergyOnce.
    if (!produceBall && Lives(character)) character->Treat(character->actMaxHp * 0.15f, character);
    DropEnergyOnce(3);
    return hurtValue;
  }
};
REGISTER_TYPE(DrosvelE特效, 效果物体基类);

REGISTER_TYPE(DrosvelQ特效, 效果物体基类);

// A reused burst must not keep the last owner's settings. Since they are cleared here, whoever
// casts it has to set them after it has been handed out.
void DrosvelQ特效::OnHandOut() {
  givesColdOrder = false;
  onEnded = nullptr;
}

float DrosvelQ特效::OnHurtAkuma(float hurtValue, 魔物基类& target) {
  if (givesColdOrder && Lives(character)) target.AddColdOrder(character);
  return hurtValue;
}

void DrosvelQ特效::OnDead() {
  // The callback is skipped when the owner has died or gone, so it can count on a living owner.
  if (onEnded && Lives(character)) onEnded();
}

// One of the icicles that circle Drosvel.
class Drosvelsp冰锥特效 final : public 效果物体基类 {
  float OnHurtAkuma(float hurtValue, 魔物基类& target) override {
    if (Lives(character)) target.AddColdOrder(character);
    return hurtValue;
  }
};
REGISTER_TYPE(Drosvelsp冰锥特效, 效果物体基类);

REGISTER_TYPE(Zobrel的重击爆炸特效, 效果物体基类);

// The breaks are added in any case, and only the push depends on repulse, which LargeBlast turns
// off for bombs. The buff raises the push speed from 0.5 to 0.65.
float Zobrel的重击爆炸特效::OnHurtAkuma(float hurtValue, 魔物基类& target) {
  target.AddBreak(2);
  if (repulse) target.Repulsed(0.5f, Buff管理器::Has("Tenquaro") ? 0.65f : 0.5f, character);
  return hurtValue;
}

// Hobrask's circle: a blast of wind at first, and then a steady breeze.
class Hobrask法阵 final : public 效果物体基类 {
 public:
  static void Describe(Type<Hobrask法阵>& type) { type.Method("SetFirst", &Hobrask法阵::SetFirst); }

  // Despite its name it clears the flag. From then on hits bring only the slow push.
  void SetFirst() { first_ = false; }

 private:
  // A reused circle has had its flag cleared, so it must be set again for the opening blast.
  void OnHandOut() override { first_ = true; }

  float OnHurtAkuma(float hurtValue, 魔物基类& target) override {
    if (first_) {
      target.AddBreak(10);
      target.Repulsed(0.5f, 3, character);
    }
    target.Repulsed(2, 0.05f, character);
    return hurtValue;
  }

  bool first_ = true;
};
REGISTER_TYPE(Hobrask法阵, 效果物体基类);

class BrudnayE特效 final : public 效果物体基类 {
  // This hook returns nothing, so unlike OnHurtAkuma it cannot change the damage of the hit.
  void AfterAkuma(float /*hurtValue*/, 魔物基类& target) override {
    target.AddBreak(5);
    target.Repulsed(0.4f, 4, character);
    target.SetBonus(Element::风, -0.2f, 0, 0, 7, "BrudnayE");
    DropEnergyOnce(3);
  }
};
REGISTER_TYPE(BrudnayE特效, 效果物体基类);

// It holds monsters in place until its clip lets them go.
class CledrixE特效 final : public 效果物体基类 {
 public:
  static void Describe(Type<CledrixE特效>& type) {
    type.Method("SetRepulse", &CledrixE特效::SetRepulse);
  }

  // This too clears its flag: later hits still deal damage but no longer hold the monster.
  void SetRepulse() { repulse_ = false; }

 private:
  void OnHandOut() override { repulse_ = true; }

  float OnHurtAkuma(float hurtValue, 魔物基类& target) override {
    // A push at speed 0 moves nothing, but keeps the monster in the repulsed state for 1.5, and
    // each further hit asks for it again.
    if (repulse_) target.Repulsed(1.5f, 0, character);
    DropEnergyOnce(3);
    return hurtValue;
  }

  bool repulse_ = true;
};
REGISTER_TYPE(CledrixE特效, 效果物体基类);

class SorquenE特效 final : public 效果物体基类 {
  float OnHurtAkuma(float hurtValue, 魔物基类& target) override {
    DropEnergyOnce(1);
    return AgainstTheHale(hurtValue, target);
  }
};
REGISTER_TYPE(SorquenE特效, 效果物体基类);

REGISTER_TYPE(SorquenQ特效, 效果物体基类);

// Damage from a cast not marked fromSorquen passes through untouched. Otherwise the health bonus
// applies first, and a monster outside the first row in lineNum takes half: 1000 becomes 1150,
// then 575. A monster with no cell counts as fully hit. lineNum must hold at least one row here,
// because front() on an empty list is undefined.
float SorquenQ特效::OnHurtAkuma(float hurtValue, 魔物基类& target) {
  PlayEFAudio(Conf().火元素箭命中, 0.8f);
  if (!fromSorquen) return hurtValue;
  const float value = AgainstTheHale(hurtValue, target);
  const bool grazed = target.currGrid && target.currGrid->Row() != lineNum.front();
  return grazed ? value * 0.5f : value;
}

class VumbricoQ特效 final : public 效果物体基类 {
 public:
  static void Describe(Type<VumbricoQ特效>& type) { type.Method("Shake", &VumbricoQ特效::Shake); }

  void Shake() { 镜头管理器::Instance()->TriggerShake(); }

 private:
  float OnHurtAkuma(float hurtValue, 魔物基类& target) override {
    target.AddElement(Element::冻结);
    // No character is passed as the source of this freeze, unlike the falling ice arrow's, which
    // names its owner.
    target.Frozen(3, nullptr);
    return hurtValue;
  }
};
REGISTER_TYPE(VumbricoQ特效, 效果物体基类);

// --- Effects that are all in their templates ---

class Tranvosk挥砍特效 final : public 效果物体基类 {};
// These types override nothing, so their hits are handled entirely by the base class.
class Tranvosk光剑特效 final : public 效果物体基类 {};
class Trozelm的水花 final : public 效果物体基类 {};
class CledrixA特效 final : public 效果物体基类 {};
class CledrixZ特效 final : public 效果物体基类 {};
class NebroskQ特效 final : public 效果物体基类 {};
class 普通箭命中特效 final : public 效果物体基类 {};
class 火元素箭命中特效 final : public 效果物体基类 {};
class SkorwelElvarsk特效 final : public 效果物体基类 {};
class OmvadikQ特效 final : public 效果物体基类 {};
class Omvadik雷狼协同攻击特效 final : public 效果物体基类 {};
REGISTER_TYPE(Tranvosk挥砍特效, 效果物体基类);
REGISTER_TYPE(Tranvosk光剑特效, 效果物体基类);
REGISTER_TYPE(Trozelm的水花, 效果物体基类);
REGISTER_TYPE(CledrixA特效, 效果物体基类);
REGISTER_TYPE(CledrixZ特效, 效果物体基类);
REGISTER_TYPE(NebroskQ特效, 效果物体基类);
REGISTER_TYPE(普通箭命中特效, 效果物体基类);
REGISTER_TYPE(火元素箭命中特效, 效果物体基类);
REGISTER_TYPE(SkorwelElvarsk特效, 效果物体基类);
REGISTER_TYPE(OmvadikQ特效, 效果物体基类);
REGISTER_TYPE(Omvadik雷狼协同攻击特效, 效果物体基类);
REGISTER_TYPE(角色护盾, 光效);

}  // namespace tupsanor
