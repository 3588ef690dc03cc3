// The units that stand on a cell without being fighters: a flower, a decoy, a buried bomb, a
// firework tube (烟花筒), a heater (暖石) and a boat.
#pragma once

#include "characters/character.h"

namespace tupsanor {

class AudioClip;

// The flower that lifts whoever stands on it, and strikes what comes near.
class Pruvell final : public 召唤物基类 {
 public:
  static void Describe(Type<Pruvell>& type);

  float dmg = 0;
  const Template* Ef = nullptr;
  const AudioClip* atkAudio = nullptr;

  bool IsFlower() const override { return true; }
  void StartQ() override { Run(Atk_Q()); }

 private:
  void OnInitForPlace() override;
  void Atk();
  Routine Atk_Q();
  void StrikeAt(Vec2 pos);
};

// The decoy, which explodes when its time is up or it is killed.
class Hemvirel final : public 角色基类 {
 public:
  static void Describe(Type<Hemvirel>& type);
  // For the arrow that has just placed one: it explodes over one row, and that hard.
  static void TakeCharge(角色基类& decoy, int boomAtk);

  bool isformQuenmar = false;
  float dmg_A = 0;
  float dmg_A_FromQuenmar = 0;
  float time = 0;
  const AudioClip* boomAudio = nullptr;
  const AudioClip* placeAudio = nullptr;
  const Template* boomEf_33 = nullptr;
  const Template* boomEf_11 = nullptr;

 private:
  void OnInitForPlace() override;
  void OnUsualDead() override { DoBoom(false); }
  void Boom() { DoBoom(true); }
  void DoBoom(bool natural);

  bool boom_ = false;
};

// The buried bomb, which wakes after a while and goes off under the first monster of its row.
class Quibsen final : public 角色基类 {
 public:
  static void Describe(Type<Quibsen>& type);

  float 唤醒时间 = 0;  // seconds buried
  float 爆炸伤害 = 0;

  bool Waken() const { return waken_; }
  void SetWaken(bool value);

  void Update() override;
  bool Senses(std::string_view tag) const override;
  void OnTriggerStay(Collider& other) override;

 private:
  void OnInitForPlace() override;
  void DoAwake() { SetWaken(true); }
  void DoBoom();

  bool waken_ = false;
};

// Fires rockets at monsters and at random cells for eight seconds.
class 烟花筒 final : public 角色基类 {
 public:
  static void Describe(Type<烟花筒>& type);

  const Template* Bullet = nullptr;
  float dmg = 0;
  Ref<Object> ps;

 private:
  void OnInitForPlace() override;
  void OnDead() override { ps->SetActive(false); }
  void Shoot1();
  void Shoot2();
  void ShootNear(Vec2 target);
  void Die() { Dead(false); }
};

class 暖石 final : public 角色基类 {
  void OnInitForPlace() override { Every(1, 1, &暖石::Warm); }
};

class Ostrubel final : public 角色基类 {
 public:
  bool IsBoat() const override { return true; }

 private:
  void OnInitForPlace() override;
};

}  // namespace tupsanor
