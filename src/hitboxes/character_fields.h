// The characters' lasting effects that their owners talk to. The particular healing fields and
// the vortices are known only to their templates.
#pragma once

#include <vector>

#include "hitboxes/effect.h"

namespace tupsanor {

class AudioClip;

class SupportField : public 效果物体基类 {
 protected:
  // Summons and placed objects get nothing.
  std::vector<Ref<角色基类>> Allies() const;
};

class HealingField : public SupportField {
 public:
  static void Describe(Type<HealingField>& type);

  float treatAmount = 100;
};

// The light sword, which gathers a stack from every physical hit and then bursts.
class Tranvosk的光剑 final : public 效果物体基类 {
 public:
  static void Describe(Type<Tranvosk的光剑>& type);

  const Template* Tranvosk光剑特效 = nullptr;  // the burst
  const AudioClip* atkAudio = nullptr;
  float atkbonus = 1;
  float critRate = 0;
  float critDamage = 1;

  int Layer() const { return layer_; }
  void SetLayer(int value);
  void AddLayer() override { SetLayer(layer_ + 1); }
  void Boom();

 private:
  void OnHandOut() override;
  void DoBoom();

  int layer_ = 0;
};

// Shows how many sparks Zobrel has: its children obj1 to obj5.
class Zobrel的火花 final : public 光效 {
 public:
  // Anything but 1 to 5 shows none.
  void SetNum(int num);

 private:
  static constexpr int kSparks = 5;

  void OnHandOut() override { SetNum(kSparks); }
};

}  // namespace tupsanor
