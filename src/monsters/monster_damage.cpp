// What a hit passes through on a monster: named shields, elemental armour, then its hit points.
#include "battle/damage.h"
#include "battle/player_manager.h"
#include "battle/reaction_words.h"
#include "battle/reactions.h"
#include "battle/run_buffs.h"
#include "characters/character.h"
#include "hitboxes/effect.h"
#include "hud/damage_number.h"
#include "hud/health_bar.h"
#include "monsters/monster.h"
#include "monsters/shield.h"
#include "platform/platform.h"
#include "services/game_conf.h"

namespace tupsanor {

namespace {

// The flash fades with the time that it has left: a hit's tenth of a second starts half white.
constexpr float kFlashPerSecond = 5;

// How strongly the element of a hit (row) works on that of an armour (column).
constexpr int InteractionMatrix[7][7] = {
    // 火 水 雷 冰 风 岩 草
    {0, 1, 1, 2, 1, 0, 1},  // 火
    {2, 0, 0, 0, 1, 0, 1},  // 水
    {1, 1, 0, 1, 1, 0, 1},  // 雷
    {1, 1, 1, 0, 1, 0, 0},  // 冰
    {1, 1, 1, 1, 0, 0, 0},  // 风
    {1, 1, 1, 1, 0, 1, 0},  // 岩
    {0, 2, 1, 0, 0, 0, 0},  // 草
};

// Gives 0 when either side lies outside the seven listed elements, 物理 included, so the table is
// never indexed out of bounds. The enum counts the listed elements from 1 and the table from 0,
// hence the two subtractions: a 火 hit on 冰 armour reads row 0, column 3 and gives 2.
float Interaction(Element hit, Element armor) {
  const auto listed = [](Element element) {
    return element >= Element::火 && element <= Element::草;
  };
  if (!listed(hit) || !listed(armor)) return 0;
  return static_cast<float>(
      InteractionMatrix[static_cast<int>(hit) - 1][static_cast<int>(armor) - 1]);
}

// Walks a copy of the list, so a change to the list during AddLayer does not upset the loop. The
// reference is tested again before each layer, not once per sword.
void StackLightSwords(int layers) {
  for (const auto& sword : Snapshot(PlayerManager::Instance()->TranvosksLightSwords)) {
    for (int i = 0; sword && i < layers; ++i) sword->AddLayer();
  }
}

bool CanFlash(const SpriteRenderer& sprite) {
  return sprite.ObjectName() != "棍" && sprite.ObjectName() != "斧";
}

void LightUp(const std::vector<Ref<SpriteRenderer>>& sprites, float secondsLeft) {
  for (const auto& sprite : sprites) sprite->flash = secondsLeft * kFlashPerSecond;
}

}  // namespace

// The order matters. CalculateDmg lets the elements react before anything is taken off; then named
// shields absorb, the armour wears, and what is left of the damage comes off the hit points.
void 魔物基类::Hurt(const Hit& incoming) {
  if (dead_) return;
  const bool elementless = Buff管理器::Has("断绝深仇");
  Hit hit = incoming;
  // Changed before the calculation, so that the reactions, too, see a hit of 物理.
  if (elementless) hit.element = Element::物理;
  const tupsanor::Hurt hurt = CalculateDmg(hit);

  // A fall hit on an airborne monster adds a layer and pushes it by the new count: with 1 layer
  // before, it has 2 after and is pushed at speed 1 for half a second.
  if (hurt.hurtTypes.Has(HurtType::Fall) && KnockUpLayer > 0) {
    KnockUpLayer += 1;
    Repulsed(0.5f, KnockUpLayer * 0.5f);
  }
  float damage = hurt.hurtValue;
  // Pierce skips the named shields, but not the armour or the hit points. AbsorbByShields lowers
  // the damage in place: 300 against a shield of 200 shows 200 as absorbed and goes on with 100.
  if (damage > 0 && !hurt.hurtTypes.Has(HurtType::Pierce)) {
    const float absorbed = AbsorbByShields(damage);
    if (absorbed > 0) ShowHurtNum(hurt, absorbed, true);
  }
  // Armour wears by element and poise and takes nothing off the damage. A hit that the shields
  // swallowed whole still wears it.
  OnArmorHurt(hurt.element, hurt.elementAmount, hurt.poiseDmg);

  // Set just for the length of SetHp, because Dead() reads it to reward the character. A death by
  // another way, such as reaching the stone, finds null here.
  killer = hit.character;
  // Called even when no damage is left: SetHp redraws the health bar, which also shows the shields
  // that have just shrunk.
  SetHp(actualHp - static_cast<float>(RoundToInt(damage)));
  killer = nullptr;

  if (hit.character && Buff管理器::Has("愈战弥坚")) {
    hit.character->Treat(hit.character->actMaxHp * 0.05f, nullptr);
  }
  // Looks at the element after the change above, so under 断绝深仇 a hit of whatever element stacks
  // two layers.
  if (hit.element == Element::物理) StackLightSwords(elementless ? 2 : 1);
  if (damage > 0) ShowHurtNum(hurt, damage, false);
  if (actualHp > 0) FlashBody(0.1f);
}

// The figures are settled before the elements react, so what the reaction adds to the body or uses
// up does not alter the damage of this same hit.
Hurt 魔物基类::CalculateDmg(const Hit& hit) {
  tupsanor::Hurt raw = tupsanor::Hurt::OnAkuma(hit, this);
  tupsanor::Hurt hurt = 伤害计算器::HurtAkuma(raw);
  元素反应管理器::Instance()->ElementalReactions(*this, hit);
  return hurt;
}

// Takes from the newest shield first, leaves in `damage` what gets through and returns what was
// held. With 250 damage, a newest shield of 100 and an older one of 200, the first goes, the
// second drops to 50, and 250 is returned with 0 left.
float 魔物基类::AbsorbByShields(float& damage) {
  float absorbed = 0;
  while (damage > 0 && !shields.Empty()) {
    // A copy, since its name and value are still needed while the table is being changed.
    const ShieldTable::Shield shield = *shields.Newest();
    const float taken = std::min(shield.value, damage);
    // A shield that matches the damage exactly is removed, so none stays behind with a value of 0.
    if (shield.value > damage) {
      shields.Set(shield.name, shield.value - damage);
    } else {
      shields.Remove(shield.name);
    }
    absorbed += taken;
    damage -= taken;
  }
  return absorbed;
}

void 魔物基类::ShowHurtNum(const tupsanor::Hurt& hurt, float value, bool isShield) {
  const std::string label =
      hurt.hurtTypes.Has(HurtType::Overloaded) ? "超载" : ToString(hurt.element);
  const bool crit = !isShield && hurt.hurtTypes.Has(HurtType::Crit);
  伤害数字::Create(Position())->ShowHurtNum(RoundToInt(value), label, !isShield, isShield, crit);
}

// Counts as one unit of the element without poise, so it wears armour as well. The reaction may
// kill the monster, which is why CheckWater and SetArmor test dead_ after calling this.
void 魔物基类::AddElement(Element element) {
  if (dead_) return;
  elementTimer = 0;
  OnArmorHurt(element, 1, 0);
  元素反应管理器::Instance()->ElementalReactions(*this, element);
}

// A monster is immune to the element of its own attacks. Values of 0 or less pass through
// unchanged and show no text.
float 魔物基类::ElementalLifeOnHurt(Element hurtElement, float hurtValue) {
  if (hurtElement != actualElement_A || hurtValue <= 0) return hurtValue;
  元素反应文字管理器::Instance()->ShowText("免疫", Position());
  return 0;
}

// A dead monster keeps its value, so nothing revives it here. On a fatal value the bar is not
// redrawn, as Dead() destroys it.
void 魔物基类::SetHp(float value) {
  if (dead_) return;
  actualHp = value;
  if (value <= 0) return SetCurrState(AkumaState::Dead);
  UpdateHealthBar();
}

void 魔物基类::UpdateHealthBar() {
  if (HealthBar && HealthBar->object()->ActiveSelf()) {
    HealthBar->UpdateBar(actualHp, maxHp, &shields, kBarLayer);
  }
}

// Heals up to maxHp at most: at 950 of 1000, a treatment of 100 adds 50. Bosses are left out.
void 魔物基类::Treat(float treatAmount) {
  if (actualHp > 0 && !IsBoss()) SetHp(actualHp + std::min(maxHp - actualHp, treatAmount));
}

// Without stacking the value replaces the old one and maxValue plays no part. With stacking it
// adds to a shield that is already there, up to maxValue, and does nothing if there is none: 80
// plus 50 with a limit of 100 gives 100.
void 魔物基类::SetShield(std::string_view name, float value, bool stacking, float maxValue) {
  if (!stacking) {
    shields.Set(name, value);
  } else if (shields.Has(name)) {
    shields.Set(name, std::min(maxValue, shields.Value(name) + value));
  }
  UpdateHealthBar();
}

bool 魔物基类::ShieldHolds() const { return Shield && Shield->hp > 0; }

// The element goes on the body before the new value is set, because AddElement itself wears armour
// by one unit: 岩 works on 岩 with factor 1, so fresh 岩 armour would start one point short. Listing
// the element in element_Unabated keeps the electro-charge from removing it at its end.
void 魔物基类::SetArmor(Element element, float value) {
  armorElement = element;
  if (!Contains(element_Unabated, element)) element_Unabated.push_back(element);
  AddElement(element);
  if (dead_) return;
  SetArmorValue(value);
  InitShieldHealthBar(value);
}

void 魔物基类::SetArmorValue(float value) {
  armorValue_ = value;
  OnArmorValueChange();
}

// The bar is made with the first armour and merely switched on again for later ones, since broken
// armour hides it and Dead() is what destroys it.
void 魔物基类::InitShieldHealthBar(float fullValue) {
  if (!armorHealthBar) {
    armorHealthBar = 血条::Create(Conf().血条);
    armorHealthBar->Init(object(), HealthBarOffset - Vec2{0, 0.07f}, ToString(armorElement), false,
                         true);
  }
  armorHealthBar->SetActive(true);
  armorHealthBar->UpdateBar(armorValue_, fullValue, nullptr, kBarLayer);
}

// A hit without an element amount leaves the armour alone, however great its poise damage. The new
// value is announced through SetArmorValue before the bar is hidden or redrawn.
void 魔物基类::OnArmorHurt(Element hurtElement, float elementAmount, float poiseDmg) {
  if (elementAmount <= 0 || armorValue_ <= 0 || dead_) return;
  SetArmorValue(armorValue_ -
                CarculateShieldHurt(hurtElement, armorElement, elementAmount, poiseDmg));
  if (!armorHealthBar) return;
  if (armorValue_ <= 0) return armorHealthBar->SetActive(false);
  armorHealthBar->UpdateBar(armorValue_, maxArmorValue, nullptr, kBarLayer);
}

// 冰 and 岩 also suffer from poise. A 火 hit of amount 1 and poise 5 takes 1 * 2 + 0.2 * 5 = 3 from 冰
// armour. A 物理 hit takes just the poise part from those two and a flat 0.2 from the rest. With an
// amount of 0, the poise part stands in for it.
float 魔物基类::CarculateShieldHurt(Element hurtElement, Element armorOrShieldElement,
                                    float elementAmount, float poiseDmg) {
  const float impact = 0.2f * poiseDmg;
  const bool brittle = armorOrShieldElement == Element::冰 || armorOrShieldElement == Element::岩;
  if (hurtElement == Element::物理) return brittle ? impact : 0.2f;
  const float wear = (elementAmount == 0 ? impact : elementAmount) *
                     Interaction(hurtElement, armorOrShieldElement);
  return brittle ? wear + impact : wear;
}

void 魔物基类::StartColorEF(float hurtLength, Ref<SpriteRenderer> sp) {
  if (!dead_) Run(FadeFlash(hurtLength, std::vector{sp}));
}

// One routine serves the whole body, and a new hit takes it over where it stands: in a crowd under
// a burst, a new routine and list for every hit would cost more than the hits.
void 魔物基类::FlashBody(float seconds) {
  if (dead_) return flash_.Stop();
  // The running routine reads this same list, so refilling it is enough to hand over the sprites
  // of the new hit.
  flashing_.clear();
  for (const auto& sprite : sps) {
    if (sprite && CanFlash(*sprite)) flashing_.push_back(sprite);
  }
  flashLeft_ = seconds;
  flashLitFrame_ = Time::Frame();
  // A running routine may have had its turn in this frame already, so the sprites are lit here at
  // once instead of waiting for it.
  if (!flash_) {
    flash_ = Run(FadeBodyFlash());
  } else {
    LightUp(flashing_, flashLeft_);
  }
}

// A flash lit again in this frame, before the routine's turn, starts to fade only in the next, as
// a new routine would.
Routine 魔物基类::FadeBodyFlash() {
  while (flashLeft_ > 0) {
    LightUp(flashing_, flashLeft_);
    co_await NextFrame();
    if (flashLitFrame_ != Time::Frame()) flashLeft_ -= Time::Delta();
  }
  // The loop ends without lighting the sprites for the last time, so they would keep the remainder
  // of the flash for good.
  LightUp(flashing_, 0);
}

// The list is taken by value because it has to live as long as the routine, past the end of the
// caller. Null sprites are dropped once, at the start.
Routine 魔物基类::FadeFlash(float seconds, std::vector<Ref<SpriteRenderer>> sprites) {
  std::erase_if(sprites, [](const auto& sprite) { return !sprite || !CanFlash(*sprite); });
  for (; seconds > 0; seconds -= Time::Delta()) {
    LightUp(sprites, seconds);
    co_await NextFrame();
  }
  LightUp(sprites, 0);
}

}  // namespace tupsanor
