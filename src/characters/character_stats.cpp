// A unit's stats: what artifacts and run buffs make of them, and the bonuses that come and go.
#include "battle/run_buffs.h"
#include "characters/character.h"
#include "platform/platform.h"
#include "services/tables.h"

namespace tupsanor {

namespace {

using enum Element;

struct ElementBonus {
  std::string_view source;
  Element element;
  float amount;
};

// clang-format off
constexpr ElementBonus kArtifactBonuses[] = {
    {"Ebzarith",  火,   0.2f},
    {"Gotrezza",  水,   0.2f},
    {"Ispadu",    雷,   0.2f},
    {"Gorvantel", 冰,   0.2f},
    {"Plomvet",   风,   0.2f},
    {"Wirzet",    物理, 0.2f},
    {"Femquor",   岩,   0.2f},
    {"Tebulon",   物理, 0.2f},
};
constexpr ElementBonus kRunBuffBonuses[] = {
    {"聚变之雷", 雷,   0.5f},
    {"熔融之火", 火,   0.5f},
    {"激荡之风", 风,   0.5f},
    {"霜寒之冰", 冰,   0.6f},
    {"Haxtrelo", 物理, 0.5f},
    {"易碎之棱", 冰,   0.5f},
    {"重嶂之岩", 岩,   0.5f},
};
// clang-format on

float ArtInvestment() {
  if (!Buff管理器::Has("艺术投资")) return 0;
  // A Ystz() of 4 gives 0.2, which is added to both the health factor and atkBonus.
  return 0.05f * static_cast<float>(Buff管理器::Instance()->Ystz());
}

bool Wields(const CharInfoItem* row, std::initializer_list<std::string_view> weaponTypes) {
  // A unit without a table row wields nothing, so bonuses bound to a weapon type pass it by.
  return row && std::ranges::any_of(weaponTypes, [row](std::string_view weaponType) {
           return Contains(row->WeaponType, weaponType);
         });
}

bool IsMelee(const CharInfoItem* row) { return Wields(row, {"单手剑", "双手剑", "长枪"}); }
bool IsRanged(const CharInfoItem* row) { return Wields(row, {"弓箭", "法器"}); }

}  // namespace

std::map<Element, float> 角色基类::NeutralElementBonus() {
  // Each element needs its entry, since ApplyBonus passes over an element it does not find.
  return {{物理, 1}, {火, 1}, {冰, 1}, {岩, 1}, {水, 1}, {草, 1}, {雷, 1}, {风, 1}};
}

void 角色基类::SetBuff() {
  ResetMaxHp(true);
  ResetAtk();
  ResetBonus();
  ResetDef();
  ResetECD();
  ResetCritRate();
  ResetCritDmg();
  ResetAtk_A();
  ResetAtk_E();
  ResetAtk_Q();
  ResetAtk_Z();
  if (Buff管理器::Has("Lurdevik")) SetAttackSpeedBuff(0.3f, kForever);
}

void 角色基类::ResetMaxHp(bool isStart) {
  // Shares are added, not multiplied, and gear comes on top unscaled: Kivvard with 固本培元, a MaxHp
  // of 1000 and 200 from gear give 1.65 x 1000 + 200 = 1850.
  float factor = artifact == "Kivvard" ? 1.3f : 1;
  if (artifact == "Brumvex" && IsMelee(charInfoItem)) factor += 0.2f;
  if (Buff管理器::Has("固本培元")) factor += 0.35f;
  factor += ArtInvestment();
  actMaxHp = factor * MaxHp + gear_.maxHp;
  // The start fills the health; a later recalculation leaves hp_ as it was.
  if (isStart) SetHp(actMaxHp);
  if (HaveHealthBar && !HealthBar && !isDead_) CreateHealthBar();
}

void 角色基类::ResetAtk() {
  atkBonus = 1;
  if (Buff管理器::Has("锐不可当")) atkBonus += 0.3f;
  atkBonus += ArtInvestment();
}

void 角色基类::ResetBonus() {
  // Adds to the present values, unlike ResetAtk and ResetDef, which start from 1, so the map has
  // to be neutral beforehand.
  for (const auto& [set, element, amount] : kArtifactBonuses) {
    if (artifact == set) ElementDamageBonus[element] += amount;
  }
  for (const auto& [buff, element, amount] : kRunBuffBonuses) {
    if (Buff管理器::Has(buff)) ElementDamageBonus[element] += amount;
  }
}

void 角色基类::ResetDef() {
  defBonus = 1;
  if (Buff管理器::Has("固若金汤")) defBonus += 0.35f;
}

void 角色基类::ResetECD() {
  actECD = E冷却;
  if (Buff管理器::Has("迅捷之息")) actECD *= 0.65f;
  // The two buffs multiply: a cooldown of 10 becomes 6.5, then 13.
  if (Buff管理器::Has("迟滞之水")) actECD *= 2;
}

void 角色基类::ResetCritRate() {
  critRate = 0.05f;
  if (artifact == "战狂") critRate += 0.15f;
  if (Buff管理器::Has("百步穿杨")) critRate += 0.2f;
  critRate += gear_.critRate;
}

void 角色基类::ResetCritDmg() { critDamage = 1.5f + gear_.critDamage; }

void 角色基类::ResetAtk_A() {
  AtkBonus_A = 1;
  if (artifact == "Brumvex" && IsMelee(charInfoItem)) AtkBonus_A += 0.2f;
  if (artifact == "Nimbrak" && IsRanged(charInfoItem)) {
    AtkBonus_A += 0.2f;
    SetAttackSpeedBuff(0.2f, kForever);
  }
}

void 角色基类::ResetAtk_E() {
  AtkBonus_E = 1;
  if (artifact == "赌徒") AtkBonus_E += 0.2f;
}

void 角色基类::Equip(const Gear& gear) {
  // Takes the old gear's share out and puts the new one in, so running bonuses stay. A critRate of
  // 0.25 with 0.1 from gear becomes 0.3 with gear of 0.15. The current health is not touched.
  actMaxHp = actMaxHp - gear_.maxHp + gear.maxHp;
  critRate = critRate - gear_.critRate + gear.critRate;
  critDamage = critDamage - gear_.critDamage + gear.critDamage;
  atkSpeed = atkSpeed - gear_.atkSpeed + gear.atkSpeed;
  gear_ = gear;
}

void 角色基类::SetAttackSpeedBuff(float speedMultiplier, float duration) {
  Run(ApplyAttackSpeedBuff(speedMultiplier, duration));
}

Routine 角色基类::ApplyAttackSpeedBuff(float speedMultiplier, float duration) {
  atkSpeed += speedMultiplier;
  co_await Seconds(duration);
  // Takes back its own share rather than restoring an old value, so overlapping buffs can end in
  // any order.
  atkSpeed -= speedMultiplier;
}

void 角色基类::SetBonus(const Bonus& bonus, float time, const std::string& key) {
  // Without a key, each call runs on its own and the bonuses add up.
  if (key.empty()) {
    Run(DoSetBonus(bonus, time));
    return;
  }
  RunningBonus& running = BonusSetting[key];
  if (running.expiry) {
    running.expiry.Stop();
    // The stopped routine can no longer take its bonus back, so it is done here. Otherwise a
    // renewed 0.2 would grow to 0.4.
    ApplyBonus(running.bonus, -1);
  }
  running = {bonus, Run(DoSetBonus(bonus, time))};
}

Routine 角色基类::DoSetBonus(Bonus bonus, float time) {
  ApplyBonus(bonus, 1);
  co_await Seconds(time);
  ApplyBonus(bonus, -1);
}

void 角色基类::ApplyBonus(const Bonus& bonus, float sign) {
  const auto entry = ElementDamageBonus.find(bonus.element);
  if (entry != ElementDamageBonus.end()) entry->second += sign * bonus.elementBonus;
  atkBonus += sign * bonus.atk;
  defBonus += sign * bonus.def;
  critRate += sign * bonus.critRate;
  critDamage += sign * bonus.critDamage;
}

void 角色基类::CountDownBuffs() {
  for (auto& [name, seconds] : buffs) seconds -= Time::Delta();
  // Removal waits until the loop is over, since erasing inside it would break the iteration. A
  // buff at exactly 0 is gone.
  std::erase_if(buffs, [](const auto& buff) { return buff.second <= 0; });
}

}  // namespace tupsanor
