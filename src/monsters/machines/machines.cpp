/*
 * Two walking machines count the hits that tell on their weak points and stall once enough have
 * landed. Hurt raises a count before it hands the hit to the base class; at the limit the count
 * leads to Collapse, and Recover, registered by name in Describe, sets the machine walking again.
 * Timers started in OnInit drive the special attacks: the guard swaps its melee clip for a
 * windmill for 10 s, the heavy machine fires a laser or a missile. Outside a fight OnInit starts
 * nothing.
 */
#include "monsters/machines/machines.h"

#include "battle/grid.h"
#include "battle/level_manager.h"
#include "platform/platform.h"
#include "services/audio/audio_manager.h"
#include "services/game_conf.h"

namespace tupsanor {

REGISTER_TYPE(古代机兵基类, 魔物基类);
REGISTER_TYPE(古代机兵, 古代机兵基类);
REGISTER_TYPE(古代重甲, 古代机兵基类);

const AudioClip* 古代机兵基类::AttackAudioClip() const { return Conf().古代机兵攻击; }

// Has to run from OnInit, because Init copies freezeResistance into freezeResistance_act right
// after it. Both callers pass less than 0.8, so neither machine can be knocked up.
void 古代机兵基类::Harden(float repulseProportion) {
  repulseResistanceProportion = repulseProportion;
  freezeResistance = 0.8f;
  ElementDMGRES[Element::物理] = 0.25f;
}

// --- The guard ---

void 古代机兵::Describe(Type<古代机兵>& type) {
  type.Field("weakness", &古代机兵::weakness)
      .Field("大风车伤害", &古代机兵::大风车伤害)
      .Watch("windmilling", &古代机兵::windmilling)
      .Method("WeaknessCounter", &古代机兵::SetWeaknessCounter)
      .Method("WindWillAtk", &古代机兵::WindWillAtk)
      .Method("Recover", &古代机兵::Recover);
}

void 古代机兵::OnInit() {
  if (!LevelManager::Fighting()) return;
  Harden(0.7f);
  canBreakEye = true;
  After(ByMode(40.f, 20.f), &古代机兵::Windmill);
}

Ref<Object> 古代机兵::WeakPoint() const {
  return currState == AkumaState::Paralyzed ? nullptr : weakness;
}

void 古代机兵::Hurt(const Hit& hit) {
  if (hit.hurtTypes.Has(HurtType::Weakness) && canBreakEye && Tells()) {
    SetWeaknessCounter(counter_ + 1);
  }
  魔物基类::Hurt(hit);
}

// Each count is taken back after 5 s, so five must stand at once.
void 古代机兵::SetWeaknessCounter(int value) {
  counter_ = value;
  if (value > 4) return Paralyze();
  if (value > 0) After(5, &古代机兵::ResetCounter);
}

void 古代机兵::Paralyze() {
  counter_ = 0;
  // Arrows that were already in the air must not lower its defence twice for one recovery.
  if (currState == AkumaState::Paralyzed) return;
  Collapse();
  // Lasts until Recover adds the same 0.35 back, so the two amounts must stay equal.
  AddLastingBonus(0, -0.35f);
}

void 古代机兵::Recover() {
  // Keeps new hits from counting for 10 s. Counts left over from the stall drop out within 5 s, so
  // the guard starts again from zero.
  canBreakEye = false;
  AddLastingBonus(0, 0.35f);
  SetCurrState(AkumaState::Walk);
  After(10, &古代机兵::ResetProtection);
}

Routine 古代机兵::Windmill() {
  co_await AwaitMelee("大风车");
  PlayEFAudio(Conf().古代机兵大风车, 0.7f);
  windmilling = true;
  After(10, &古代机兵::WindwillCancel);
}

void 古代机兵::WindWillAtk() {
  PlayEFAudio(Conf().古代机兵攻击, 0.7f);
  Blast(Conf().大风车特效, Position(), static_cast<float>(大风车伤害), 3);
}

void 古代机兵::WindwillCancel() {
  windmilling = false;
  AttackAnimation = ObjectName() + "攻击";
  // An attack under way took its clip when it began, so it is switched here; later ones read
  // AttackAnimation.
  if (currState == AkumaState::Attack) PlayClip("攻击");
  After(ByMode(40.f, 30.f), &古代机兵::Windmill);
}

// --- The heavy machine ---

void 古代重甲::Describe(Type<古代重甲>& type) {
  type.Field("EyeWeakness", &古代重甲::EyeWeakness)
      .Field("导弹伤害", &古代重甲::导弹伤害)
      .Field("激光伤害", &古代重甲::激光伤害)
      .Watch("canBreakEye", &古代重甲::canBreakEye)
      .Method("EyeCounter", &古代重甲::SetEyeCounter)
      .Method("FootCounter", &古代重甲::SetFootCounter)
      .Method("ShootLaser", &古代重甲::ShootLaser)
      .Method("ResetEyeCounter", &古代重甲::ResetEyeCounter)
      .Method("ResetFootCounter", &古代重甲::ResetFootCounter)
      .Method("Recover", &古代重甲::Recover);
}

void 古代重甲::OnInit() {
  if (!LevelManager::Fighting()) return;
  Harden(0.6f);
  Every(static_cast<float>(RandomInt(10, 20)), 20, &古代重甲::CheckSkl);
}

void 古代重甲::CheckSkl() {
  if (Challenge() && RandomInt(0, 2) == 0) return Shoot();
  StartShootLaserAnimation();
}

void 古代重甲::StartShootLaserAnimation() {
  // Paralyzed passes too, so a machine with broken feet still fires, with the clip that canWalk
  // picks.
  if (currState != AkumaState::Walk && currState != AkumaState::Paralyzed) return;
  AimAnimation = ObjectName() + (canWalk ? "发射激光" : "脚部瘫痪后发射激光");
  SetCurrState(AkumaState::Aim);
}

void 古代重甲::ShootLaser() {
  PlayEFAudio(Conf().古代重甲激光, 0.7f);
  Blast(Conf().古代重甲的激光, EyeWeakness->Position() + Vec2{-0.4f, 0},
        static_cast<float>(激光伤害), 10);
}

void 古代重甲::Shoot() {
  // Takes no aim and leaves the state alone, so a stalled machine can still launch a missile, but
  // a frozen one cannot.
  const Ref<网格> cell = isFrozen ? nullptr : TargetCell();
  if (!cell) return;
  PlayEFAudio(Conf().古代机兵导弹, 0.7f);
  Fire(Conf().古代机兵的导弹, {.atk = 导弹伤害,
                               .from = EyeWeakness->Position(),
                               .vx = -500,
                               .target = cell->position + Vec2{0.1f, 0},
                               .parabolic = true});
}

void 古代重甲::Hurt(const Hit& hit) {
  const auto tellsOn = [this](bool open) {
    return open && currState != AkumaState::Paralyzed && Tells();
  };
  if (hit.hurtTypes.Has(HurtType::Weakness) && tellsOn(canBreakEye)) SetEyeCounter(eyeCounter_ + 1);
  // If the eye has just collapsed above, the state is Paralyzed and tellsOn fails, so one hit
  // cannot stall it twice.
  if (hit.poiseDamage >= 10 && tellsOn(canBreakFoot)) SetFootCounter(footCounter_ + 1);
  魔物基类::Hurt(hit);
}

void 古代重甲::SetEyeCounter(int value) {
  eyeCounter_ = value;
  if (value > 4) Collapse();
}

void 古代重甲::SetFootCounter(int value) {
  footCounter_ = value;
  // The first blow only counts; the second stalls it.
  if (value <= 1) return;
  canWalk = false;
  Collapse("脚部瘫痪");
  After(10, &古代重甲::Recover_Foot);
}

// Opening and closing both clear the count, so five hits must tell within one opening.
void 古代重甲::ResetEyeCounter(int open) {
  canBreakEye = open == 1;
  eyeCounter_ = 0;
}

void 古代重甲::ResetFootCounter(int open) {
  canBreakFoot = open == 1;
  footCounter_ = 0;
}

void 古代重甲::Recover_Foot() {
  // Set directly, since SetCurrState could jump to the idle clip first. Idle also bars the laser
  // until Recover restores Walk.
  currState = AkumaState::Idle;
  PlayClip("恢复");
}

void 古代重甲::Recover() {
  eyeCounter_ = footCounter_ = 0;
  canWalk = true;
  SetCurrState(AkumaState::Walk);
}

}  // namespace tupsanor
