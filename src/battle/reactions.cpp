/*
 * Decides what happens when an element reaches a target. ElementalReactions lets a heavy hit
 * shatter a frozen target, then, if the target's lock has run down, applies the element to a copy
 * of the aura and writes back what is left. Fire, water, thunder, ice and grass join the aura
 * before pairs are looked for, while wind and rock only react with what is there. Reactions run in
 * sequence on the same copy, so an element used up by one is gone for the next test. elementTimer
 * on the target is the lock they share.
 */
#include "battle/reactions.h"

#include <array>
#include <functional>
#include <ranges>
#include <span>

#include "battle/grid.h"
#include "battle/reaction_words.h"
#include "characters/character.h"
#include "hitboxes/effect.h"
#include "hitboxes/field_hit_boxes.h"
#include "hitboxes/projectile.h"
#include "monsters/monster.h"
#include "platform/platform.h"
#include "services/audio/audio_manager.h"
#include "services/game_conf.h"

namespace tupsanor {
namespace {

using enum Element;
using Manager = 元素反应管理器;

// Counted in calls of ElementalReactions, not in seconds. If nothing else touches the timer, the
// two calls after a reaction see a lock of 2 and 1 and leave the aura alone; the third sees 0 and
// may react.
constexpr int kLockAfterReaction = 3;
constexpr float kShatterPoise = 10;

// One icon and the state that replaces it: an aura of 水 and 冻结 shows only the frozen icon. The
// picture is a pointer to member, so the table can be constant while the picture is looked up at
// drawing time.
struct Icon {
  Element element;
  std::optional<Element> hiddenBy;
  const Template* GameConf::*picture;
};

constexpr Icon kIcons[] = {
    {火, 燃烧, &GameConf::火元素图标}, {水, 冻结, &GameConf::水元素图标},
    {冰, 冻结, &GameConf::冰元素图标}, {雷, {}, &GameConf::雷元素图标},
    {风, {}, &GameConf::风元素图标},   {岩, {}, &GameConf::岩元素图标},
    {草, 激化, &GameConf::草元素图标}, {冻结, {}, &GameConf::冻结图标},
    {燃烧, {}, &GameConf::燃烧图标},   {激化, {}, &GameConf::激化图标},
};

// Whether a reaction on the target earns the character the reward of its artifact set.
bool Earns(Ref<角色基类> character, const AuraBearer& target, const std::string& artifact) {
  // The cooldown is itself a buff, named after the set: "教官CD" blocks the reward of "教官" for as
  // long as it lasts.
  return target.Kind() != ObjType::Character && character && character->Hp() > 0 &&
         character->artifact == artifact && !character->HasBuff(artifact + "CD");
}

// One element meeting one aura. It works on a copy of the aura, for the caller to write back.
class Reaction {
 public:
  Reaction(AuraBearer& target, Ref<角色基类> attacker)
      : target_(target), kind_(target.Kind()), attacker_(attacker), aura_(target.elementsOnBody) {}

  void IceBreak() const {
    target_.ThawByReaction();
    // The poise damage of 1 is below kShatterPoise, so this damage cannot count as a shattering
    // hit in its turn.
    target_.Hurt({.value = Attack(Manager::碎冰atk),
                  .elementAmount = 1,
                  .poiseDamage = 1,
                  .hurtTypes = {HurtType::ElementReaction, HurtType::Icebreaking},
                  .character = kind_ == ObjType::Akuma ? attacker_ : nullptr});
    ShowEffect(Conf().碎冰特效, target_.Position());
  }

  // Gives the aura that is left.
  Elements Apply(Element element) {
    switch (element) {
      case 火:
        ApplyFire();
        break;
      case 水:
        ApplyWater();
        break;
      case 雷:
        ApplyThunder();
        break;
      case 冰:
        ApplyIce();
        break;
      case 风:
        ApplyWind();
        break;
      case 岩:
        ApplyRock();
        break;
      case 草:
        Add(草);
        break;
      default:
        break;
    }
    // The aura is moved out, so a Reaction is good for one Apply.
    return std::move(aura_);
  }

 private:
  bool Has(Element element) const { return Contains(aura_, element); }
  bool HasFire() const { return Has(火) || Has(燃烧); }
  bool HasIce() const { return Has(冰) || Has(冻结); }

  void Add(Element element) {
    // Burning does not count as plain fire here: fire that meets 燃烧 is added beside it, and Remove
    // then takes 燃烧 first.
    if (!Has(element)) aura_.push_back(element);
  }

