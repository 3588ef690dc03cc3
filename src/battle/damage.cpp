/*
 * Turns the raw value of a hit into the damage dealt, with one formula for monsters and their
 * shields and a shorter one for characters. The monster formula first gathers the perks of the hit
 * and its attacker, then multiplies factor after factor in a fixed order. That order matters,
 * because factors also add tags to the hit and lower the monster's resistances. Both entry points
 * change the caller's record by its tags and return a copy that has the new value as well.
 */
#include "battle/damage.h"

#include <algorithm>
#include <array>
#include <bitset>

#include "battle/player_manager.h"
#include "battle/reaction_words.h"
#include "battle/run_buffs.h"
#include "characters/character.h"
#include "monsters/monster.h"
#include "monsters/shield.h"
#include "platform/platform.h"

namespace tupsanor {
namespace {

using enum Element;
using enum HurtType;

constexpr float kDebuffSeconds = 5;

// The share of a hit that gets past a defence or resistance. At `threshold` and below, only half
// of the value counts.
float Passing(float resistance, float threshold) {
  // A defence of 0.2 lets 0.8 through and one of 1 lets 0.25 through; the last form never reaches
  // zero, however high the value. Negative values raise the hit: -0.4 gives 1.2.
  if (resistance <= threshold) return 1 - 0.5f * resistance;
  if (resistance <= 0.5f) return 1 - resistance;
  return 1 / (3 * resistance + 1);
}

// What melting or vaporizing makes of a hit.
struct Amplification {
  float factor = 1;
  std::optional<HurtType> reaction;
};

Amplification AmplificationOn(const AuraBearer& target, const Hurt& hurt) {
  // Looks ahead to whether this hit will get its element applied, without touching the timer. With
  // an amount of 1, a timer of 3 leaves 2 and nothing reacts, while a timer of 1 leaves 0 and the
  // reaction counts.
  if (hurt.elementAmount <= 0 || float(target.elementTimer) - hurt.elementAmount > 0) return {};
  const bool burning = target.HasElement(燃烧) || target.HasElement(火);
  if (hurt.element == 冰 && burning) return {1.5f, Melt};
  if (hurt.element == 水 && burning) return {2, Vaporize};
  if (hurt.element != 火) return {};
  // The first match wins, so fire on a target with both water and ice vaporizes at 1.5 and does
  // not melt at 2.
  if (target.HasElement(冻结)) return {2, Melt};
  if (target.HasElement(水)) return {1.5f, Vaporize};
  if (target.HasElement(冰)) return {2, Melt};
  return {};
}

// Tags the hit and gives the factor.
float Amplify(const AuraBearer& target, Hurt& hurt, bool showWord) {
  const auto [factor, reaction] = AmplificationOn(target, hurt);
  if (!reaction) return factor;
  if (showWord) {
    元素反应文字管理器::Instance()->ShowText(reaction == Melt ? "融化" : "蒸发", target.Position());
  }
  // The tags go onto the caller's record, where ReactionBonus finds them afterwards.
  hurt.hurtTypes.Add(ElementReaction);
  hurt.hurtTypes.Add(*reaction);
  return factor;
}

// In the wind-riding game a monster takes a set number of blows, whatever their strength.
float WindWalkDamage(const Hurt& hurt) {
  if (!hurt.akuma) return hurt.hurtValue;
  const std::string& kind = hurt.akuma->ObjectName();
  // So these take one, two and five blows from full health; other monsters take the plain value.
  if (kind == "风史莱姆") return hurt.akuma->maxHp;
  if (kind == "大型风史莱姆") return hurt.akuma->maxHp * 0.5f;
  if (kind == "旋风球") return hurt.akuma->maxHp / 5;
  return hurt.hurtValue;
}

// The buffs, artifact sets and weapons that the formula for a monster asks about.
enum Perk {
  // The values index `kPerkNames` and the bits of Perks, so both lists must keep the same order
  // and `kPerkCount` must stay last.
  固定伤害,
  Kelmorv,
  Gorvantel,
  战狂,
  Zinvallo,
  Yotchel,
  教官,
  Plomvet,
  Ispadu,
  Ebzarith,
  Gotrezza,
  Cladrun,
  Ugrath鼓舞领域,
  BrudnayQ,
  Femquor,
  Tebulon,
  kPerkCount
};
constexpr std::array<std::string_view, kPerkCount> kPerkNames = {
    "固定伤害",       "Kelmorv",  "Gorvantel", "战狂",     "Zinvallo", "Yotchel",
    "教官",           "Plomvet",  "Ispadu",    "Ebzarith", "Gotrezza", "Cladrun",
    "Ugrath鼓舞领域", "BrudnayQ", "Femquor",   "Tebulon"};

// Which perks a hit carries. A hit asks about eight of them or more, so its names and its
// attacker's are each matched once, rather than every perk looked up in all of them.
class Perks {
 public:
  Perks(const Hurt& hurt, const 角色基类* attacker, std::string_view weapon) {
    for (const std::string& buff : hurt.buffs) Add(buff);
    if (!attacker) return;
    Add(attacker->artifact);
    Add(weapon);
    for (const auto& [buff, secondsLeft] : attacker->buffs) Add(buff);
  }

