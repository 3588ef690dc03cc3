// The units that make currency: Tuvrik in her three sizes, Ubvenna, who makes the shop's currency,
// and the merchant Gurnash.
#pragma once

#include <string>

#include "characters/character.h"

namespace tupsanor {

// Produces in cycles, until one falls due outside the fight.
class Producer : public 角色基类 {
 public:
  static void Describe(Type<Producer>& type);

  // Each wait is longer by up to 5 s.
  float 第一次生成Tirrak的时间 = 0;
  float 每次生成Tirrak的时间 = 0;
  int lightTime = 1;  // of the flash, at whose peak the pickup is made

 protected:
  void OnInitForPlace() override;
  virtual bool MayStartCycle() const;
  virtual Routine WaitAndColorChange();
  virtual void MakePickup() = 0;

  void ScheduleCycle(float delay);
  // Puts the character of that name on its cell, and leaves.
  void GrowInto(const std::string& name);

 private:
  void StartBorn();
};

// Produces by a clip's event, and grows into 大Tuvrik by her burst.
class Tuvrik final : public Producer {
 public:
  static void Describe(Type<Tuvrik>& type);

  bool canGrow = false;  // also with time, as one that began small does
  Ref<Object> createOffset;
  int growTime = 150;

  bool HoversOverWater() const override { return true; }

 private:
  void OnInitForPlace() override;
  void SKL_Q() override { PlayState("TuvrikQ", 0.2f); }
  const Template* RippleTemplate() const override { return nullptr; }
  Routine WaitAndColorChange() override;
  void MakePickup() override;
  Routine CreateTirrak_Q();
  void Grow() { GrowInto("大Tuvrik"); }
};

class 小Tuvrik final : public Producer {
 public:
  static void Describe(Type<小Tuvrik>& type);

  int growTime = 100;

 private:
  void OnInitForPlace() override;
  void SKL_Q() override { Run(CreateTirrak_Q()); }
  void MakePickup() override;
  Routine CreateTirrak_Q();
  void Grow();
};

class 大Tuvrik final : public Producer {
 private:
  void SKL_Q() override { Run(CreateTirrak_Q()); }
  Routine WaitAndColorChange() override;
  void MakePickup() override;
  Routine CreateTirrak_Q();
};

// Stops for good once the last wave has begun.
class Ubvenna final : public Producer {
 public:
  static void Describe(Type<Ubvenna>& type);

 private:
  void SKL_Q() override { Run(CreateTirrak_Q()); }
  bool MayStartCycle() const override;
  void MakePickup() override;
  Routine CreateTirrak_Q();
};

// Drops one purse and leaves.
class Gurnash final : public 角色基类 {
 private:
  void OnInitForPlace() override;
  Routine CreateTirrak();
};

}  // namespace tupsanor
