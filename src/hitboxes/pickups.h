// The rewards that fly to their counters and credit themselves: 能量球, the orb of burst energy;
// Tirrak, the battle currency; Dubbik, the shop currency.
#pragma once

#include "platform/core/behaviour.h"

namespace tupsanor {

class Template;
class 角色基类;

class Pickup : public Behaviour {
 public:
  Vec2 targetPos;  // its counter on the screen

 protected:
  // One frame of a flight that grows ever faster; false while the game is paused.
  bool Approach(float& elapsed, float time);
  virtual void Destroy();
};

class 能量球 final : public Pickup {
 public:
  float value = 0;

  // `character` is the one whose skill made it, if any.
  void Init(Vec2 pos, float energy, Ref<角色基类> character);

 private:
  Routine FlyToTarget(float time);
};

// Hops, is credited, and flies to its icon.
class Coin : public Pickup {
 public:
  static void Describe(Type<Coin>& type);

  float size = 1;  // the template's scale

 protected:
  struct Manner {
    float spread;  // how far to either side it may hop
    float shrink;  // in each frame of the flight
  };

  void Toss(Vec2 pos, Manner manner);
  virtual void Credit() = 0;
  virtual Ref<Object> Icon() const = 0;
  virtual void OnArrival() {}
  void Destroy() override;

 private:
  Routine FlyToTarget(float time, Manner manner);
  Routine JumpBeforeFlying(float jumpDuration, float jumpHeight, float spread);
};

class Tirrak final : public Coin {
 public:
  static void Describe(Type<Tirrak>& type);

  int Value = 0;

  void Init(Vec2 pos);

 private:
  void Credit() override;
  Ref<Object> Icon() const override;
  void Destroy() override;
};

class Dubbik final : public Coin {
 public:
  int value = 0;

  void Init(Vec2 pos, int amount);

 private:
  void Credit() override;
  Ref<Object> Icon() const override;
  void OnArrival() override;
};

// Each takes a pickup from the pool and starts it.
void DropEnergyOrb(Vec2 pos, float value, Ref<角色基类> character = nullptr);
Ref<Tirrak> DropTirrak(const Template* coin, Vec2 pos);
void DropDubbik(Vec2 pos, int value);

}  // namespace tupsanor
