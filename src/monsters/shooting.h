// Shooting: lays the stop, aim and shoot cycle over a faction's base class.
#pragma once

#include "battle/grid.h"
#include "battle/level_manager.h"
#include "monsters/monster.h"
#include "platform/platform.h"

namespace tupsanor {

// The aim clip fires a shot by setting ChargeState to 2; it is the melee clip as well.
template <class Faction>
class Shooting : public Faction {
 public:
  Vec2 createArrowOffsetPos;
  float StayX = 0;  // it looks for targets from here on

  // 0 idle, 1 aiming, 2 shooting.
  int ChargeState() const { return chargeState_; }
  void SetChargeState(int state) {
    chargeState_ = state;
    if (state == 2) return Shoot();
    this->breakCounter = 0;
    if (state != 1) return;
    this->SetCurrState(AkumaState::Aim);
    if (this->Challenge()) this->animator->speed = 1.3f;
  }
  Routine Charge() {
    this->breakCounter = 0;
    this->SetCurrState(AkumaState::Aim);
    co_await Seconds(ChargeTime());
  }
  void Recover() { SetChargeState(0); }

 protected:
  template <class T>
  static void DescribeShooting(Type<T>& type) {
    type.Field("createArrowOffsetPos", &Shooting::createArrowOffsetPos)
        .Method("Charge", &Shooting::Charge)
        .Method("ChargeState", &Shooting::SetChargeState)
        .Method("Recover", &Shooting::Recover);
  }

  virtual float ChargeTime() const = 0;
  // Seconds between its looks for a target.
  virtual float CheckPeriod() const = 0;
  virtual void Shoot() = 0;

  void OnInit() override {
    if (!LevelManager::Fighting()) return;
    this->AttackAnimation = this->AimAnimation;
    StayX = 7 + RandomFloat(-0.3f, 0.3f);
    this->Run(CheckFirstShoot());
  }

  void NextShoot() {
    if (!this->currGrid) return;
    if (网格管理器::Instance()->GetThisLineGridByWorldPos(this->currGrid->position, this->Row())) {
      SetChargeState(1);
    } else if (this->currState == AkumaState::Aim && chargeState_ == 0 && !this->isFlying) {
      this->SetCurrState(AkumaState::Walk);
    }
  }

  // The cell of its target, or a point ahead when that has gone.
  Vec2 AimPoint() const {
    const Ref<网格> cell = this->TargetCell();
    return cell ? cell->position : this->Position() + Vec2{-5, 0};
  }

 private:
  Routine CheckFirstShoot() {
    while (this->Position().x > StayX) co_await NextFrame();
    this->Every(0, CheckPeriod(), &Shooting::CheckShoot);
  }
  void CheckShoot() {
    const bool free = this->currState == AkumaState::Walk || this->currState == AkumaState::Aim;
    if (free && !this->isFrozen && chargeState_ == 0) NextShoot();
  }

  int chargeState_ = 0;
};

}  // namespace tupsanor
