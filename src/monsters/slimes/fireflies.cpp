/*
 * Starts a repeating timer when a firefly is set up, and at each tick fires one ball at the cell
 * of the target it has then. A tick without a target is skipped. The death of an ice firefly is
 * passed on to its summoner.
 */
#include "monsters/slimes/fireflies.h"

#include "battle/grid.h"
#include "platform/platform.h"
#include "services/game_conf.h"

namespace tupsanor {

REGISTER_TYPE(Mabrezzo基类, 魔物基类);
REGISTER_TYPE(冰Mabrezzo, Mabrezzo基类);
REGISTER_TYPE(水Mabrezzo, Mabrezzo基类);

void Mabrezzo基类::Describe(Type<Mabrezzo基类>& type) {
  type.Field("射击间隔", &Mabrezzo基类::射击间隔)
      .Field("Ball", &Mabrezzo基类::Ball)
      .Field("BallAtk", &Mabrezzo基类::BallAtk)
      .Field("CreateArrowOffsetPos", &Mabrezzo基类::CreateArrowOffsetPos);
}

const AudioClip* Mabrezzo基类::AttackAudioClip() const { return Conf().史莱姆攻击; }

void Mabrezzo基类::OnInit() {
  repulseResistanceProportion = 2;
  isFlying = true;
  Every(射击间隔, 射击间隔, &Mabrezzo基类::ShootBall);
}

void Mabrezzo基类::ShootBall() {
  if (!FreeToShoot()) return;
  const Ref<网格> targetGrid = TargetCell();
  if (!targetGrid) return;
  Fire(Ball, {.atk = BallAtk,
              .from = Position() + CreateArrowOffsetPos,
              .vx = -500,
              .target = targetGrid->position + Vec2{0.1f, 0}});
}

void 冰Mabrezzo::OnDead(bool) {
  // A firefly without a living summoner dies without a replacement. The cast below throws on
  // failure, so mother must be a monster that also derives from MabrezzoMother.
  if (!mother || mother->IsDead()) return;
  dynamic_cast<MabrezzoMother&>(*mother).InvokeCreateCryoMabrezzo();
}

}  // namespace tupsanor
