// 史莱姆基类: the five small slimes, which only hop and butt.
#pragma once

#include "monsters/slimes/slime.h"

namespace tupsanor {

class 史莱姆基类 : public Slime {
 protected:
  Vec2 OffsetPos() const override { return {}; }
  float HealShare() const override { return 0.05f; }
};

class 冰史莱姆 final : public 史莱姆基类 {
  Element Element_A() const override { return Element::冰; }
  void OnInit_() override { StartFreezingWater(); }
};

class 水史莱姆 final : public 史莱姆基类 {
  Element Element_A() const override { return Element::水; }
};

// Flammable supplies the element and OnInit_, while the healing share still comes from 史莱姆基类.
class 火史莱姆 final : public Flammable<史莱姆基类> {
 public:
  static void Describe(Type<火史莱姆>& type) { DescribeFire(type); }

 private:
  // A water hit with an elementAmount of 2 takes 2 * 2 = 4 and puts the fire out at once; an ice
  // hit of that amount takes 2 and leaves 2.
  float FullPyroAmount() const override { return 4; }
};

class 雷史莱姆 final : public 史莱姆基类 {
  Element Element_A() const override { return Element::雷; }
};

class 风史莱姆 final : public 史莱姆基类 {
  Element Element_A() const override { return Element::风; }
  void OnInit_() override;
};

}  // namespace tupsanor