  // Burning and frozen are used up in place of their element.
  void Remove(Element element) {
    // Elements listed as unabated stay in the aura through any reaction, and can react again once
    // the lock is over.
    if (Contains(target_.element_Unabated, element)) return;
    if (element == 火 && RemoveFirst(aura_, 燃烧)) return;
    if (element == 冰 && RemoveFirst(aura_, 冻结)) return target_.ThawByReaction();
    RemoveFirst(aura_, element);
  }

  // Ice goes before water, and overload needs fire that is still left. With 冰 and 雷 on the target,
  // Melt uses up 冰 and the new 火, so 雷 remains and nothing overloads.
  void ApplyFire() {
    Add(火);
    if (HasIce()) {
      Melt();
    } else if (Has(水)) {
      Vaporize();
    }
    if (Has(雷)) Overloaded();
  }

  void ApplyWater() {
    Add(水);
    if (HasFire()) Vaporize();
    // Plain ice only: water on a target that is already 冻结 does not freeze it again.
    if (Has(冰)) Frozen();
    if (Has(雷)) Electro_Charged();
  }

  void ApplyThunder() {
    Add(雷);
    if (HasIce()) {
      Superconduct();
    } else if (Has(水)) {
      Electro_Charged();
    }
    if (Has(火)) Overloaded();
  }

  void ApplyIce() {
    Add(冰);
    if (HasFire()) {
      Melt();
    } else if (Has(雷)) {
      Superconduct();
    }
    if (Has(水)) Frozen();
  }

  // One swirl a call, in this order: with 火 and 雷 on the target, fire swirls and thunder stays.
  // Wind itself is never stored in the aura.
  void ApplyWind() {
    if (HasFire()) return Swirl(火, Conf().扩散火特效);
    if (Has(水)) return Swirl(水, Conf().扩散水特效);
    if (Has(雷)) return Swirl(雷, Conf().扩散雷特效);
    if (HasIce()) return Swirl(冰, Conf().扩散冰特效);
  }

  // Fire yields a shard of its own and the other elements share one: 火 with 水 gives two, 水 with 雷
  // gives one. Crystalize takes nothing from the aura.
  void ApplyRock() {
    if (Has(火)) Crystalize();
    if (Has(燃烧) || Has(水) || Has(雷) || HasIce()) Crystalize();
  }

  void Melt() {
    Remove(冰);
    Remove(火);
    Finish("融化");
  }

  void Vaporize() {
    Remove(水);
    Remove(火);
    Finish("蒸发");
  }

  void Overloaded() {
    Remove(火);
    Remove(雷);
    Ispadu();
    // Burst passes on the target where it is a character, not the attacker, so the attacker is
    // handed to the effect afterwards. The template must therefore be a 超载特效.
    Burst(Conf().超载特效, Manager::超载atk, {HurtType::Overloaded, HurtType::Boom})
        .As<超载特效>()
        ->chara = attacker_;
    PlayEFAudio(Conf().超载);
    Finish("超载");
  }

  void Superconduct() {
    Remove(冰);
    Remove(雷);
    Ispadu();
    Burst(Conf().超导特效, Manager::超导atk, {HurtType::Superconduct});
    PlayEFAudio(Conf().超导);
    Finish("超导");
  }

  void Swirl(Element element, const Template* effect) {
    Remove(element);
    if (element == 雷) Ispadu();
    Burst(effect, Manager::扩散atk, {HurtType::Swirl});
    PlayEFAudio(Conf().扩散, 0.5f);
    Finish("扩散");
  }

  // Both elements stay until the charge has run out.
  void Electro_Charged() {
    Ispadu();
    const std::string& name = target_.ObjectName();
    // These monsters get no charge, no word and no lock, although the Ispadu reward may already
    // have been given.
    if (kind_ == ObjType::Akuma && (Contains(name, "雷史莱姆") || Contains(name, "雷锤"))) return;
    Manager::Instance()->Run(target_.Electro_Charged(Attack(Manager::感电atk)));
    Finish("感电");
  }

  void Frozen() {
    Remove(水);
    Remove(冰);
    // Ice that cannot be used up prevents freezing: the target loses its water, if that can be
    // removed, but no word appears and no lock is set.
    if (Contains(target_.element_Unabated, 冰)) return;
    target_.FreezeByReaction(attacker_);
    ShowWord("冻结");
    target_.elementTimer = kLockAfterReaction;
  }

  // The shard belongs to the monsters' side so that it flies back and meets a character.
  void Crystalize() {
    const Ref<网格> cell = target_.CurrGrid();
    // Without a cell there is no row to fly along, so no shard, word or lock follows.
    if (kind_ == ObjType::Character || !cell) return;
    Launch(Conf().结晶晶片, {.pos = cell->position,
                             .vx = -500,
                             .lineNum = cell->Row(),
                             .targetPos = cell->position - Vec2{1, 0},
                             .master = ObjType::Akuma,
                             .onlyLine = true});
    Finish("结晶");
  }

