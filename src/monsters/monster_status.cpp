// A monster's statuses: freeze, electro-charge, superconduct, pushes, knock-ups, bonuses, markers.
#include "battle/grid.h"
#include "battle/run_buffs.h"
#include "characters/character.h"
#include "hitboxes/effect.h"
#include "monsters/monster.h"
#include "platform/platform.h"
#include "services/game_conf.h"

namespace tupsanor {

namespace {

// Does nothing but last: its handle serves AddColdOrder as a timer that can be tested.
Routine Pause(float seconds) { co_await Seconds(seconds); }

// The artifact set that shields its wearer for freezing a monster.
void RewardSpurvok(角色基类& character) {
  if (character.artifact != "Spurvok" || character.HasBuff("SpurvokCD")) return;
  character.AddShield({.name = "Spurvok", .value = 400});
  character.AddBuff("SpurvokCD", 10);
}

}  // namespace

// From a factor of 1, three freezes of 2 seconds last 1.6, 1.2 and 0.8 seconds. The extra second
// of 凝结之冰 is added before the factor, so the first would last 3 * 0.8 = 2.4.
void 魔物基类::Frozen(float time, Ref<角色基类> character) {
  if (dead_ || Contains(ObjectName(), "冰史莱姆")) return;
  // Each freeze is shorter than the last, until the factor runs out and starts again.
  freezeResistance_act -= 0.2f;
  if (freezeResistance_act < 0) freezeResistance_act = freezeResistance;
  if (character) RewardSpurvok(*character);
  isFrozen = true;
  Tint(kFrozenTint);
  if (animator) animator->speed = 0;
  if (Buff管理器::Has("凝结之冰")) time += 1;
  After(time * freezeResistance_act, &魔物基类::FrozenCancel);
}

// The aura is changed in a copy and handed over whole through SetElementsOnBody, and just when 冻结
// was in it. Dead() calls this directly, having cancelled the call that would have done it.
void 魔物基类::FrozenCancel() {
  isFrozen = false;
  if (Elements aura = elementsOnBody; RemoveFirst(aura, Element::冻结)) SetElementsOnBody(aura);
  Tint(kWhite);
  if (animator) animator->speed = 1;
}

void 魔物基类::Tint(Color color) {
  for (const auto& sprite : sps) sprite->color = color;
}

// Up to three shocks, a second apart, and one such routine at a time. It breaks off as soon as 雷
// or 水 is gone from the body. A monster standing in water also sends one shock through it, at the
// start and not with every tick.
Routine 魔物基类::Electro_Charged(float hurtValue) {
  if (isElectro_Charging || dead_) co_return;
  if (currGrid && currGrid->IsWater()) ShockWater(hurtValue);
  isElectro_Charging = true;
  const Hit shock{.value = hurtValue,
                  .element = Element::雷,
                  .poiseDamage = 5,
                  .hurtTypes = {HurtType::Electro_Charged}};
  for (int tick = 0; tick < 3; ++tick) {
    co_await Seconds(1);
    if (!HasElement(Element::雷) || !HasElement(Element::水)) break;
    Hurt(shock);
  }
  isElectro_Charging = false;
  if (dead_) co_return;
  Elements aura = elementsOnBody;
  for (const Element element : {Element::雷, Element::水}) {
    // An element that belongs to the monster, such as that of its armour, stays on.
    if (!Contains(element_Unabated, element)) RemoveFirst(aura, element);
  }
  SetElementsOnBody(aura);
}

void 魔物基类::ShockWater(float hurtValue) {
  Cast(Conf().水面感电特效, {.pos = Position(),
                             .master = ObjType::Null,
                             .atk = hurtValue,
                             .maxHits = 10,
                             .hurtTypes = {HurtType::WaterElectro_Charged},
                             .line = Row()});
}

void 魔物基类::Superconduct() {
  if (dead_) return;
  if (!superconduct_) SetBonus(Element::物理, -0.25f, 0, 0, 12, "超导");
  superconduct_.Stop();
  superconduct_ = Run(CountSuperconduct());
}

Routine 魔物基类::CountSuperconduct() {
  for (superconductTimer = 12; superconductTimer > 0; --superconductTimer) co_await Seconds(1);
}

void 魔物基类::Repulsed(float time, float speed, Ref<角色基类> chara) {
  if (!dead_) Run(DoRepulsed(time, speed, chara));
}

Routine 魔物基类::DoRepulsed(float time, float speed, Ref<角色基类> chara) {
  // A paralyzed or aiming monster is not moved, and its state is left alone.
  if (currState == AkumaState::Paralyzed || currState == AkumaState::Aim) co_return;
  const float factor = chara && chara->HasBuff("Hobrask法阵") ? 2 : 1;
  SetCurrState(AkumaState::Repulsed);
  // Whole numbers, so that overlapping pushes sum back to exactly 0.
  const float push = std::trunc(speed * 1000 * factor * repulseResistanceProportion);
  // Pushes add up, and each takes back exactly its own share: with 500 and 1000 running, the end
  // of the first leaves 1000.
  repulseSpeed += push;
  co_await Seconds(time);
  repulseSpeed -= push;
  // The push that ends last, bringing the sum to 0, is the one that sends the monster walking. If
  // another state has taken over meanwhile, that state stands.
  if (repulseSpeed != 0 || currState != AkumaState::Repulsed) co_return;
  SetCurrState(AkumaState::Walk);
  Fall();
}

// Refused by monsters that are flying, shielded, paralyzed or of the two named kinds, and by those
// whose repulse proportion is 0.8 or less. The fall is due in 2 seconds, but the end of a push may
// bring it sooner.
void 魔物基类::KnockUp(int layer) {
  if (dead_ || isFlying || ShieldHolds() || currState == AkumaState::Paralyzed) return;
  if (Contains(ObjectName(), "护罩法师") || Contains(ObjectName(), "重卫士")) return;
  if (repulseResistanceProportion <= 0.8f) return;
  isFlying = true;
  SetCurrState(AkumaState::KnockUp);
  Run(AddKnockUpLayer(layer));
  After(2, &魔物基类::Fall);
}

// A moment later, so that the launching hit does not count as one on an airborne monster.
Routine 魔物基类::AddKnockUpLayer(int layer) {
  co_await Seconds(0.01f);
  if (isFlying) KnockUpLayer += static_cast<float>(layer);
}

// May be called both by the timer of KnockUp and by the end of a push; the later call finds no
// layers and does nothing. With 1000 maximum hit points and 2 layers the fall deals 300, or 600
// under 以柔克刚.
void 魔物基类::Fall() {
  if (KnockUpLayer == 0) return;
  const float share = Buff管理器::Has("以柔克刚") ? 0.3f : 0.15f;
  Hurt({.value = maxHp * share * KnockUpLayer, .hurtTypes = {HurtType::Fall}});
  // Cleared after the hit, not before: Hurt adds a layer for a fall hit on an airborne monster,
  // and that one has to go too.
  KnockUpLayer = 0;
  isFlying = false;
  // One whose armour broke in the air stays down.
  if (currState != AkumaState::Paralyzed) SetCurrState(AkumaState::Walk);
}

// A bonus under a key replaces the one before it. The old timer must stop first, or it would later
// take the old bonus off a second time and erase the new entry. An empty key is not recorded, so
// such bonuses pile up and cannot be replaced. A time of kForever starts no timer.
void 魔物基类::SetBonus(Element element, float elementRES, float ATK, float DEF, float time,
                        const std::string& key) {
  if (const auto old = BonusSetting.find(key); old != BonusSetting.end()) {
    old->second.timer.Stop();
    Apply(old->second.bonus, -1);
  }
  const Bonus bonus{element, elementRES, ATK, DEF};
  Apply(bonus, 1);
  const RoutineHandle timer = time < kForever ? Run(ExpireBonus(bonus, time, key)) : nullptr;
  if (!key.empty()) BonusSetting.insert_or_assign(key, RunningBonus{bonus, timer});
}

void 魔物基类::AddLastingBonus(float ATK, float DEF) {
  SetBonus(Element::物理, 0, ATK, DEF, kForever);
}

void 魔物基类::Apply(const Bonus& bonus, float sign) {
  // An element outside the resistance table changes attack and defence alone. The same bonus with
  // a sign of -1 undoes it.
  if (Resistances::Covers(bonus.element)) ElementDMGRES[bonus.element] += sign * bonus.elementRES;
  atkBonus += sign * bonus.ATK;
  defBonus += sign * bonus.DEF;
}

// The parameters are copies, since the routine outlives the call that started it. Erasing an empty
// key does nothing, as none is stored.
Routine 魔物基类::ExpireBonus(Bonus bonus, float time, std::string key) {
  co_await Seconds(time);
  Apply(bonus, -1);
  BonusSetting.erase(key);
}

// A repeated buff takes the new time, even a shorter one. One routine counts for all buffs and is
// started again after it has run out.
void 魔物基类::AddBuff(const std::string& buff, float time) {
  buffs[buff] = time;
  if (!buffCountdown_) buffCountdown_ = Run(CountDownBuffs());
}

Routine 魔物基类::CountDownBuffs() {
  while (!buffs.empty()) {
    co_await NextFrame();
    // Counted after the wait, so the frame in which the routine starts costs a buff nothing.
    for (auto& [buff, left] : buffs) left -= Time::Delta();
    std::erase_if(buffs, [](const auto& buff) { return buff.second <= 0; });
  }
}

// One entry per character: a new order replaces the old and opens a fresh window of 5 seconds. The
// entry outlasts its window, so HasColdOrder and Dead test the window as well.
void 魔物基类::AddColdOrder(Ref<角色基类> chara) {
  std::erase_if(coldOrder, [&](const ColdOrder& order) { return order.chara == chara; });
  coldOrder.push_back({chara, Run(Pause(5))});
}

bool 魔物基类::HasColdOrder(Ref<角色基类> chara) const {
  return std::ranges::any_of(
      coldOrder, [&](const ColdOrder& order) { return order.chara == chara && order.window; });
}

}  // namespace tupsanor
