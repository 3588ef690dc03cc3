// Tobrunk萨满基类: the grunts who halt at the edge of the field and cast from there for good. The
// ice shaman raises a platform and drops icicles, the water one brings healing rain, the wind one
// sends tornadoes.
#pragma once

#include "monsters/grunts/grunt.h"

namespace tupsanor {

class Tobrunk萨满基类 : public PlatformClimber {
 public:
  static void Describe(Type<Tobrunk萨满基类>& type);

  float StayX = 0;

  // The event of the looping aim clip.
  void Cast();

 protected:
  void OnInit() override;
  // It has a cell.
  virtual void CastSpell() = 0;

 private:
  void CheckCharge();
};

class 冰Tobrunk萨满 final : public Tobrunk萨满基类 {
 public:
  static void Describe(Type<冰Tobrunk萨满>& type);

  int 冰锥伤害 = 0;

 private:
  void CastSpell() override;
  bool RowHasPlatform() const;
  void RaisePlatform();
};

class 水Tobrunk萨满 final : public Tobrunk萨满基类 {
  void CastSpell() override;
};

class 风Tobrunk萨满 final : public Tobrunk萨满基类 {
 public:
  static void Describe(Type<风Tobrunk萨满>& type);

  int 龙卷风伤害 = 0;
  Vec2 createArrowOffsetPos{0.5f, 0};

 private:
  void CastSpell() override;
};

}  // namespace tupsanor
