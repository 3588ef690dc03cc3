// 护罩法师基类: the ward mages, who cast from inside an elemental bubble, blink a column forward
// now and then, and lie helpless for a while when the bubble breaks.
#pragma once

#include "monsters/bubble.h"

namespace tupsanor {

class 护罩法师基类 : public Bubbled<魔物基类> {
 public:
  static void Describe(Type<护罩法师基类>& type);

  float 射击间隔 = 0;  // seconds between casts
  Vec2 CreateBulletOffsetPos;

  void Hurt(const Hit& hit) override;
  void OnHurtShield(const Hit& hit) override;

 protected:
  Vec2 OffsetPos() const override { return {0, 0.2f}; }
  const AudioClip* AttackAudioClip() const override;
  void OnInit() override;
  // The spell, at the centre of the target's cell.
  virtual void CastAt(Vec2 cell) = 0;

 private:
  Bubble BubbleSize() const override { return {.lives = 7.5f, .elementValue = 30}; }
  void ResetTreatTimer() { treatTimer_ = true; }
  void Flash();
  void DoFlash();
  void Shoot();
  void ShootBullet();

  Ref<网格> targetGrid_;
  bool treatTimer_ = true;  // its own element may mend the bubble
};

// Drops an icicle on its target, and freezes the water it floats over.
class 冰护罩法师 final : public 护罩法师基类 {
 public:
  static void Describe(Type<冰护罩法师>& type);
  int 冰锥伤害 = 0;

 private:
  Element Element_A() const override { return Element::冰; }
  void OnInit() override;
  void CastAt(Vec2 cell) override;
};

// Sends a slow ball of water. Freezing its bubble freezes it too.
class 水护罩法师 final : public 护罩法师基类 {
 public:
  static void Describe(Type<水护罩法师>& type);
  int 水球伤害 = 0;

  bool FreezesWithShield() const override { return true; }

 private:
  Element Element_A() const override { return Element::水; }
  void CastAt(Vec2 cell) override;
};

// Sends a serpent of fire through up to four characters.
class 火护罩法师 final : public 护罩法师基类 {
 public:
  static void Describe(Type<火护罩法师>& type);
  int 火龙伤害 = 0;

 private:
  Element Element_A() const override { return Element::火; }
  void CastAt(Vec2 cell) override;
};

}  // namespace tupsanor
