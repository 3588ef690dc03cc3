// The three charged bows. Each spends a full charge on its skill when that is ready.
#include "characters/ranged/charge_cycle.h"
#include "characters/summons/summons.h"
#include "hitboxes/character_shots.h"
#include "hitboxes/effect.h"
#include "platform/platform.h"
#include "services/audio/audio_manager.h"
#include "services/game_conf.h"

namespace tupsanor {

// A release runs through ReleaseCharge, which looks for a mark and picks skill or shot, then
// BeginSkill or BeginShot, and ends in SKL_E or Shoot. Those two drop the charge, so a concrete
// bow must make sure that one of them is reached, either by a direct call or by an event in the
// clip it plays.
class ChargedBow : public ChargeCycle {
 public:
  static void Describe(Type<ChargedBow>& type) {
    type.Field("dmg_A", &ChargedBow::dmg_A).Field("Arrow_A", &ChargedBow::Arrow_A);
    type.Field("dmg_E", &ChargedBow::dmg_E).Field("Audio_E", &ChargedBow::Audio_E);
    type.Field("dmg_Q", &ChargedBow::dmg_Q).Field("Audio_Q", &ChargedBow::Audio_Q);
    type.Field("chargeTime", &ChargedBow::chargeTime)
        .Field("chargeLight", &ChargedBow::chargeLight);
    type.Field("shootAudio", &ChargedBow::shootAudio)
        .Field("chargeAudio", &ChargedBow::chargeAudio);
    type.Field("chargeAudio_2", &ChargedBow::chargeAudio_2);
    // Bound by name so that a clip's event can call them; the strings must match the names used in
    // the clips.
    type.Method("Shoot", &ChargedBow::Shoot).Method("SKL_E", &ChargedBow::SKL_E);
  }

  float dmg_A = 0, dmg_E = 0, dmg_Q = 0;
  float chargeTime = 0;
  const AudioClip *shootAudio = nullptr, *Audio_E = nullptr, *Audio_Q = nullptr;
  const AudioClip *chargeAudio = nullptr, *chargeAudio_2 = nullptr;  // at its start and its end
  const Template *chargeLight = nullptr, *Arrow_A = nullptr;

  // Aims at the mark that ReleaseCharge stored, so the arrow follows that choice even when the
  // clip's event comes some time later.
  void Shoot() {
    PlayEFAudio(shootAudio, kShotVolume);
    ShootArrow(Arrow_A, dmg_A, Muzzle(), AimCarefully(target_));
    CancelCharge();
    AfterA();
  }

  void SKL_E() {
    UseSkill(SkillAim(target_));
    CancelCharge();
    AfterE();
  }

 protected:
  // Passed to FindMark as the preference for flying monsters.
  virtual bool FlyFirst() const { return false; }
  virtual void TakeAim() = 0;
  // These lead to Shoot and SKL_E, at once or through a clip's event.
  virtual void BeginShot() = 0;
  virtual void BeginSkill() = 0;
  virtual void UseSkill(Vec2 aim) = 0;

  // Written by ReleaseCharge alone, and read later by Shoot, SKL_E and Hobrask1's Shoot_Q. It is
  // empty before the first release and after a search that found nothing, so readers need a
  // fallback point, as AimCarefully and SkillAim have.
  Target target_;  // of the last search

 private:
  // Returns the length of the charge in addition to starting the pose and the sound.
  float BeginCharge() final {
    TakeAim();
    PlayEFAudio(chargeAudio, 0.5f);
    return chargeTime;
  }

  void OnCharged() final {
    PlayEFAudio(chargeAudio_2, 0.5f);
    ShowLight(chargeLight, Muzzle(), Child("shootOff"));
  }

  void ReleaseCharge() final {
    const std::optional<Target> found = FindMark(FlyFirst());
    // A failed search empties the old target too, so a later burst does not go for a monster from
    // an earlier release.
    target_ = found.value_or(Target{});
    if (!found) {
      // Without a mark nothing is shot and CancelCharge is not called, so the full charge is kept
      // for another try.
      ChargeState = Phase::Charged;
    } else if (TakeSkill()) {
      // TakeSkill is asked only once a mark is found, so a search that fails never takes the
      // skill.
      BeginSkill();
    } else {
      BeginShot();
    }
  }

  // The stun has cut off the clip whose event would have ended the release.
  void OnDazed() final {
    // Only a release under way is undone; a stun in another phase leaves the phase as it was.
    if (ChargeState == Phase::Releasing) ChargeState = Phase::Charged;
  }
};
REGISTER_TYPE(ChargedBow, ChargeCycle);

// Fire arrows, a decoy that explodes, and a rain of fire.
class Quenmar_Kulbrino final : public ChargedBow {
 public:
  static void Describe(Type<Quenmar_Kulbrino>& type) {
    type.Field("Arrow_E", &Quenmar_Kulbrino::Arrow_E).Field("Arrow_Q", &Quenmar_Kulbrino::Arrow_Q);
    type.Method("Shoot_Q", &Quenmar_Kulbrino::Shoot_Q);
  }

