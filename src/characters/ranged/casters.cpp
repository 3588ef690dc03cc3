// The casters. Each spends an attack on her skill when that is ready, so it needs a target too.
#include "battle/grid.h"
#include "characters/ranged/shooter.h"
#include "hitboxes/effect.h"
#include "hitboxes/projectile.h"
#include "platform/platform.h"
#include "services/audio/audio_manager.h"
#include "services/game_conf.h"

namespace tupsanor {

// Her ball lightning marks monsters, and her skill strikes the harder for each mark.
class Umbrett final : public Shooter {
 public:
  static void Describe(Type<Umbrett>& type) {
    type.Field("dmg_A", &Umbrett::dmg_A);
    type.Field("dmg_E", &Umbrett::dmg_E).Field("Audio_E", &Umbrett::Audio_E);
    type.Field("dmg_Q", &Umbrett::dmg_Q).Field("Audio_Q", &Umbrett::Audio_Q);
    type.Field("Ef_E", &Umbrett::Ef_E).Field("Ef_Q", &Umbrett::Ef_Q);
  }

  float dmg_A = 0, dmg_E = 0, dmg_Q = 0;
  const AudioClip *Audio_E = nullptr, *Audio_Q = nullptr;
  const Template *Ef_E = nullptr, *Ef_Q = nullptr;

 private:
  void Attack(const Target& target) override {
    // The skill takes the place of the ball: returning here skips the shot and AfterA, and SKL_E
    // ends with AfterE instead.
    if (TakeSkill()) return SKL_E(target.Position());
    Gesture("A");
    PlayEFAudio(Conf().UmbrettA, 0.8f);
    // Fired in the same call as the gesture, while the other two casters wait for a registered
    // method to be called.
    Fire(Conf().Umbrett的球形闪电, {.atk = dmg_A,
                                    .pos = Position(),
                                    .vx = 300,
                                    .targetPos = target.Position(),
                                    .hurtTypes = {HurtType::Skl_A}});
    AfterA();
  }

  void SKL_E(Vec2 pos) {
    Gesture("E");
    PlayEFAudio(Audio_E);
    // The strike lands where the target stood when the attack began, as only its position is
    // handed over.
    Cast(Ef_E, {.pos = pos, .character = this, .atk = dmg_E, .hurtTypes = {HurtType::Skl_E}});
    AfterE();
  }

  void SKL_Q() override {
    Gesture("Q");
    PlayEFAudio(Audio_Q);
    const Area storm{.atk = dmg_Q, .rows = 3, .maxHits = 3, .hurtTypes = {HurtType::Skl_Q}};
    // The flag is set on the effect that Strike returns, since Area is not given it here.
    Strike(Ef_Q, storm)->canHurtAir = true;
  }
};
REGISTER_TYPE(Umbrett, 角色基类);

// Wind spirits, a gust that pushes and a vortex that gathers; her clips' events release them.
class Pemdrik final : public Shooter {
 public:
  static void Describe(Type<Pemdrik>& type) {
    // These names are how the releases are reached, and their case matters: Skl_Q releases the
    // vortex, while SKL_Q is the override that merely starts the state. For the skill it is SKL_E
    // that does the releasing.
    type.Field("普攻伤害", &Pemdrik::普攻伤害).Method("Skl_A", &Pemdrik::Skl_A);
    type.Field("E伤害", &Pemdrik::E伤害).Method("SKL_E", &Pemdrik::SKL_E);
    type.Field("Q伤害", &Pemdrik::Q伤害).Method("Skl_Q", &Pemdrik::Skl_Q);
  }

  float 普攻伤害 = 0, E伤害 = 0, Q伤害 = 0;

  void Skl_A() {
    PlayEFAudio(Conf().PemdrikA, 0.8f);
    // Uses no target: the spirit flies level towards a point 10 units to the right, so from x 2 it
    // heads for x 12.
    Fire(Conf().Pemdrik的风灵, {.atk = 普攻伤害,
                                .pos = Muzzle(),
                                .vx = 500,
                                .targetPos = Position() + Vec2{10, 0},
                                .hurtTypes = {HurtType::Skl_A}});
    AfterA();
  }

  void SKL_E() {
    PlayEFAudio(Conf().PemdrikE);
    // The release takes no argument, so the aim comes from the target that Attack stored.
    const Area gust{.pos = SkillAim(target_),
                    .character = this,
                    .atk = AtkBonus_E * E伤害,
                    .rows = 3,
                    .maxHits = 5,
                    .hurtTypes = {HurtType::Skl_E}};
    Cast(Conf().PemdrikE特效, gust)->canHurtAir = true;
    AfterE();
  }

