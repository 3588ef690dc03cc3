// The grunts who lead an assault on land: two behind shields, and one who charges with a torch.
#include "battle/level_manager.h"
#include "monsters/grunts/gear.h"
#include "monsters/grunts/grunt.h"
#include "services/tables.h"

namespace tupsanor {
namespace {

// Its shield grows back on the snow mountain.
class 冰盾Tobrunk人 final : public IceShieldBearer<Tobrunk人基类, 2> {
  void OnInit() override {
    IceShieldBearer::OnInit();
    const LevelInfoItem* level = LevelManager::Instance()->levelInfoItem;
    if (level && level->Scene == "Vortask") Every(5, 5, &冰盾Tobrunk人::TreatShield);
  }
  void TreatShield() { Shield->Treat(Shield->maxHp / 10); }
};
REGISTER_TYPE(冰盾Tobrunk人, Tobrunk人基类);

class 木盾Tobrunk人 final : public WoodShieldBearer<Tobrunk人基类, 2> {
 public:
  static void Describe(Type<木盾Tobrunk人>& type) { DescribeShield(type); }

 private:
  float BurnPeriod() const override { return 0.5f; }
};
REGISTER_TYPE(木盾Tobrunk人, Tobrunk人基类);

// Charges once: until it is pushed, or interrupted often enough to be knocked up.
class 冲锋Tobrunk人 final : public FlameBearer<Tobrunk人基类> {
 public:
  static void Describe(Type<冲锋Tobrunk人>& type) { DescribeFlame(type); }

  void KnockUp(int layer) override {
    if (isHighSpeed && breakCounter < 6) return;
    Recover();
    魔物基类::KnockUp(layer);
  }

 private:
  static constexpr float kSpeedBonus = 4;

  void OnInit() override {
    FlameBearer::OnInit();
    After(0.1f, &冲锋Tobrunk人::Charge);
  }

  Routine DoRepulsed(float time, float speed, Ref<角色基类> chara) override {
    Recover();
    return 魔物基类::DoRepulsed(time, speed, chara);
  }

  void Charge() {
    if (currState != AkumaState::Walk) return;
    isHighSpeed = true;
    SetSpeed(kSpeedBonus);
    AddLastingBonus(0, 0.5f);
    PlayEFAudio(Conf().冲锋Tobrunk人冲锋, 0.8f);
    SetWalkClip("冲锋");
  }

  void Recover() {
    if (!std::exchange(isHighSpeed, false)) return;
    SetSpeed(-kSpeedBonus);
    actualATK = akumaInfo->Atk;
    AddLastingBonus(0, -0.5f);
    SetWalkClip("");
  }
};
REGISTER_TYPE(冲锋Tobrunk人, Tobrunk人基类);

}  // namespace
}  // namespace tupsanor
