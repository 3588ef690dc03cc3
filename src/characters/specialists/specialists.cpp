/*
 * Carries out the moves of a bomber and a healer. For the bomber, Attack stores the target's
 * position and plays the clip that ChooseMove names, and the bound methods do the work; sparks
 * gained from skill and burst are spent in SKL_Z. For the healer, SKL_E raises a water ring and
 * schedules its own next run, and Attack heals those around her while the ring is up.
 */
#include "characters/specialists/specialists.h"

#include "battle/grid.h"
#include "hitboxes/character_fields.h"
#include "hitboxes/character_shots.h"
#include "hitboxes/character_strikes.h"
#include "platform/platform.h"
#include "services/audio/audio_manager.h"
#include "services/game_conf.h"

namespace tupsanor {

REGISTER_TYPE(Zobrel, 角色基类);
REGISTER_TYPE(Trozelm, 角色基类);

// --- The bomber ---

void Zobrel::Describe(Type<Zobrel>& type) {
  type.Field("dmg_A", &Zobrel::dmg_A).Field("dmg_Z", &Zobrel::dmg_Z);
  type.Field("dmg_E", &Zobrel::dmg_E).Field("dmg_E_Boom", &Zobrel::dmg_E_Boom);
  type.Field("Bullet_A", &Zobrel::Bullet_A).Field("Bullet_E", &Zobrel::Bullet_E);
  type.Field("BoomEf_Z", &Zobrel::BoomEf_Z).Field("Ef_Z", &Zobrel::Ef_Z);
  type.Field("Audio_Z", &Zobrel::Audio_Z).Field("sparkEfPre", &Zobrel::sparkEfPre);
  type.Watch("Spark", &Zobrel::Spark);
  type.Method("SKL_A", &Zobrel::SKL_A).Method("SKL_E", &Zobrel::SKL_E);
  type.Method("SKL_Z", &Zobrel::SKL_Z).Method("SKl_Q", &Zobrel::SKl_Q);
}

void Zobrel::SetSpark(int value) {
  // Gains above the limit are lost: a burst at 3 sparks asks for 8 and gives 5.
  spark_ = std::min(value, kMaxSparks);
  if (!Child(sparkEfPre->Name())) Attach(sparkEfPre, {-0.5f, 0.2f});
  Child(sparkEfPre->Name())->Get<Zobrel的火花>()->SetNum(spark_);
}

void Zobrel::Attack(const Target& target) {
  // The clip's event comes later, so the position is kept for SKL_A and SKL_Z.
  targetPos_ = target.Position();
  PlayState(ChooseMove());
}

// With every spark lit, the skill waits, so that the spark it gives is not wasted.
std::string_view Zobrel::ChooseMove() const {
  // At 5 sparks the blast spends one, and as timer_E is untouched the skill follows at the next
  // attack with room for its spark.
  if (timer_E > actECD) return spark_ >= kMaxSparks ? "ZobrelZ" : "ZobrelE";
  // One spark is enough to choose the blast; without any, roughly one attack in five is an
  // uncharged one.
  return spark_ >= 1 || RandomInt(0, 100) < 20 ? "ZobrelZ" : "ZobrelA";
}

void Zobrel::SKL_A() {
  Fire(Bullet_A, {.atk = dmg_A,
                  .pos = Muzzle(),
                  .vx = 700,
                  .isParabolic = true,
                  .targetPos = targetPos_,
                  .hurtTypes = {HurtType::Skl_A, HurtType::Boom}});
  AfterA();
}

void Zobrel::SKL_E() {
  // Reset here and not in ChooseMove, so a skill cut off before this point is still ready.
  timer_E = 0;
  // Drops the fraction: 101 with a bonus of 1.25 gives 126. The blast damage below keeps its
  // fraction.
  const Flight roll{.atk = std::trunc(dmg_E * AtkBonus_E),
                    .pos = Muzzle(),
                    .vx = 100,
                    .targetPos = Muzzle() + Vec2{1, 0},
                    .hurtTypes = {HurtType::Skl_E, HurtType::Boom}};
  const auto bomb = Fire(Bullet_E, roll).As<Zobrel的Quibsen>();
  // The largest count, so passing through monsters does not use the bomb up.
  bomb->throughNum = kIntMax;
  bomb->boomAtk = dmg_E_Boom * AtkBonus_E;
  SetSpark(spark_ + 1);
  AfterE();
}

Routine Zobrel::SKL_Z() {
  const Vec2 target = targetPos_;  // the blast keeps to its mark, whatever she aims at meanwhile
  // Read before the spark is spent, and kept over the wait, since spark_ may change before the
  // rows are chosen.
  const bool sparked = spark_ > 0;
  if (sparked) SetSpark(spark_ - 1);
  ShowEffect(Ef_Z, target + Vec2{-1.3f, 0.6f});
  ShowEffect(sparked ? Conf().Zobrel的重击范围2 : Conf().Zobrel的重击范围, target + Vec2{0, -0.4f});
  co_await Seconds(0.6f);

  Shake();
  PlayEFAudio(Audio_Z, 0.8f);
  const Area blast{.pos = target,
                   .character = this,
                   .atk = dmg_Z,
                   .rows = sparked ? 3 : 1,
                   .hurtTypes = {HurtType::Skl_Z, HurtType::Boom}};
  Cast<Zobrel的重击爆炸特效>(BoomEf_Z, blast)->repulse = true;
}

// --- The healer ---

void Trozelm::Describe(Type<Trozelm>& type) {
  type.Field("dmg_A", &Trozelm::dmg_A).Field("treat_Q", &Trozelm::treat_Q);
  type.Field("treat_E_Self", &Trozelm::treat_E_Self)
      .Field("treat_E_Range", &Trozelm::treat_E_Range);
  type.Field("Audio_A", &Trozelm::Audio_A).Field("Ef_A", &Trozelm::Ef_A);
  type.Field("Audio_E", &Trozelm::Audio_E).Field("Ef_E", &Trozelm::Ef_E);
  type.Field("Audio_Q", &Trozelm::Audio_Q).Field("Ef_Q", &Trozelm::Ef_Q);
}

void Trozelm::OnInitForPlace() {
  haveWaterRing = false;
  // Starts the chain: each SKL_E books the next one after actECD.
  After(2, &Trozelm::SKL_E);
}

void Trozelm::SKL_E() {
  haveWaterRing = true;
  PlayEFAudio(Audio_E, 0.7f);
  Attach(Ef_E);
  Run(KeepWaterRing());
  AfterE();
  After(actECD, &Trozelm::SKL_E);
  AddElement(Element::水);  // last, since a reaction may end her
}

Routine Trozelm::KeepWaterRing() {
  // Four heals five seconds apart, so the ring lasts 20 seconds and goes with the last heal.
  for (int tick = 0; tick < 4; ++tick) {
    co_await Seconds(5);
    Treat(treat_E_Self, this);
  }
  haveWaterRing = false;
  Detach(Ef_E);
}

void Trozelm::Attack(const Target& target) {
  PlayEFAudio(Audio_A, 0.7f);
  Gesture("A");
  Cast(Ef_A, {.pos = target.Position() - Vec2{0.2f, 0},
              .character = this,
              .atk = dmg_A,
              .hurtTypes = {HurtType::Skl_A}});
  if (haveWaterRing) RangeTreat(treat_E_Range);
  AfterA();
}

void Trozelm::RangeTreat(float amount) {
  std::vector<Ref<角色基类>> patients = AlliesAround();
  const Ref<网格> ahead = 网格管理器::Instance()->GetGridByWorldPos(Position() + Vec2{2.8f, 0});
  // Joined to a list of its own, so the cell's list is not the one being walked while elements are
  // added.
  patients.insert(patients.end(), ahead->currCharacter.begin(), ahead->currCharacter.end());
  if (ahead->currTraveller) patients.push_back(ahead->currTraveller);
  for (const Ref<角色基类>& patient : patients) {
    Run(TreatNextFrame(patient, amount));
    // Water goes only to those who already carry an element, so it can react there; the others are
    // healed and stay dry.
    if (!patient->elementsOnBody.empty()) patient->AddElement(Element::水);
  }
}

void Trozelm::SKL_Q() {
  PlayEFAudio(Audio_Q);
  Gesture("Q");
  ShowEffect(Ef_Q, Position());
  for (const Ref<角色基类>& patient : AlliesAround()) Run(TreatNextFrame(patient, treat_Q));
}

Routine Trozelm::TreatNextFrame(Ref<角色基类> patient, float amount) {
  co_await NextFrame();
  // The patient may be gone by the next frame.
  if (patient) patient->Treat(amount, this);
}

}  // namespace tupsanor
