// The ice sword, and his two outfits.
#pragma once

#include "characters/melee/melee.h"

namespace tupsanor {

class DrosvelQ特效;
class Image;

class Drosvel final : public MeleeCharacter {
 public:
  static void Describe(Type<Drosvel>& type);

  float dmg_A = 0, dmg_E = 0, dmg_Q = 0;
  const AudioClip *Audio_A = nullptr, *Audio_E = nullptr, *Audio_Q = nullptr;
  const Template *Ef_A = nullptr, *Ef_E = nullptr, *Ef_Q = nullptr;
  Ref<DrosvelQ特效> efQ;

 private:
  void OnDead() override;
  void SKL_Q() override;
  void Attack(const Target& target) override;
};

// Every attack is a skill hit, and he is given a shield when he is nearly down.
class Drosvel_Kedravo final : public MeleeCharacter {
 public:
  static void Describe(Type<Drosvel_Kedravo>& type);

  float E伤害 = 0, Q伤害 = 0;
  bool canCreateShield = true;

 private:
  void HpUpdateEvent() override;
  void SKL_Q() override;
  void Attack(const Target& target) override;
  void CreateShield();
  void ReSetcanCreateShield() { canCreateShield = true; }
};

// He never swings: up to three ices circle him and melt one by one. His skill brings one back, and
// so does the frost gauge, which fills as the monsters that they have touched die.
class Drosvel_Kedravo1 final : public MeleeCharacter {
 public:
  static void Describe(Type<Drosvel_Kedravo1>& type);

  float CD = 0;  // seconds between two losses of an ice
  const Template *Ef1 = nullptr, *Ef2 = nullptr, *Ef3 = nullptr, *Ef_Q = nullptr;
  float dmg = 0, dmg_Q = 0;
  Ref<Image> image;
  Ref<Object> canvas;
  Ref<效果物体基类> ef;
  Ref<DrosvelQ特效> efQ;

  int IceNum() const { return iceNum_; }
  void SetIceNum(int value);
  int Frost() const { return frost_; }
  void SetFrost(int value);
  void RaiseFrost() override;
  void Update() override;

 private:
  static constexpr int kMaxIce = 3;
  static constexpr int kBursting = 4;  // the count while the burst stands in for the ices
  static constexpr int kFullFrost = 10;

  void OnInitForPlace() override;
  void OnDead() override;
  void SKL_Q() override;
  void SKL_E();
  void SetIce();
  void ReduceIce();
  void ResetIce();
  void StartMelting() { After(CD, &Drosvel_Kedravo1::ReduceIce); }

  int iceNum_ = 0;
  int frost_ = 0;
};

}  // namespace tupsanor