  bool Has(Perk perk) const { return held_.test(perk); }

 private:
  void Add(std::string_view name) {
    if (name.empty()) return;  // as an artifact set or weapon often is: no need to try each perk
    // Names that the formula never asks about are simply dropped.
    const auto found = std::ranges::find(kPerkNames, name);
    if (found != kPerkNames.end()) held_.set(found - kPerkNames.begin());
  }

  std::bitset<kPerkCount> held_;
};

// One hit on a monster, factor by factor. Some factors tag the hit or weaken the monster, which
// later ones then see.
class AkumaFormula {
 public:
  explicit AkumaFormula(Hurt& hurt)
      : hurt_(hurt),
        attacker_(hurt.chara),
        target_(hurt.akuma),
        weapon_(attacker_ && attacker_->IsTraveller()
                    ? std::string_view(PlayerManager::Instance()->TravllerWeapon)
                    : std::string_view()),
        perks_(hurt, attacker_.get(), weapon_) {}

  float Damage() {
    float damage = hurt_.hurtValue;
    // False without an attacker, which also keeps the two bonus methods below from reading a null
    // one.
    const bool boosted = attacker_ && !Has(固定伤害);
    if (boosted) damage = attacker_->atkBonus * damage;
    if (boosted) damage = ElementAndKindBonus() * damage;
    // Comes before Resistance, so the fire resistance that Yotchel lowers already counts for this
    // hit.
    damage = Explosion() * damage;
    // Rolled before Amplified adds its tags: a hit that melts or vaporizes can still be critical,
    // while one that arrives as a reaction cannot.
    if (boosted) damage = Critical() * damage;
    // These are read before ReactionBonus, so what Plomvet and Cladrun weaken there helps later
    // hits, not this one.
    const float defence = Defence();
    const float resistance = Resistance();
    const float amplification = Amplified();
    damage = ReactionBonus() * damage;
    damage = resistance * (defence * (amplification * damage));

    AfterEffects(damage);
    return IsFinishingBlow() ? target_->actualHp : damage;
  }

 private:
  // A buff of the hit or of the attacker, or the attacker's artifact set or weapon.
  bool Has(Perk perk) const { return perks_.Has(perk); }
  bool Is(HurtType type) const { return hurt_.hurtTypes.Has(type); }
  bool IsAny(HurtTypes types) const { return hurt_.hurtTypes.HasAny(types); }
  bool IsSwirlOf(Element element) const { return Is(Swirl) && hurt_.element == element; }

  void Weaken(Element element, float change, const char* key) const {
    // A hit on a shield has no monster here, and weakens nothing.
    if (target_) target_->SetBonus(element, change, 0, 0, kDebuffSeconds, key);
  }

  float ElementAndKindBonus() const {
    const auto entry = attacker_->ElementDamageBonus.find(hurt_.element);
    if (entry == attacker_->ElementDamageBonus.end()) return 1;
    float bonus = entry->second;
    // Bonuses add up rather than multiply: 1.3 for the element and 1.2 for the skill make 1.5, and
    // Kelmorv behind a shield makes it 1.7.
    if (const std::optional<float> kind = KindBonus()) bonus += *kind - 1;
    if (Has(Kelmorv) && !attacker_->shields.Empty()) bonus += 0.2f;
    return bonus;
  }

  std::optional<float> KindBonus() const {
    // A hit with several of these tags takes the first in this order.
    if (Is(Skl_A)) return attacker_->AtkBonus_A;
    if (Is(Skl_E)) return attacker_->AtkBonus_E;
    if (Is(Skl_Q)) return attacker_->AtkBonus_Q;
    if (Is(Skl_Z)) return attacker_->AtkBonus_Z;
    return std::nullopt;
  }

  float CritRate() const {
    float rate = attacker_->critRate;
    if (target_ && Has(Gorvantel)) {
      // A target that is both iced and frozen gives 0.3 in all.
      if (target_->HasElement(冰)) rate += 0.1f;
      if (target_->HasElement(冻结)) rate += 0.2f;
    }
    if (Has(战狂) && attacker_->Hp() < 0.7f * attacker_->actMaxHp) rate += 0.2f;
    return rate;
  }

  float Critical() {
    if (Is(ElementReaction)) return 1;
    const bool certain = Has(Zinvallo);
    const float percent = certain ? 100 : CritRate() * 100;
    // A rate of 0 never crits, since even the lowest roll stops it.
    if (percent <= float(RandomInt(0, 100))) return 1;
    hurt_.hurtTypes.Add(Crit);
    return certain ? attacker_->critDamage + 0.5f : attacker_->critDamage;
  }

