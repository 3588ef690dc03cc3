/*
 * Turns attack ticks into the charge and release of a bow, with ChargeState as the shared state. A
 * tick in Idle starts Charge and one in Charged releases; in the other two phases a tick does
 * nothing. Shoot ends in CancelCharge, which returns to Idle, or goes back to Charged if it finds
 * no mark, so that a later tick tries again.
 */
#include "characters/ranged/charge_cycle.h"

#include "battle/obstacle.h"
#include "hitboxes/effect.h"
#include "hitboxes/projectile.h"
#include "monsters/monster.h"
#include "monsters/monster_registry.h"
#include "platform/platform.h"
#include "services/audio/audio_manager.h"
#include "services/game_conf.h"

namespace tupsanor {

REGISTER_TYPE(ChargeCycle, 角色基类);

void ChargeCycle::Describe(Type<ChargeCycle>& type) {
  type.Watch("ChargeState", &ChargeCycle::PhaseNumber);
}

void ChargeCycle::Attack(const Target&) {
  if (ChargeState == Phase::Idle) {
    charge_ = Run(Charge());
  } else if (ChargeState == Phase::Charged) {
    // Set before the release, so that ticks during Shoot's 0.3 s wait do not start a second shot.
    ChargeState = Phase::Releasing;
    ReleaseCharge();
  }
}

Routine ChargeCycle::Charge() {
  ChargeState = Phase::Charging;
  const float seconds = BeginCharge();
  co_await Seconds(seconds);
  ChargeState = Phase::Charged;
  OnCharged();
}

void ChargeCycle::CancelCharge() {
  // Stops a charge that is still waiting, which would otherwise set Charged after the return to
  // Idle.
  charge_.Stop();
  ChargeState = Phase::Idle;
  // The end of a level takes every effect back, and by now this one may be another unit's.
  if (light_ && light_->object()->Parent() == lightHolder_) light_->Destroy();
  light_ = nullptr;
}

void ChargeCycle::ShowLight(const Template* light, Vec2 pos, Ref<Object> holder) {
  lightHolder_ = holder;
  light_ = ShowEffect(light, pos, holder);
  DrawInFront(*light_);
}

std::optional<角色基类::Target> ChargeCycle::FindMark(bool flyFirst) const {
  const Target target{魔物管理器::GetAkuma(魔物管理器::Instance()->akumas, Row(), Position(), true,
                                           true, true, flyFirst),
                      障碍物管理器::GetBarrier(障碍物管理器::Instance()->barriers, Row(),
                                               Position(), true, true, true, flyFirst)};
  if (target.akuma || target.barrier) return target;
  // Searches at most twice: the second call passes false and so ends here with nothing.
  return flyFirst ? FindMark(false) : std::nullopt;
}

Ref<子弹基类> ChargeCycle::ShootArrow(const Template* arrow, float atk, Vec2 from, const Aim& aim) {
  return Fire(arrow, {.atk = atk,
                      .pos = from,
                      .vx = 500,
                      .targetPos = aim.point + Vec2{0, RandomFloat(-0.2f, 0.2f)},
                      .hurtTypes = aim.hurtTypes});
}

float 蓄力弓角色基类::BeginCharge() {
  // At any speed other than 1 or 2 the charge is silent.
  if (Time::Scale() == 1) PlayEFAudio(蓄力音效(), 0.5f);
  if (Time::Scale() == 2) PlayEFAudio(蓄力音效2倍速(), 0.5f);
  return 普通攻击蓄力时间();
}

Routine 蓄力弓角色基类::Shoot() {
  co_await Seconds(0.3f);
  const std::optional<Target> target = FindMark(FlyFirst());
  if (!target) {
    ChargeState = Phase::Charged;
    co_return;
  }
  PlayEFAudio(Conf().射击, kShotVolume);
  // FindMark returns a target only with a monster or an obstacle in it, so barrier is set whenever
  // akuma is not.
  const bool aloft = target->akuma ? target->akuma->isFlying : target->barrier->isFlying;
  const Ref<子弹基类> arrow =
      ShootArrow(Arrow(), 普通攻击伤害(), Position() + BulletOffPos(), AimCarefully(*target));
  arrow->justAir = FlyFirst() && aloft;
  CancelCharge();
  AfterA();
}

}  // namespace tupsanor