  // The artifact set that hurries its wearer's skill on a thunder reaction.
  void Ispadu() const {
    if (!Earns(attacker_, target_, "Ispadu")) return;
    // Moves the skill timer on by a fifth of the cooldown: 2 for an actECD of 10.
    attacker_->timer_E += 0.2f * attacker_->actECD;
    attacker_->AddBuff("IspaduCD", kForever);
  }

  // The division is done in integers, so 150 gives 15, and a value that is not a multiple of ten
  // would lose its remainder.
  float Attack(int full) const { return float(kind_ == ObjType::Character ? full / 10 : full); }

  // An area effect that hurts the target's own side.
  Ref<效果物体基类> Burst(const Template* effect, int attack, HurtTypes types) const {
    // The effect's master is the side opposite to the target, which makes the target's own side
    // the one to be hit.
    const bool onCharacter = kind_ == ObjType::Character;
    types.Add(HurtType::ElementReaction);
    return Cast(effect, {.pos = target_.Position(),
                         .master = onCharacter ? ObjType::Akuma : ObjType::Character,
                         .character = dynamic_cast<角色基类*>(&target_),
                         .akuma = target_.OwningAkuma(),
                         .atk = Attack(attack),
                         .rows = 3,
                         .maxHits = 10,
                         .hurtTypes = types});
  }

  void ShowWord(const char* word) const {
    元素反应文字管理器::Instance()->ShowText(word, target_.Position());
  }

  void Finish(const char* word) {
    // A barrier reacts without a word but is locked like the rest.
    if (kind_ != ObjType::Barrier) ShowWord(word);
    target_.elementTimer = kLockAfterReaction;
  }

  AuraBearer& target_;
  const ObjType kind_;
  const Ref<角色基类> attacker_;
  Elements aura_;
};

}  // namespace

REGISTER_TYPE(元素反应管理器, Behaviour);

void 元素反应管理器::ElementalReactions(AuraBearer& target, const Hit& hit) {
  if (hit.character) Character = hit.character;
  // Overrides the hit's character: a character that is the target gets the credit itself. When
  // neither line applies, the previous Character stays.
  if (target.Kind() == ObjType::Character) Character = static_cast<角色基类*>(&target);

  Reaction reaction(target, Character);
  const int lock = target.elementTimer - 1;
  if (hit.poiseDamage >= kShatterPoise && target.HasElement(冻结)) reaction.IceBreak();
  // Comes after IceBreak, so that whatever its Hurt does to the timer is overwritten, and before
  // Apply, whose reactions set a new lock. A hit without an element still counts the lock down.
  target.elementTimer = lock;
  if (hit.elementAmount != 0 && lock <= 0) target.SetElementsOnBody(reaction.Apply(hit.element));
}

void 元素反应管理器::ElementalReactions(AuraBearer& target, Element element) {
  ElementalReactions(target, {.element = element, .elementAmount = 1});
}

void 元素反应管理器::教官(const AuraBearer& target) const {
  // Reads the Character left by the latest ElementalReactions call, so it belongs after that call.
  if (!Earns(Character, target, "教官")) return;
  Character->AddBuff("教官", 10);
  Character->AddBuff("教官CD", 30);
}

void 元素反应管理器::ElementLogoUpdate(Ref<Object> column, const Elements& elements) {
  if (!column || column->Doomed()) return;
  // Each icon asks after two elements: one pass over the aura answers them all.
  unsigned present = 0;
  // An element's enum value is its bit, so the values must stay below the number of bits in an
  // unsigned.
  for (const Element element : elements) present |= 1u << static_cast<int>(element);
  const auto has = [present](Element element) {
    return (present >> static_cast<int>(element) & 1) != 0;
  };
  std::array<const Template*, std::size(kIcons)> pictures{};
  std::size_t count = 0;
  for (const Icon& icon : kIcons) {
    if (!has(icon.element) || (icon.hiddenBy && has(*icon.hiddenBy))) continue;
    if (const Template* picture = Conf().*icon.picture) pictures[count++] = picture;
  }
  const std::span wanted(pictures.data(), count);
  // Most hits leave the aura as it was, and a burst lands hundreds in a step: seeing that takes
  // no memory.
  auto shown = column->RawChildren() | std::views::filter(std::not_fn(&Object::Doomed));
  const auto shows = [](const Object* icon, const Template* picture) {
    return icon->name.starts_with(picture->Name());
  };
  // Both rows follow the order of kIcons, so comparing them in sequence is enough.
  if (std::ranges::equal(shown, wanted, shows)) return;
  column->DestroyChildren();
  for (const Template* picture : wanted) Instantiate(picture, {.parent = column});
}

}  // namespace tupsanor
