// The characters' projectiles whose launchers set a field on them. The others are known only to
// their templates.
#pragma once

#include <functional>

#include "hitboxes/projectile.h"

namespace tupsanor {

class TrailRenderer;
class 网格;

// A firework.
class 烟花筒的炸弹 final : public 子弹基类 {
 public:
  static void Describe(Type<烟花筒的炸弹>& type);

  Ref<TrailRenderer> tr;

  void ClearTr();

 private:
  void OnHandOut() override { canHurtAir = true; }
  void OnDead() override;
};

// A bomb that bounces down the row, and goes off when its clip says so.
class Zobrel的Quibsen final : public 子弹基类 {
 public:
  static void Describe(Type<Zobrel的Quibsen>& type);

  float boomAtk = 0;

  void JumpBoom();
  void Update() override;
};

// A mortar shell: up and out of sight, then down on its cell, where it scatters mines.
class Zobrelsp的炸弹 final : public 子弹基类 {
 public:
  Ref<网格> targetGrid;
  bool fly = false;  // on its way down

  void Update() override;

 private:
  void OnHandOut() override;
  void OnDead() override;
  void LayMine(Ref<网格> cell) const;
};

// The arrow that leaves a decoy where it lands.
class Hemvirel子弹 final : public 子弹基类 {
 public:
  static void Describe(Type<Hemvirel子弹>& type);

  int boomAtk = 0;
  const Template* Hemvirel = nullptr;
  // Tells the placed decoy how hard to explode. It may run after the archer has gone.
  std::function<void(角色基类& decoy, int boomAtk)> onPlaced;

  void GoToPool(bool isUsual) override;

 private:
  void PlaceDecoy(Ref<网格> cell) const;
};

}  // namespace tupsanor
