/*
 * Looks up the chosen weapon by name, adds its stats to the traveller and runs its passive.
 * SetBonus is called from the traveller's SetWeapon, which must have reset atk_A and atk_E first,
 * because the stats are added on top. After that the traveller reports its normal attacks, skills
 * and hurts, and each handler checks the name again before acting. The counters here carry a
 * passive from one report to the next.
 */
#include "characters/traveller/weapon.h"

#include "battle/level_manager.h"
#include "battle/player_manager.h"
#include "characters/traveller/traveller.h"
#include "hitboxes/effect.h"
#include "monsters/monster.h"
#include "platform/platform.h"
#include "services/audio/audio_manager.h"
#include "services/game_conf.h"

namespace tupsanor {

REGISTER_TYPE(武器, Behaviour);

namespace {

struct WeaponStats {
  std::string_view name;
  float atk_A = 0;
  int atk_E = 0;
  角色基类::Gear gear;
};

// clang-format off
constexpr WeaponStats kWeapons[] = {
    {"Nelvorth",       500, 0,   {}},
    {"Grevoda",        300, 200, {.critRate = 0.2f}},
    {"Kelmorv",        100, 100, {.maxHp = 750}},
    {"旅行剑",         200, 100, {.maxHp = 1000}},
    {"Wibbold",        200, 100, {.maxHp = 1000}},
    {"Orbundel",       200, 200, {}},
    {"Tremvock的球棒", 200, 0,   {.critRate = 0.2f, .critDamage = 0.2f, .atkSpeed = -0.2f}},
    {"Zinvallo",       200, 100, {.critRate = 0.2f}},
    {"Helvasko",       200, 100, {.atkSpeed = 0.1f}},
    {"Pelfrask",       0,   0,   {.maxHp = 2000}},
};
// clang-format on

WeaponStats ChosenStats() {
  for (const WeaponStats& stats : kWeapons) {
    if (武器::Is(stats.name)) return stats;
  }
  // A name that isn't in the table gets zero stats and empty gear.
  return {};
}

}  // namespace

void 武器::Describe(Type<武器>& type) { type.Field("travller", &武器::travller); }

bool 武器::Is(std::string_view name) { return PlayerManager::Instance()->TravllerWeapon == name; }

void 武器::SetBonus() {
  const WeaponStats stats = ChosenStats();
  AtkUpofWibbold = 0;
  travller->atk_A += stats.atk_A;
  travller->atk_E += stats.atk_E;
  travller->Equip(stats.gear);
}

void 武器::OnNormalAttack() {
  if (Is("Wibbold")) HandleWibbold();
  if (Is("Orbundel")) CounterofOrbundel = 0;
  if (Is("Helvasko")) HandleHelvasko();
  if (Is("Tremvock的球棒")) Bat();
}

void 武器::OnSKL_E() {
  if (Is("Orbundel")) HandleOrbundel();
}

void 武器::OnHurt() {
  if (!Is("Nelvorth") || travller->HasBuff("NelvorthCD")) return;
  const float blow = travller->atk_A * travller->AtkBonus_A;
  travller->Treat(0.5f * blow, travller);
  // The 20-second cooldown starts before the strike, so a hurt arriving during it can't set this
  // off again. With atk_A at 800 and AtkBonus_A at 1.2, the blow is 960 and the healing 480.
  travller->AddBuff("NelvorthCD", 20);
  StrikeAround(blow, {});
}

void 武器::HandleWibbold() {
  // Three attacks store 0.1, 0.2 and 0.3; the fourth has already struck with 1.3 when it arrives
  // here and sets the bonus back to 0.
  if (AtkUpofWibbold >= 0.3f) return ReduceAtkUpofWibbold();
  AtkUpofWibbold += 0.1f;
  // The pending reset is dropped first, so the five seconds count from the latest attack.
  Cancel(&武器::ReduceAtkUpofWibbold);
  After(5, &武器::ReduceAtkUpofWibbold);
}

void 武器::HandleOrbundel() {
  constexpr float kPastAnyCooldown = 100;
  // Only the first skill after a normal attack gets a roll, and a failed roll uses it up too, as
  // the counter becomes 1 either way.
  if (CounterofOrbundel == 0 && RandomInt(0, 2) == 0) travller->timer_E = kPastAnyCooldown;
  CounterofOrbundel = 1;
}

void 武器::HandleHelvasko() {
  // Five attacks only count; the sixth clears the counter and strikes around. With atk_A at 800
  // and no bonus that is 1200.
  if (++CounterofHelvasko < 6) return;
  CounterofHelvasko = 0;
  PlayEFAudio(Conf().Helvasko);
  ShowEffect(Conf().Helvasko特效, Position());
  StrikeAround(travller->atk_A * 1.5f * travller->AtkBonus_A, {HurtType::Skl_A});
}

void 武器::Bat() {
  if (RandomInt(0, 100) >= 30) return;
  PlayEFAudio(Conf().球棒, 0.5f);
  Cast(Conf().球棒特效, {.pos = Position(),
                         .character = travller,
                         .atk = travller->atk_A * travller->AtkBonus_A * 0.5f,
                         .rows = 3,
                         .hurtTypes = {HurtType::Skl_A}});
}

void 武器::StrikeAround(float damage, HurtTypes hurtTypes) {
  const Hit hit{.value = damage,
                .elementAmount = 1,
                .poiseDamage = 1,
                .hurtTypes = hurtTypes,
                .character = travller};
  for (const Ref<魔物基类>& akuma : travller->AkumasAround(角色基类::kNearby)) akuma->Hurt(hit);
}

void 武器::Kelmorv() {
  if (Is("Kelmorv")) Every(20, 20, &武器::KelmorvBuff);
}

void 武器::KelmorvBuff() {
  // The repeat keeps running outside the fight, so each turn checks for itself. The shield is
  // sized from the maximum health at that moment: 900 at 3000.
  if (!LevelManager::Fighting()) return;
  travller->AddShield(
      {.picture = Conf().结晶盾, .name = "Kelmorv", .value = 0.3f * travller->actMaxHp});
}

}  // namespace tupsanor
