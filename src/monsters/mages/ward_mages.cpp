/*
 * Mages cast from inside a bubble on a repeating timer: Shoot aims and remembers a cell, and
 * ShootBullet later casts at it through the CastAt of each kind and forgets it. A second timer
 * blinks the mage forward in two steps as well, Flash for the clip and DoFlash for the move. While
 * the bubble holds, Hurt sends hits there instead of to the body, and in challenge mode the mage's
 * own element can mend it.
 */
#include "monsters/mages/ward_mages.h"

#include "battle/grid.h"
#include "hitboxes/projectile.h"
#include "platform/platform.h"
#include "services/audio/audio_manager.h"
#include "services/game_conf.h"

namespace tupsanor {

REGISTER_TYPE(护罩法师基类, 魔物基类);
REGISTER_TYPE(冰护罩法师, 护罩法师基类);
REGISTER_TYPE(水护罩法师, 护罩法师基类);
REGISTER_TYPE(火护罩法师, 护罩法师基类);

void 护罩法师基类::Describe(Type<护罩法师基类>& type) {
  type.Field("射击间隔", &护罩法师基类::射击间隔)
      .Field("CreateBulletOffsetPos", &护罩法师基类::CreateBulletOffsetPos)
      .Method("Recover", &护罩法师基类::Recover)
      .Method("DoFlash", &护罩法师基类::DoFlash)
      .Method("ShootBullet", &护罩法师基类::ShootBullet);
}

const AudioClip* 护罩法师基类::AttackAudioClip() const { return Conf().Tobrunk人攻击; }

void 护罩法师基类::OnInit() {
  CreatShield();
  repulseResistanceProportion = 0;
  // Comes before Every, which takes the interval: challenge mode replaces the field's value with 5
  // s.
  射击间隔 = ByMode(射击间隔, 5.f);
  Every(static_cast<float>(RandomInt(10, 20)), 射击间隔, &护罩法师基类::Shoot);
  const float blinkPeriod = ByMode(20.f, 10.f);
  Every(blinkPeriod, blinkPeriod, &护罩法师基类::Flash);
}

void 护罩法师基类::Hurt(const Hit& hit) {
  if (!ShieldHolds()) return 魔物基类::Hurt(hit);
  OnHurtShield(hit);
}

void 护罩法师基类::OnHurtShield(const Hit& hit) {
  if (IsDead()) return;
  // Mends a thirtieth, at most once in 3 s. The same hit still goes on to the bubble's ordinary
  // handling.
  if (Challenge() && hit.elementAmount > 0 && hit.element == Element_A() && treatTimer_) {
    Shield->Treat(Shield->maxHp / 30);
    treatTimer_ = false;
    After(3, &护罩法师基类::ResetTreatTimer);
  }
  Bubbled::OnHurtShield(hit);
}

void 护罩法师基类::Flash() {
  if (isFrozen || currState != AkumaState::Walk || Position().x < -6) return;
  PlayEFAudio(Conf().护罩法师传送, 0.3f);
  PlayClip("闪现");
}

void 护罩法师基类::DoFlash() { object()->Move({-1.4f, 0}); }

void 护罩法师基类::Shoot() {
  const Ref<网格> target = TakeAim();
  if (!target) return;
  targetGrid_ = target;
  PlayEFAudio(Conf().护罩法师吟诵, 0.4f);
}

void 护罩法师基类::ShootBullet() {
  // Since Shoot chose the cell, the mage may have been paralysed or have left the grid.
  if (!currGrid || !targetGrid_ || currState == AkumaState::Paralyzed) return;
  CastAt(targetGrid_->position);
  targetGrid_ = nullptr;
}

void 冰护罩法师::Describe(Type<冰护罩法师>& type) { type.Field("冰锥伤害", &冰护罩法师::冰锥伤害); }

void 冰护罩法师::OnInit() {
  护罩法师基类::OnInit();
  // Set here in time for Init, which copies it into freezeResistance_act after OnInit.
  freezeResistance = 0;
  Every(2, 2, &冰护罩法师::CreateIce);
}

void 冰护罩法师::CastAt(Vec2 cell) {
  // Start and target share one x, so the icicle falls straight down, from 15 above the cell to 1
  // below.
  Fire(Conf().冰护罩法师的冰锥,
       {.atk = 冰锥伤害, .from = cell + Vec2{0, 15}, .vx = -500, .target = cell + Vec2{0, -1}});
}

void 水护罩法师::Describe(Type<水护罩法师>& type) { type.Field("水球伤害", &水护罩法师::水球伤害); }

void 水护罩法师::CastAt(Vec2 cell) {
  Fire(Conf().水护罩法师的水球, {.atk = 水球伤害,
                                 .from = Position() + CreateBulletOffsetPos,
                                 .vx = -300,
                                 .target = cell + Vec2{-0.1f, 0}});
}

void 火护罩法师::Describe(Type<火护罩法师>& type) { type.Field("火龙伤害", &火护罩法师::火龙伤害); }

void 火护罩法师::CastAt(Vec2 cell) {
  const Shot shot{
      .atk = 火龙伤害, .from = Position() + CreateBulletOffsetPos, .target = cell + Vec2{0.1f, 0}};
  // Three passes and a last hit make the four characters.
  Fire(Conf().火护罩法师的火龙, shot)->throughNum = 3;
}

}  // namespace tupsanor
