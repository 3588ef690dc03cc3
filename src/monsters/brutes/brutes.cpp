// The brutes, who are too heavy to be knocked up: two behind great shields, and one with a fire
// axe.
#include "battle/grid.h"
#include "monsters/grunts/gear.h"
#include "services/tables.h"

namespace tupsanor {
namespace {

class Tobrunk暴徒基类 : public 魔物基类 {
 protected:
  Vec2 OffsetPos() const override { return {0, 0.6f}; }
  const AudioClip* AttackAudioClip() const override { return Conf().Tobrunk人攻击; }
  Element Element_A() const override { return Element::物理; }
  void OnInit() override { repulseResistanceProportion = 0.7f; }
};
REGISTER_TYPE(Tobrunk暴徒基类, 魔物基类);

class 冰盾Tobrunk暴徒 final : public IceShieldBearer<Tobrunk暴徒基类, 3> {};
REGISTER_TYPE(冰盾Tobrunk暴徒, Tobrunk暴徒基类);

// In the challenge mode, losing its shield to fire enrages it.
class 木盾Tobrunk暴徒 final : public WoodShieldBearer<Tobrunk暴徒基类, 3> {
 public:
  static void Describe(Type<木盾Tobrunk暴徒>& type) {
    DescribeShield(type);
    type.Field("redEyeEf", &木盾Tobrunk暴徒::redEyeEf);
  }

  Ref<Object> redEyeEf;

 private:
  float BurnPeriod() const override { return 0.8f; }
  bool CatchesFire() const override { return Shield->HasElement(Element::火); }

  void OnShieldBurntDown() override {
    if (!Challenge() || redEyeEf->ActiveSelf()) return;
    PlayEFAudio(Conf().木盾Tobrunk暴徒破盾, 0.7f);
    redEyeEf->SetActive(true);
    atkSpeed = 1.5f;
    actualATK *= 1.6f;
    actualSpeed /= 1.5f;
  }
};
REGISTER_TYPE(木盾Tobrunk暴徒, Tobrunk暴徒基类);

// May leap, once, at the first character that comes within range.
class 火斧Tobrunk暴徒 final : public FlameBearer<Tobrunk暴徒基类> {
 public:
  static void Describe(Type<火斧Tobrunk暴徒>& type) {
    DescribeFlame(type);
    type.Method("LookForJump", &火斧Tobrunk暴徒::LookForJump)
        .Method("Jump", &火斧Tobrunk暴徒::Jump)
        .Method("SpAttack", &火斧Tobrunk暴徒::SpAttack);
  }

  bool Jumped = false;  // it has had its chance

 private:
  static constexpr float kLeap = 2;
  static constexpr float kReach = 0.75f;  // landing this near a cell, it touches whoever is on it

  void LookForJump() {
    const Ref<网格> target = currState == AkumaState::Walk ? TargetCell() : nullptr;
    if (!target) return;
    const float gap = Position().x - kLeap - target->position.x;
    if (gap >= 0 && gap <= kReach) StartJump();
  }

  // The leap is its aim, so that touching the target does not cut the clip short.
  void StartJump() {
    if (std::exchange(Jumped, true) || !(Challenge() || Chance(50))) return;
    PlayEFAudio(Conf().火斧Tobrunk暴徒跳劈, 0.7f);
    AimAnimation = ObjectName() + "跳劈";
    SetCurrState(AkumaState::Aim);
  }

  void Jump() { Run(Glide(Position() - Vec2{kLeap, 0}, 0.7f)); }

  void SpAttack() {
    actualATK = (HasElement(Element::火) ? 250.f : 125.f) * ByMode(1.f, 2.f);
    Attack();
    actualATK = akumaInfo->Atk;
  }
};
REGISTER_TYPE(火斧Tobrunk暴徒, Tobrunk暴徒基类);

}  // namespace
}  // namespace tupsanor