  float Explosion() const {
    if (!Is(Boom) || !Has(Yotchel)) return 1;
    Weaken(火, -0.2f, "Yotchel");
    return 1.2f;
  }

  float Defence() const {
    if (!target_) return 1;
    const float passing = Passing(target_->defBonus, 0);
    if (!target_->HasBuff("Cledrix的泡影")) return passing;
    // Added to the share, not multiplied: 0.7 becomes 1.2, or 1.7 on a frozen or electro-charged
    // monster.
    return passing + (target_->isFrozen || target_->isElectro_Charging ? 1 : 0.5f);
  }

  float Resistance() const {
    if (!target_ || !Resistances::Covers(hurt_.element)) return 1;
    return Passing(target_->ElementDMGRES[hurt_.element], -0.3f);
  }

  float Amplified() {
    // Only shields show the word from here.
    if (target_) return Amplify(*target_, hurt_, false);
    return hurt_.shield ? Amplify(*hurt_.shield, hurt_, true) : 1;
  }

  float ReactionBonus() const {
    if (!Is(ElementReaction)) return 1;
    // The parts add up: a melt with 教官, Ebzarith and 魔术技巧 gets 1.4 + 0.3 + 0.3 = 2.
    float bonus = Has(教官) ? 1.4f : 1;
    if (Has(Plomvet) && Is(Swirl)) {
      bonus += 0.5f;
      Weaken(风, -0.2f, "Plomvet");
      // A swirl that carries another element weakens the monster against that one as well as
      // against wind.
      if (hurt_.element != 风) Weaken(hurt_.element, -0.2f, "Plomvet染色");
    }
    const HurtTypes thunder{Superconduct, Overloaded, Electro_Charged, WaterElectro_Charged};
    if (Has(Ispadu) && (IsSwirlOf(雷) || IsAny(thunder))) bonus += 0.3f;
    if (Has(Ebzarith) && (IsSwirlOf(火) || IsAny({Overloaded, Vaporize, Melt}))) bonus += 0.3f;
    if (Has(Gotrezza) && (IsSwirlOf(水) || IsAny({Electro_Charged, Vaporize}))) bonus += 0.3f;
    if (Has(Cladrun) && Is(Overloaded)) {
      bonus += 0.5f;
      Weaken(火, -0.2f, "Cladrun火");
      Weaken(雷, -0.2f, "Cladrun雷");
    }
    // Fixed damage keeps the bonuses above but takes none from the run buffs or fields below.
    if (Has(固定伤害)) return bonus;

    if (Buff管理器::Has("魔术技巧")) bonus += 0.3f;
    if (IsAny({Vaporize, Melt}) && Has(Ugrath鼓舞领域)) bonus += 0.5f;
    if (IsAny({Vaporize, Melt}) && Buff管理器::Has("熔融之火")) bonus += 0.5f;
    if (Is(Swirl) && Has(BrudnayQ)) bonus += 0.5f;
    return bonus;
  }

  void AfterEffects(float damage) const {
    if (Has(Femquor)) Weaken(岩, -0.3f, "Femquor");
    // Tebulon adds a hit of a fifth, such as 100 for 500. Physical hits are left out, so they
    // never set off another.
    if (target_ && hurt_.element != 物理 && Has(Tebulon)) {
      target_->Hurt({.value = 0.2f * damage, .character = attacker_, .buffs = hurt_.buffs});
    }
  }

  bool IsFinishingBlow() const {
    // With 1000 health at most, a monster below 50 loses exactly what it has left.
    return weapon_ == "旅行剑" && target_ && target_->actualHp < 0.05f * target_->maxHp &&
           !target_->IsBoss();
  }

  // The order of these members matters: `weapon_` is built from `attacker_`, and `perks_` from
  // both.
  Hurt& hurt_;
  const Ref<角色基类> attacker_;
  const Ref<魔物基类> target_;
  const std::string_view weapon_;  // only the traveller has one
  const Perks perks_;
};

}  // namespace

REGISTER_TYPE(伤害计算器, Behaviour);

Hurt 伤害计算器::HurtAkuma(Hurt& hurt) {
  const bool windWalk = PlayerManager::Instance()->InMode("御风而行");
  const float damage = windWalk ? WindWalkDamage(hurt) : AkumaFormula(hurt).Damage();
  // Copied only after the formula has run, so that the copy has the new tags too.
  Hurt result = hurt;
  result.hurtValue = damage;
  return result;
}

Hurt 伤害计算器::HurtChara(Hurt& hurt) {
  const float attack = hurt.akuma ? hurt.akuma->atkBonus : 1;
  // Here `chara` is the one being hit and must be set, while `akuma` may be null. The defence
  // divides: 1.25 leaves 0.8 of the hit.
  const float defence = 1 / hurt.chara->defBonus;
  const float amplification = Amplify(*hurt.chara, hurt, true);
  Hurt result = hurt;
  result.hurtValue = defence * (amplification * (attack * hurt.hurtValue));
  return result;
}

}  // namespace tupsanor
