/*
 * Drives the special moves of the large slimes by timers that the OnInit_ of each kind starts. For
 * a spitting slime the timer only takes aim and stores targetGrid; the clip event then calls
 * ShootBall, which asks the subclass for the ball through Spits, fires it and clears targetGrid.
 * For a thunder slime the timer calls Discharge directly, and the mutant passes that on to its
 * neighbours.
 */
#include "monsters/slimes/large_slimes.h"

#include "battle/level_manager.h"
#include "monsters/monster_registry.h"
#include "services/audio/audio_manager.h"
#include "services/game_conf.h"

namespace tupsanor {

REGISTER_TYPE(大型史莱姆基类, Slime);
REGISTER_TYPE(SpittingSlime, 大型史莱姆基类);
REGISTER_TYPE(大型冰史莱姆, SpittingSlime);
REGISTER_TYPE(大型水史莱姆, SpittingSlime);
REGISTER_TYPE(大型火史莱姆, SpittingSlime);
REGISTER_TYPE(大型风史莱姆, SpittingSlime);
REGISTER_TYPE(ThunderSlime, 大型史莱姆基类);
REGISTER_TYPE(大型雷史莱姆, ThunderSlime);
REGISTER_TYPE(变异雷史莱姆, ThunderSlime);

void 大型史莱姆基类::OnInit() {
  // Must come before Slime::OnInit, which ends in OnInit_: the wind slime puts 1.5 there in place
  // of this 0.8.
  repulseResistanceProportion = 0.8f;
  Slime::OnInit();
}

float 大型史莱姆基类::FirstDelay() { return static_cast<float>(RandomInt(10, 20)); }

void SpittingSlime::Describe(Type<SpittingSlime>& type) {
  type.Field("射击间隔", &SpittingSlime::射击间隔).Method("ShootBall", &SpittingSlime::ShootBall);
}

void SpittingSlime::StartShooting(float challengePeriod) {
  // The period has to change before Every reads it. Outside the challenge mode the field keeps its
  // value.
  if (Challenge()) 射击间隔 = challengePeriod;
  Every(FirstDelay(), 射击间隔, &SpittingSlime::StartShootAnimation);
}

void SpittingSlime::StartShootAnimation() {
  // CanSpit is asked first, so a fire slime that is out does not even take aim. A failed try
  // leaves targetGrid as it was.
  if (const Ref<网格> target = CanSpit() ? TakeAim() : nullptr) targetGrid = target;
}

void SpittingSlime::ShootBall() {
  if (!targetGrid) return;
  const Spit spit = Spits();
  PlayEFAudio(spit.ShootAudioClip_, 0.7f);
  Fire(spit.Ball, {.atk = BallAtk,
                   .from = Position() + spit.CreateArrowOffsetPos,
                   .vx = -400,
                   .target = targetGrid->position + Vec2{0.1f, 0},
                   .parabolic = spit.IsParabolic});
  // One aim gives one ball: another clip event before the next aim finds no target and returns.
  targetGrid = nullptr;
}

void 大型冰史莱姆::Describe(Type<大型冰史莱姆>& type) {
  type.Field("冰弹伤害", &SpittingSlime::BallAtk)
      .Field("Burn", &大型冰史莱姆::Burn)
      .Field("NotBurn", &大型冰史莱姆::NotBurn);
}

SpittingSlime::Spit 大型冰史莱姆::Spits() const {
  return {.ShootAudioClip_ = Conf().大型冰史莱姆发射冰弹, .Ball = Conf().大型冰史莱姆的冰弹};
}

void 大型冰史莱姆::OnInit_() {
  if (!LevelManager::Fighting()) return;
  maxArmorValue = ByMode(30.f, 40.f);
  SetArmor(Element::冰, maxArmorValue);
  StartFreezingWater();
  StartShooting(8);
}

void 大型水史莱姆::Describe(Type<大型水史莱姆>& type) {
  type.Field("水球伤害", &SpittingSlime::BallAtk);
}

SpittingSlime::Spit 大型水史莱姆::Spits() const {
  return {.ShootAudioClip_ = Conf().大型水史莱姆发射水球,
          .Ball = Conf().大型水史莱姆的水球,
          .IsParabolic = true};
}

void 大型火史莱姆::Describe(Type<大型火史莱姆>& type) {
  DescribeFire(type);
  type.Field("火球伤害", &SpittingSlime::BallAtk).Field("爆炸伤害", &大型火史莱姆::爆炸伤害);
}

SpittingSlime::Spit 大型火史莱姆::Spits() const {
  return {.ShootAudioClip_ = Conf().大型火史莱姆发射火球,
          .Ball = Conf().大型火史莱姆的火球,
          .IsParabolic = true};
}

void 大型火史莱姆::OnInit_() {
  // Lights the fire. Without this call PyroAmount would stay 0, and the slime would neither spit
  // nor explode.
  Flammable::OnInit_();
  StartShooting(10);
}

void 大型火史莱姆::OnDead(bool) {
  // A slime that was put out dies without the blast.
  if (!LevelManager::Fighting() || PyroAmount() <= 0) return;
  PlayEFAudio(Conf().史莱姆攻击);
  Blast(Conf().火爆炸特效, Position(), static_cast<float>(爆炸伤害), 3);
}

void 大型风史莱姆::Describe(Type<大型风史莱姆>& type) {
  type.Field("风弹伤害", &SpittingSlime::BallAtk);
}

SpittingSlime::Spit 大型风史莱姆::Spits() const {
  return {.ShootAudioClip_ = Conf().大型风史莱姆发射风弹,
          .Ball = Conf().大型风史莱姆的风弹,
          .CreateArrowOffsetPos = {0, 1}};
}

void 大型风史莱姆::OnInit_() {
  repulseResistanceProportion = 1.5f;
  isFlying = true;
  StartShooting(15);
}

void ThunderSlime::Describe(Type<ThunderSlime>& type) {
  type.Field("放电伤害", &ThunderSlime::放电伤害).Field("放电间隔", &ThunderSlime::放电间隔);
}

void ThunderSlime::StartDischarging(float challengePeriod) {
  if (!LevelManager::Fighting()) return;
  if (Challenge()) 放电间隔 = challengePeriod;
  Every(FirstDelay(), 放电间隔, &ThunderSlime::Discharge);
}

void ThunderSlime::Discharge() {
  // Only the clip depends on the state; the sound and the blast follow in any case.
  if (currState == AkumaState::Walk && !isFrozen) PlayClip("放电");
  PlayEFAudio(Conf().大型雷史莱姆放电, 0.7f);
  Blast(Conf().大型雷史莱姆的电, Position(), static_cast<float>(放电伤害), 3);
}

void 变异雷史莱姆::Discharge() {
  ThunderSlime::Discharge();
  if (!currGrid) return;
  for (const Ref<魔物基类>& akuma :
       魔物管理器::Instance()->GetAkumas(Row(), Position(), 2.8f, false, false, false)) {
    // The cast picks out the plain large thunder slimes. Their Discharge does not pass anything
    // on, so the chain ends after one step and mutants never set each other off.
    if (const Ref<大型雷史莱姆> slime = akuma.As<大型雷史莱姆>()) slime->Discharge();
  }
}

}  // namespace tupsanor
