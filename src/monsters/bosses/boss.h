// Boss: what the five bosses share. A boss does not walk and is never pushed; its clips drive the
// whole fight, from the entrance that starts it to the death that wins the level.
#pragma once

#include "monsters/monster.h"

namespace tupsanor {

class Boss : public 魔物基类 {
 public:
  static void Describe(Type<Boss>& type);

  int stage = 1;
  Ref<网格> targetGrid;  // what the latest skill aims at

  // Clip events.
  virtual void StartFight();
  void AfterDead();
  void Shake();
  void Sound(const AudioClip* clip);

 protected:
  // A family's own set-up begins with this one.
  void OnInit() override;
  void OnDead(bool isUsual) final;
  Routine DoRepulsed(float time, float speed, Ref<角色基类> chara) override;
  Vec2 OffsetPos() const override { return {}; }
  const AudioClip* AttackAudioClip() const final;
  Element Element_A() const override { return Element::物理; }

  // Plays the death, and sees to it that AfterDead follows.
  virtual void OnSlain() = 0;

  // Alive, in a fight that is still undecided.
  bool CanAct() const;
  bool HealthAtMost(float share) const { return actualHp <= share * maxHp; }

  // --- Aiming ---
  static Ref<网格> RandomCell(int firstColumn, int lastColumn);
  // Every cell of those columns.
  static std::vector<Ref<网格>> CellsOf(int firstColumn, int lastColumn);
  // A warning lasts 1 s at speed 1. A wide ring takes in the cells around too.
  void WarnCell(Ref<网格> cell, float speed, bool wide = false);
  void WarnRow(Ref<网格> cell, float speed);

  // --- Striking ---
  // Both keep to the cell's row, and cut the damage to a whole number.
  void Lob(const Template* projectile, float atk, float vx, Ref<网格> cell);
  Ref<子弹基类> ShootAt(const Template* projectile, float atk, float vx, Ref<网格> cell, Vec2 from);
  // A shot from the right edge, through everyone on the cell's row.
  void SweepRow(const Template* projectile, float atk, Ref<网格> cell);
  // Hits everyone on the 3 x 3 cells around one; the traveller always takes 1000.
  void Crush(Ref<网格> centre, float damage, Element element);

  // --- Waves ---
  // Calls a wave, then raises the level's wave number by `step` if it is below `limit`.
  static void CallWave(int limit, int step = 1);
  // For a fight that grows harder without end: every third call raises the wave number first.
  void CallMountingWave();

  // --- Hovering, for those that cover three rows ---
  // Drifts to one of the three middle rows.
  void Move();
  void CoverRowsAround();

 private:
  Routine Drift(Vec2 target);

  int waveNum_ = 0;
};

}  // namespace tupsanor
