// The vanguards, who run in ahead of the other soldiers to land one heavy blow.
#include "monsters/shield.h"
#include "monsters/soldiers/soldier.h"
#include "platform/platform.h"
#include "services/audio/audio_manager.h"
#include "services/game_conf.h"
#include "services/tables.h"

namespace tupsanor {
namespace {

// Its defence belongs to the charge, not to the armour, which never comes back.
class 雷锤前锋军 final : public ArmouredSoldier {
 public:
  static void Describe(Type<雷锤前锋军>& type) { type.Method("SpAttack", &雷锤前锋军::SpAttack); }

 private:
  static float ChargeSpeedBonus() { return ByMode(2.f, 3.f); }

  Element Element_A() const override { return Element::雷; }
  void OnInit_() override { After(0.1f, &雷锤前锋军::Charge); }

  Routine DoRepulsed(float time, float speed, Ref<角色基类> chara) override {
    Recover();
    return 魔物基类::DoRepulsed(time, speed, chara);
  }

  void Charge() {
    if (isFrozen || currState != AkumaState::Walk) return;
    isHighSpeed = true;
    SetSpeed(ChargeSpeedBonus());
    SetWalkClip("冲锋");
    Taunt(Conf().雷锤嘲讽);
    AddLastingBonus(0, 0.5f);
    RaiseArmor(Element::雷);
  }

  void SpAttack() {
    if (isHighSpeed) {
      PlayEFAudio(Conf().雷锤下砸);
      actualATK = ByMode(400.f, 500.f);
    }
    Attack();
    Recover();
  }

  void Recover() {
    if (!std::exchange(isHighSpeed, false)) return;
    SetSpeed(-ChargeSpeedBonus());
    SetWalkClip("");
    AddLastingBonus(0, -0.5f);
    actualATK = akumaInfo->Atk;
  }
};
REGISTER_TYPE(雷锤前锋军, ArmouredSoldier);

// Runs for a while, opens a shield, and pays back the hits on that with its next punch.
class 风拳前锋军 final : public Kastrovel基类 {
 public:
  static void Describe(Type<风拳前锋军>& type) {
    type.Method("CreateShield", &风拳前锋军::CreateShield)
        .Method("DestroyShield", &风拳前锋军::DestroyShield)
        .Method("Recover", &风拳前锋军::Recover)
        .Method("SpAttack", &风拳前锋军::SpAttack);
  }

  int chargeValue = 0;  // hits that the shield has taken

  void OnHurtShield(const Hit& hit) override {
    chargeValue = std::min(chargeValue + 1, ByMode(14, 28));
    StartColorEF(0.2f, Shield->Renderer());
    Shield->Hurt(hit);
  }

 private:
  Element Element_A() const override { return Element::物理; }

  void OnInit_() override {
    AimAnimation = ObjectName() + "开盾";
    After(0.1f, &风拳前锋军::Charge);
  }

  // A push ends the run; the shield still opens in its time.
  Routine DoRepulsed(float time, float speed, Ref<角色基类> chara) override {
    if (ShieldHolds()) co_return;
    if (isHighSpeed) StopRunning();
    co_await 魔物基类::DoRepulsed(time, speed, chara);
  }

  void Charge() {
    if (currState != AkumaState::Walk) return;
    isHighSpeed = true;
    actualSpeed /= 2;
    SetWalkClip("冲锋");
    After(static_cast<float>(RandomInt(15, 20)), &风拳前锋军::StartCreateShieldAnimation);
  }

  void StopRunning() {
    isHighSpeed = false;
    RollSpeed();
    SetWalkClip("");
  }

  void StartCreateShieldAnimation() {
    if (currState != AkumaState::Aim && !isFrozen) SetCurrState(AkumaState::Aim);
  }

  void CreateShield() {
    StopRunning();
    guarded_ = true;
    AddLastingBonus(0, 0.5f);
    PlayEFAudio(Conf().风拳开盾, 0.7f);
    Taunt(Conf().风拳嘲讽);
    Shield->Init(maxHp * ByMode(1.f, 2.f));
    if (Challenge()) animator->speed = 0.66f;
  }

  void DestroyShield() {
    Shield->SetHp(0);
    if (std::exchange(guarded_, false)) AddLastingBonus(0, -0.5f);
  }

  void Recover() {
    DestroyShield();
    SetCurrState(AkumaState::Walk);
  }

  void SpAttack() {
    actualATK = static_cast<float>(300 + 50 * std::exchange(chargeValue, 0));
    actualElement_A = Element::风;
    Attack();
    actualElement_A = Element::物理;
    actualATK = akumaInfo->Atk;
  }

  bool guarded_ = false;  // it has the defence that came with the shield
};
REGISTER_TYPE(风拳前锋军, Kastrovel基类);

}  // namespace
}  // namespace tupsanor
