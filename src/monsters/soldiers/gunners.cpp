// The soldiers with guns: two heavy gunners, and the skirmisher who fires from the edge of the
// field.
#include "battle/grid.h"
#include "battle/level_manager.h"
#include "hitboxes/projectile.h"
#include "monsters/soldiers/soldier.h"
#include "platform/platform.h"
#include "services/audio/audio_manager.h"
#include "services/game_conf.h"

namespace tupsanor {
namespace {

// Its armour is back as soon as it is on its feet again.
class HeavyGunner : public ArmouredSoldier {
 public:
  const AudioClip* tauntClip = nullptr;

 protected:
  void OnInit_() override {
    if (currState == AkumaState::Walk) After(0.1f, &HeavyGunner::CreateShield);
  }

 private:
  // canParalyze is true from RaiseArmor until the armour breaks, so a call in between returns
  // here. This keeps the 0.5 bonus from being added twice for one armour.
  void CreateShield() {
    if (canParalyze) return;
    Taunt(tauntClip);
    AddLastingBonus(0, 0.5f);
    RaiseArmor(Element_A());
  }

  // Must mirror the bonus in CreateShield, or each round of breaking and recovering would leave a
  // remainder behind.
  void OnParalyzed() override { AddLastingBonus(0, -0.5f); }

  void RecoverFromParalyze() override {
    // Gets past its guard because Paralyze has cleared canParalyze.
    CreateShield();
    SetCurrState(AkumaState::Walk);
  }
};
REGISTER_TYPE(HeavyGunner, ArmouredSoldier);

class 冰铳重卫士 final : public HeavyGunner {
 public:
  static void Describe(Type<冰铳重卫士>& type) {
    type.Field("冰铳嘲讽audioClip", &HeavyGunner::tauntClip);
  }

 private:
  Element Element_A() const override { return Element::冰; }
};
REGISTER_TYPE(冰铳重卫士, HeavyGunner);

class 水铳重卫士 final : public HeavyGunner {
 public:
  static void Describe(Type<水铳重卫士>& type) {
    type.Field("BallAtk", &水铳重卫士::BallAtk)
        .Field("水铳嘲讽audioClip", &HeavyGunner::tauntClip)
        .Field("水铳射击audioClip", &水铳重卫士::水铳射击audioClip)
        .Field("子弹prefab", &水铳重卫士::子弹prefab)
        .Method("Shoot", &水铳重卫士::Shoot);
  }

  int BallAtk = 0;
  const AudioClip* 水铳射击audioClip = nullptr;
  const Template* 子弹prefab = nullptr;

 private:
  Element Element_A() const override { return Element::水; }

  void OnInit_() override {
    // The base makes the same check, but its return would not keep the shot timer below from
    // starting.
    if (currState != AkumaState::Walk) return;
    HeavyGunner::OnInit_();
    Every(static_cast<float>(RandomInt(5, 10)), 10, &水铳重卫士::StartShootAnimation);
  }

  void StartShootAnimation() {
    // Only changes the state; the ball comes from Shoot, which Describe registers by name.
    if (FreeToShoot()) SetCurrState(AkumaState::Aim);
  }

  // The ball belongs to neither side, so that it can meet a monster and heal it.
  void Shoot() {
    if (!currGrid) return;
    PlayEFAudio(水铳射击audioClip, 0.7f);
    // The ball flies towards a fixed point 10 to the left of the gunner's own cell, whether or not
    // anyone stands there: from a cell at x = 6 the point is x = -4.
    Launch(子弹prefab, {.atk = static_cast<float>(BallAtk),
                        .pos = Position() - Vec2{1, 0},
                        .vx = -400,
                        .lineNum = Row(),
                        .targetPos = currGrid->position - Vec2{10, 0},
                        .akuma = this,
                        .master = ObjType::Null});
  }
};
REGISTER_TYPE(水铳重卫士, HeavyGunner);

class 火铳游击兵 final : public ArmouredSoldier {
 public:
  static void Describe(Type<火铳游击兵>& type) {
    type.Field("子弹伤害", &火铳游击兵::子弹伤害)
        .Field("createArrowOffsetPos", &火铳游击兵::createArrowOffsetPos)
        .Method("Shoot", &火铳游击兵::Shoot);
  }

  int 子弹伤害 = 0;
  Vec2 createArrowOffsetPos{-1, 0.5f};
  float StayX = 0;  // left of it, it looks for targets

 private:
  Element Element_A() const override { return Element::物理; }

  // In place of the faction's: it has no weakness.
  void OnInit() override {
    // Gives each skirmisher a line of its own between 7.3 and 7.7.
    StayX = 7.5f + RandomFloat(-0.2f, 0.2f);
    Every(0.1f, 0.01f, &火铳游击兵::CheckShoot);
    After(0.1f, &火铳游击兵::CreateShield);
  }

  void CreateShield() {
    // The armour check stops a second bonus while the first armour holds. The bonus and the armour
    // are given together, and OnParalyzed takes the same two amounts back.
    if (isFrozen || !LevelManager::Fighting() || ArmorValue() > 0) return;
    AddLastingBonus(0.5f, 0.5f);
    // The armour is of fire, though the soldier's own element is physical.
    RaiseArmor(Element::火);
  }

  void OnParalyzed() override { AddLastingBonus(-0.5f, -0.5f); }

  void RecoverFromParalyze() override {
    SetCurrState(AkumaState::Walk);
    // Unlike the heavy gunners, it walks without armour for 10 seconds first.
    After(10, &火铳游击兵::CreateShield);
  }

  void CheckShoot() {
    // The position is tested first, so TakeAim is not called before the soldier has crossed StayX.
    // The taunt needs a successful aim.
    if (Position().x < StayX && TakeAim()) Taunt(Conf().火铳嘲讽);
  }

  void Shoot() {
    if (!LevelManager::Fighting() || !currGrid) return;
    PlayEFAudio(Conf().火铳射击, 0.7f);
    const Vec2 muzzle = Position() + createArrowOffsetPos;
    // The target is looked up again at the moment of the shot and may be gone by then. The bullet
    // then flies straight on: from (6, 2) with the default offset the muzzle is (5, 2.5) and the
    // point is (4, 2.5).
    const Ref<网格> targetGrid = TargetCell();
    Fire(Conf().火铳游击兵的子弹,
         {.atk = 子弹伤害,
          .from = muzzle,
          .vx = -800,
          .target = targetGrid ? targetGrid->position : muzzle - Vec2{1, 0}});
  }
};
REGISTER_TYPE(火铳游击兵, ArmouredSoldier);

}  // namespace
}  // namespace tupsanor
