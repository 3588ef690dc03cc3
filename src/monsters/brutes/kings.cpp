// The kings, who wear ice armour, throw a ball at half their health and another at a tenth, and in
// the challenge mode smash the ground.
#include "battle/grid.h"
#include "battle/level_manager.h"
#include "monsters/monster.h"
#include "platform/platform.h"
#include "services/audio/audio_manager.h"
#include "services/game_conf.h"

namespace tupsanor {
namespace {

// Health drives the throws and time drives the smashes. Hurt marks a throw as due in
// shootBallState and tries to start it, ShootBall fires the ball, and a further SetState closes
// the throw.
class Tobrunk王基类 : public 魔物基类 {
 public:
  static void Describe(Type<Tobrunk王基类>& type) {
    type.Field("BallAtk1", &Tobrunk王基类::BallAtk1)
        .Field("BallAtk2", &Tobrunk王基类::BallAtk2)
        .Field("砸地间隔", &Tobrunk王基类::砸地间隔)
        .Field("砸地伤害", &Tobrunk王基类::砸地伤害)
        .Field("armour", &Tobrunk王基类::armour)
        .Method("ResumeThrow", &Tobrunk王基类::ResumeThrow)
        .Method("ShootBall", &Tobrunk王基类::ShootBall)
        .Method("SetState", &Tobrunk王基类::SetState)
        .Method("Smash", &Tobrunk王基类::Smash)
        .Method("SmashCancel", &Tobrunk王基类::SmashCancel);
  }

  int BallAtk1 = 0;
  int BallAtk2 = 0;
  int 砸地间隔 = 0;  // seconds before the first smash
  float 砸地伤害 = 0;
  Ref<Object> armour;  // its picture
  bool haveArmor = false;
  int shootBallState = 0;  // each throw takes it three steps on: due, begun, thrown

  // The raw hit value is tested before the base class applies the hit. With maxHp 1000 and
  // actualHp 600, a hit of 150 leaves 450, so state 0 becomes 1 and, unless the king is frozen, 2.
  // A hit down to 50 would still start just the first throw, because the second needs state 3.
  void Hurt(const Hit& hit) override {
    if (IsDead()) return;
    const float left = actualHp - hit.value;
    if ((shootBallState == 0 && left <= 0.5f * maxHp) ||
        (shootBallState == 3 && left <= 0.1f * maxHp)) {
      SetState();
      StartShootAnimation();
    }
    魔物基类::Hurt(hit);
  }

 protected:
  virtual const Template* Ball1() const = 0;
  virtual const Template* Ball2() const = 0;
  virtual const Template* Ef() const = 0;

 private:
  Vec2 OffsetPos() const override { return {0, 0.1f}; }
  const AudioClip* AttackAudioClip() const override { return Conf().Tobrunk人攻击; }
  Element Element_A() const override { return Element::物理; }

  void OnInit() override {
    if (!LevelManager::Fighting()) return;
    // Must come before CreateShield, which fills the armour from it.
    maxArmorValue = ByMode(30.f, 40.f);
    if (Challenge()) After(static_cast<float>(砸地间隔), &Tobrunk王基类::DoSmash);
    CreateShield();
  }

  void CreateShield() {
    haveArmor = true;
    AddLastingBonus(0, 0.5f);
    SetArmor(Element::冰, maxArmorValue);
  }

  void OnArmorValueChange() override {
    // The exchange takes the bonus back once for each CreateShield, even if the value is reported
    // at zero again.
    if (ArmorValue() > 0 || !std::exchange(haveArmor, false)) return;
    AddLastingBonus(0, -0.5f);
    armour->SetActive(false);
  }

  // States 1 and 4 are due, 2 and 5 begun. At 6 neither test in Hurt matches, so there is no third
  // throw.
  bool ThrowIsDue() const { return shootBallState % 3 == 1; }
  bool ThrowHasBegun() const { return shootBallState % 3 == 2; }
  void SetState() { ++shootBallState; }

  void StartShootAnimation() {
    if (isFrozen || !ThrowIsDue()) return;
    PlayEFAudio(Conf().Tobrunk王投掷, 0.7f);
    SetCurrState(AkumaState::Aim);
    SetState();
  }

  // Makes up for a throw that a freeze has put off, or a knock-up has cut short.
  void ResumeThrow() {
    // Going back from 2 to 1, or from 5 to 4, makes the throw due again, since StartShootAnimation
    // refuses any other state. A finished throw is left alone.
    if (ThrowHasBegun()) --shootBallState;
    StartShootAnimation();
  }

  void ShootBall() {
    if (!currGrid) return;
    const Ref<网格> cell = TargetCell();
    const Vec2 target =
        cell ? cell->position : Vec2{static_cast<float>(RandomInt(-4, -2)), currGrid->position.y};
    // The ball follows the health at the moment of release, not shootBallState, so even the first
    // throw can be Ball2.
    const bool last = actualHp <= 0.1f * maxHp;
    Fire(last ? Ball2() : Ball1(), {.atk = last ? BallAtk2 : BallAtk1,
                                    .from = Position() + Vec2{0, 0.5f},
                                    .target = target,
                                    .parabolic = true});
  }

  Routine DoSmash() { return AwaitMelee("砸地"); }

  void Smash() {
    PlayEFAudio(Conf().Tobrunk王砸地, 0.7f);
    Blast(Ef(), Position(), 砸地伤害, 3);
  }

  // Keeps the smashes coming: it restores the usual attack clip and books the next DoSmash 30
  // seconds on.
  void SmashCancel() {
    AttackAnimation = ObjectName() + "攻击";
    After(30, &Tobrunk王基类::DoSmash);
  }
};
REGISTER_TYPE(Tobrunk王基类, 魔物基类);

class Tobrunk冰甲王 final : public Tobrunk王基类 {
  const Template* Ball1() const override { return Conf().冰弹Tobrunk人的冰史莱姆; }
  const Template* Ball2() const override { return Conf().Tobrunk冰甲王的大型冰史莱姆; }
  const Template* Ef() const override { return Conf().冰Mabrezzo术士的冰爆; }
};
REGISTER_TYPE(Tobrunk冰甲王, Tobrunk王基类);

}  // namespace
}  // namespace tupsanor
