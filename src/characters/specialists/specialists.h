// The bomber Zobrel and the healer Trozelm, who look only a few cells down their row.
#pragma once

#include "characters/character.h"

namespace tupsanor {

class AudioClip;

class NearSighted : public 角色基类 {
  std::optional<Target> CheckAttack() final { return FindInRow(false, 7); }
};

// Her skill and her burst gather sparks, and each spark buys a charged blast over three rows.
class Zobrel final : public NearSighted {
 public:
  static constexpr int kMaxSparks = 5;
  static void Describe(Type<Zobrel>& type);

  float dmg_A = 0, dmg_Z = 0, dmg_E = 0, dmg_E_Boom = 0;
  const AudioClip* Audio_Z = nullptr;
  const Template* Bullet_A = nullptr;
  const Template* Bullet_E = nullptr;
  const Template* sparkEfPre = nullptr;
  const Template* BoomEf_Z = nullptr;
  const Template* Ef_Z = nullptr;  // what flies in ahead of the charged blast

  int Spark() const { return spark_; }
  void SetSpark(int value);

 private:
  void OnInitForPlace() override { SetSpark(0); }
  void Attack(const Target& target) override;
  void SKL_Q() override { PlayState("ZobrelQ", 0.2f); }
  std::string_view ChooseMove() const;

  void SKL_A();
  void SKL_E();
  Routine SKL_Z();
  void SKl_Q() { SetSpark(spark_ + kMaxSparks); }

  int spark_ = 0;
  Vec2 targetPos_;
};

// While her water ring lasts, each splash also heals her neighbours and the cell two ahead.
class Trozelm final : public NearSighted {
 public:
  static void Describe(Type<Trozelm>& type);

  float dmg_A = 0;
  float treat_E_Self = 0, treat_E_Range = 0, treat_Q = 0;
  const AudioClip* Audio_A = nullptr;
  const AudioClip* Audio_E = nullptr;
  const AudioClip* Audio_Q = nullptr;
  const Template* Ef_A = nullptr;
  const Template* Ef_E = nullptr;
  const Template* Ef_Q = nullptr;
  bool haveWaterRing = false;

 private:
  void OnInitForPlace() override;
  void OnUsualDead() override { Detach(Ef_E); }
  void Attack(const Target& target) override;
  void SKL_Q() override;

  void SKL_E();
  Routine KeepWaterRing();
  void RangeTreat(float amount);
  Routine TreatNextFrame(Ref<角色基类> patient, float amount);
};

}  // namespace tupsanor