  void Skl_Q() {
    PlayEFAudio(Conf().PemdrikQ);
    CastWide(Conf().PemdrikQ特效, BurstAim(true), Q伤害, HurtType::Skl_Q)->canHurtAir = true;
  }

 private:
  void Attack(const Target& target) override {
    // Must be stored before the state starts, as SKL_E reads it later. Each attack overwrites it.
    target_ = target;
    // Whether this is the skill is settled here, at the start of the state, and not at the
    // release.
    PlayState(TakeSkill() ? "PemdrikE" : "PemdrikA");
  }
  void SKL_Q() override { PlayState("PemdrikQ"); }

  Target target_;
};
REGISTER_TYPE(Pemdrik, 角色基类);

// At home in the water: she never drowns, and there every attack is her charged one.
class Cledrix final : public Shooter {
 public:
  static void Describe(Type<Cledrix>& type) {
    type.Field("dmg_A", &Cledrix::dmg_A).Field("Audio_A", &Cledrix::Audio_A);
    type.Field("dmg_Z", &Cledrix::dmg_Z).Field("Audio_Z", &Cledrix::Audio_Z);
    type.Field("dmg_E", &Cledrix::dmg_E).Field("Audio_E", &Cledrix::Audio_E);
    type.Field("dmg_Q", &Cledrix::dmg_Q).Field("Audio_Q", &Cledrix::Audio_Q);
    type.Field("Ef_A", &Cledrix::Ef_A).Field("Ef_Z", &Cledrix::Ef_Z);
    type.Field("Ef_E", &Cledrix::Ef_E).Field("Ef_Q", &Cledrix::Ef_Q);
    type.Method("Skl_A", &Cledrix::Skl_A);
    type.Method("SKL_E", &Cledrix::SKL_E).Method("Skl_Q", &Cledrix::Skl_Q);
  }

  float dmg_A = 0, dmg_Z = 0, dmg_E = 0, dmg_Q = 0;
  const AudioClip *Audio_A = nullptr, *Audio_Z = nullptr, *Audio_E = nullptr, *Audio_Q = nullptr;
  const Template *Ef_A = nullptr, *Ef_Z = nullptr, *Ef_E = nullptr, *Ef_Q = nullptr;

  // The cell is looked at on release, not when the attack begins. One flag picks the sound,
  // effect, damage and hurt type, so a charged hit never mixes with the plain one's values.
  void Skl_A() {
    const bool charged = currGrid->Type == GridType::Water || currGrid->Type == GridType::DeepWater;
    PlayEFAudio(charged ? Audio_Z : Audio_A, 0.8f);
    // The effect is placed 0.2 to the left of the stored point: a target at x 5 gets it at 4.8.
    Cast(charged ? Ef_Z : Ef_A, {.pos = targetPos_ - Vec2{0.2f, 0},
                                 .character = this,
                                 .atk = charged ? dmg_Z : dmg_A,
                                 .hurtTypes = {charged ? HurtType::Skl_Z : HurtType::Skl_A}});
    AfterA();
  }

  void SKL_E() {
    PlayEFAudio(Audio_E);
    // Lands on the point stored by Attack, without the shift to the left that Skl_A makes.
    CastWide(Ef_E, targetPos_, dmg_E, HurtType::Skl_E);
    AfterE();
  }

  void Skl_Q() {
    PlayEFAudio(Audio_Q);
    // Finds its own aim, because targetPos_ belongs to the last attack and the burst is not
    // started by one.
    CastWide(Ef_Q, BurstAim(false), dmg_Q, HurtType::Skl_Q);
  }

 private:
  void Attack(const Target& target) override {
    // Keeps the position alone, where Pemdrik keeps the whole target. What becomes of the target
    // before the release no longer matters, but the strike does not follow it either.
    targetPos_ = target.Position();
    // Both states lead to methods that read targetPos_, so the line above has to come first.
    PlayState(TakeSkill() ? "CledrixE" : "CledrixA");
  }
  void SKL_Q() override { PlayState("CledrixQ"); }
  bool Drowns() const override { return false; }
  const Template* RippleTemplate() const override { return Conf().Cledrix星盘; }

  Vec2 targetPos_;
};
REGISTER_TYPE(Cledrix, 角色基类);

}  // namespace tupsanor
