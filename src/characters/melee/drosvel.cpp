/*
 * Three ice fighters deal their hits as effects through Deal or Strike, and two of them keep
 * handles to effects that outlast the call. The third is driven by iceNum_: 0 to 3 is the number
 * of ices around him, and 4 marks a burst in progress. SetIceNum and SetFrost call each other,
 * because a full gauge turns into ice as soon as there is room, and SetIce then replaces the
 * circling effect. StartMelting arms a single timer that ReduceIce renews while ice is left, so
 * code that adds ice must arm it only when it has stopped.
 */
#include "characters/melee/drosvel.h"

#include "battle/level_manager.h"
#include "battle/run_buffs.h"
#include "hitboxes/character_strikes.h"
#include "platform/audio/audio_clip.h"
#include "platform/platform.h"
#include "platform/ui/image.h"
#include "services/game_conf.h"

namespace tupsanor {

namespace {

角色基类::NewShield IceShield(float value) {
  return {.picture = Conf().Drosvelsp的护盾, .name = "Drosvelsp的护盾", .value = value};
}

}  // namespace

// --- Drosvel ---

REGISTER_TYPE(Drosvel, 角色基类);

void Drosvel::Describe(Type<Drosvel>& type) {
  type.Field("dmg_A", &Drosvel::dmg_A).Field("Audio_A", &Drosvel::Audio_A);
  type.Field("dmg_E", &Drosvel::dmg_E).Field("Audio_E", &Drosvel::Audio_E);
  type.Field("dmg_Q", &Drosvel::dmg_Q).Field("Audio_Q", &Drosvel::Audio_Q);
  type.Field("Ef_A", &Drosvel::Ef_A).Field("Ef_E", &Drosvel::Ef_E).Field("Ef_Q", &Drosvel::Ef_Q);
}

void Drosvel::Attack(const Target& /*target*/) {
  if (TakeSkill()) {
    Swing("E");
    Deal(HurtType::Skl_E, {.sound = Audio_E, .effect = Ef_E, .damage = dmg_E});
    AfterE();
  } else {
    Swing("A");
    NormalHit({.sound = Audio_A, .volume = 0.5f, .effect = Ef_A, .damage = dmg_A, .maxHits = 1});
  }
}

void Drosvel::SKL_Q() {
  // The old burst goes before the new handle is stored, since its onEnded clears efQ and would
  // otherwise wipe out the new one.
  End(efQ);
  Swing("Q");
  efQ = Deal(HurtType::Skl_Q, {.sound = Audio_Q, .effect = Ef_Q, .damage = dmg_Q, .rows = 3})
            .As<DrosvelQ特效>();
  // A burst can end by itself, and this keeps efQ from pointing at an effect that is over.
  efQ->onEnded = [this] { efQ = nullptr; };
}

void Drosvel::OnDead() { End(efQ); }

// --- Drosvel_Kedravo ---

REGISTER_TYPE(Drosvel_Kedravo, 角色基类);

void Drosvel_Kedravo::Describe(Type<Drosvel_Kedravo>& type) {
  type.Field("E伤害", &Drosvel_Kedravo::E伤害).Field("Q伤害", &Drosvel_Kedravo::Q伤害);
}

// There is no cooldown test and no plain attack: each attack counts as a skill hit and runs
// AfterE.
void Drosvel_Kedravo::Attack(const Target& /*target*/) {
  Swing("E");
  Deal(HurtType::Skl_E, {.sound = Conf().DrosvelE,
                         .volume = 0.5f,
                         .effect = Conf().DrosvelspE特效,
                         .damage = E伤害,
                         .maxHits = 5});
  AfterE();
}

void Drosvel_Kedravo::SKL_Q() {
  Swing("Q");
  Deal(HurtType::Skl_Q,
       {.sound = Conf().DrosvelQ, .effect = Conf().DrosvelspQ特效, .damage = Q伤害, .rows = 3});
}

void Drosvel_Kedravo::HpUpdateEvent() {
  // A fixed 200 points, not a share of his maximum.
  if (Hp() <= 200) CreateShield();
}

void Drosvel_Kedravo::CreateShield() {
  // Tests and clears the flag in one step. Further changes of health below 200 give nothing until
  // 60 seconds have passed.
  if (!std::exchange(canCreateShield, false)) return;
  // Worth 1000, or 1200 with the Brumvex artifact set.
  AddShield(IceShield(ShieldValue(1000)));
  After(60, &Drosvel_Kedravo::ReSetcanCreateShield);
}

// --- Drosvel_Kedravo1 ---

REGISTER_TYPE(Drosvel_Kedravo1, 角色基类);

void Drosvel_Kedravo1::Describe(Type<Drosvel_Kedravo1>& type) {
  using Self = Drosvel_Kedravo1;
  type.Field("CD", &Self::CD).Field("dmg", &Self::dmg).Field("dmg_Q", &Self::dmg_Q);
  type.Field("Ef1", &Self::Ef1).Field("Ef2", &Self::Ef2).Field("Ef3", &Self::Ef3);
  type.Field("Ef_Q", &Self::Ef_Q).Field("image", &Self::image).Field("canvas", &Self::canvas);
  type.Watch("IceNum", &Self::IceNum).Watch("Frost", &Self::Frost);
}

void Drosvel_Kedravo1::OnInitForPlace() {
  iceNum_ = kMaxIce;
  SetIce();
  SetFrost(0);
  StartMelting();
  canvas->SetActive(true);
}

void Drosvel_Kedravo1::OnDead() {
  End(ef);
  End(efQ);
  canvas->SetActive(false);
}

void Drosvel_Kedravo1::Update() {
  角色基类::Update();
  // The skill is checked on each update and not from an attack, so it needs no target in reach.
  if (LevelManager::Fighting() && placed && !IsDead() && TakeSkillAt(actECD)) SKL_E();
}

void Drosvel_Kedravo1::SKL_E() {
  Swing("E");
  // During a burst the count is 4, so no ice is added, but the shield still comes.
  if (iceNum_ < kMaxIce && !Buff管理器::Has("易碎之棱")) {
    // At 0 ices ReduceIce has let the timer lapse. With 1 or 2 it is still running, and a second
    // timer would melt them twice as fast.
    if (iceNum_ == 0) StartMelting();
    SetIceNum(iceNum_ + 1);
  }
  // With actMaxHp 2000 this is 600, or 720 with the artifact set.
  AddShield(IceShield(ShieldValue(0.3f * actMaxHp)));
  AfterE();
}

void Drosvel_Kedravo1::SKL_Q() {
  // First of all, since the end of a burst brings ices back.
  End(efQ);
  // Also stops the timer that ResetIce starts when the line above ends an earlier burst.
  Cancel(&Drosvel_Kedravo1::ReduceIce);
  // Being above kMaxIce, 4 makes SetIce show nothing and lets a full gauge wait until the burst is
  // over.
  iceNum_ = kBursting;
  End(ef);
  Swing("Q");
  efQ =
      Deal(HurtType::Skl_Q, {.sound = Conf().DrosvelQ, .effect = Ef_Q, .damage = dmg_Q, .rows = 3})
          .As<DrosvelQ特效>();
  efQ->givesColdOrder = true;
  efQ->onEnded = [this] { ResetIce(); };
}

void Drosvel_Kedravo1::ResetIce() {
  efQ = nullptr;
  SetIceNum(2);
  StartMelting();
}

// Spends a full gauge on one more ice if there is room. After a burst with frost at 10,
// SetIceNum(2) empties the gauge and ends with 3 ices.
void Drosvel_Kedravo1::SetIceNum(int value) {
  iceNum_ = value;
  if (frost_ >= kFullFrost && value < kMaxIce) {
    SetFrost(0);
    ++iceNum_;
  }
  iceNum_ = std::max(iceNum_, 0);
  SetIce();
}

// Frost stops at 10 and stays there while there is no room. With 1 ice, reaching 10 calls
// SetIceNum(2), which finds the gauge still full and makes it 3. With 2 ices it gives just one.
void Drosvel_Kedravo1::SetFrost(int value) {
  frost_ = std::min(value, kFullFrost);
  if (frost_ == kFullFrost && iceNum_ < kMaxIce) {
    SetIceNum(iceNum_ + 1);  // the gauge is still full, and so pays for a second if there is room
    frost_ = 0;
  }
  image->SetFill(static_cast<float>(frost_) / kFullFrost);
}

void Drosvel_Kedravo1::RaiseFrost() {
  if (!IsDead()) SetFrost(frost_ + 1);
}

void Drosvel_Kedravo1::ReduceIce() {
  // Leaves the burst's count of 4 alone.
  if (iceNum_ <= kMaxIce) SetIceNum(iceNum_ - 1);
  if (iceNum_ > 0) StartMelting();
}

void Drosvel_Kedravo1::SetIce() {
  End(ef);
  // Keeps the index below within the array: 0 means no ice and 4 means a burst, while 2 picks Ef2.
  if (iceNum_ < 1 || iceNum_ > kMaxIce) return;
  const Template* const ices[] = {Ef1, Ef2, Ef3};
  ef = Strike(ices[iceNum_ - 1], {.atk = dmg, .rows = 3, .hurtTypes = {HurtType::Skl_Q}});
}

}  // namespace tupsanor