  const Template *Arrow_E = nullptr, *Arrow_Q = nullptr;

  // ShootRain pauses 0.03 seconds after each of its 60 arrows, so the charge is dropped about 1.8
  // seconds after the rain began, not at its start.
  Routine Shoot_Q() {
    const Rain rain{.arrow = Arrow_Q, .atk = dmg_Q, .pause = 0.03f, .sound = shootAudio};
    co_await ShootRain(rain);
    CancelCharge();
  }

 private:
  void TakeAim() override { PlayState("Quenmar瞄准"); }
  void BeginShot() override { PlayState("Quenmar射击"); }
  void BeginSkill() override { PlayState("QuenmarE", 0.2f); }
  void SKL_Q() override { PlayState("QuenmarQ", 0.2f); }

  void UseSkill(Vec2 aim) override {
    // No atk is set on the flight itself, since dmg_E travels as boomAtk for the explosion of the
    // decoy.
    const Flight arc{.pos = Muzzle(),
                     .vx = 600,
                     .isParabolic = true,
                     .targetPos = aim,
                     .hurtTypes = {HurtType::Skl_E, HurtType::Boom}};
    const auto arrow = Fire(Arrow_E, arc).As<Hemvirel子弹>();
    arrow->boomAtk = ToInt(dmg_E);
    // TakeCharge marks the decoy as Quenmar's and stores the damage, which makes DoBoom choose the
    // small blast with this damage over the decoy's own.
    arrow->onPlaced = &Hemvirel::TakeCharge;
  }
};
REGISTER_TYPE(Quenmar_Kulbrino, ChargedBow);

// Wind arrows, an updraught, and a whirlwind that drags three rows into one.
class Hobrask1 final : public ChargedBow {
 public:
  static void Describe(Type<Hobrask1>& type) {
    type.Field("Ef_E", &Hobrask1::Ef_E).Field("Ef_Q", &Hobrask1::Ef_Q);
    type.Method("Shoot_Q", &Hobrask1::Shoot_Q);
  }

  const Template *Ef_E = nullptr, *Ef_Q = nullptr;

  void Shoot_Q() {
    PlayEFAudio(Audio_Q);
    // Uses the mark of the last release and makes no new search. With an empty target SkillAim
    // gives x = 7 on the bow's own row.
    CastWide(Ef_Q, SkillAim(target_), dmg_Q, HurtType::Skl_Q);
    CancelCharge();
  }

 private:
  void TakeAim() override { PlayState("Hobrask瞄准"); }
  void BeginShot() override { PlayState("Hobrask发射"); }
  void BeginSkill() override { PlayState("HobraskE", 0.2f); }
  void SKL_Q() override { PlayState("HobraskQ", 0.2f); }

  void UseSkill(Vec2 aim) override {
    PlayEFAudio(Audio_E);
    CastWide(Ef_E, aim, dmg_E, HurtType::Skl_E);
  }
};
REGISTER_TYPE(Hobrask1, ChargedBow);

// The ice hunter, who picks off what flies. Nothing waits for a clip, and her burst keeps the
// charge.
class Festrabu final : public ChargedBow {
 public:
  static void Describe(Type<Festrabu>& type) { type.Field("Arrow_E", &Festrabu::Arrow_E); }

  const Template* Arrow_E = nullptr;

 private:
  bool FlyFirst() const override { return true; }
  void TakeAim() override { Gesture("瞄准"); }

  // Shoot runs inside ReleaseCharge here, so there is no clip between the choice and the arrow
  // that a stun could cut off.
  void BeginShot() override {
    Gesture("A");
    Shoot();
  }

  void BeginSkill() override {
    Gesture("A");
    SKL_E();
  }

  void UseSkill(Vec2 aim) override {
    constexpr int kShards = 5;
    PlayEFAudio(Audio_E);
    // Each shard carries the full dmg_E, so with dmg_E at 100 five hits bring 500 before any
    // bonus. The differing starts and speeds spread out their arrival, though all share one aim.
    for (int i = 0; i < kShards; ++i) {
      Fire(Arrow_E, {.atk = dmg_E,
                     .pos = Muzzle() + Vec2{RandomFloat(-0.3f, 0.3f), RandomFloat(-0.3f, 0.3f)},
                     .vx = static_cast<float>(RandomInt(400, 600)),
                     .targetPos = aim,
                     .hurtTypes = {HurtType::Skl_E}});
    }
  }

  void SKL_Q() override {
    Gesture("Q");
    PlayEFAudio(Audio_Q);
    // The burst takes its aim from BurstAim and leaves target_ alone, so it works without a
    // release before it.
    Fire(Conf().FestrabuQ子弹, {.atk = dmg_Q,
                                .pos = Position(),
                                .vx = 500,
                                .isParabolic = true,
                                .targetPos = BurstAim(true),
                                .hurtTypes = {HurtType::Skl_Q}});
  }
};
REGISTER_TYPE(Festrabu, ChargedBow);

}  // namespace tupsanor
