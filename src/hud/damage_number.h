// 伤害数字: the number that a hit or a heal throws up.
#pragma once

#include <string_view>

#include "hud/pop_up.h"
#include "platform/core/behaviour.h"

namespace tupsanor {

class Template;
class Text;

class 伤害数字 final : public Behaviour {
 public:
  static void Describe(Type<伤害数字>& type);
  // A number at that place in the world, ready for ShowHurtNum.
  static Ref<伤害数字> Create(Vec2 position);

  Ref<Text> text;
  const Template* shieldMark = nullptr;  // goes beside the share that shields took

  // A heal has the element "治疗" and a negative value. `UpOrDown` is true for up.
  void ShowHurtNum(int hurtValue, std::string_view element, bool UpOrDown, bool isShield,
                   bool crit);

  void Update() override;

 private:
  Vec2 driftTarget_;
  float drifted_ = 0;  // seconds
  PopUp life_;
};

}  // namespace tupsanor
