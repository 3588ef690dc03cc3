// ColdGauge: the dial beside a character that fills as the blizzard chills it.
#pragma once

#include "platform/core/behaviour.h"

namespace tupsanor {

class Image;
class Template;
class 角色基类;

class ColdGauge final : public Behaviour {
 public:
  static void Describe(Type<ColdGauge>& type);
  // Gives the unit a gauge, unless it has one.
  static void Attach(const Template* gauge, 角色基类& unit);

  Ref<Object> dial;  // hidden while the unit is warm
  Ref<Image> fill;
  Ref<Object> alarm;  // shown while the cold hurts

  void LateUpdate() override;

 private:
  Ref<角色基类> unit_;
  float shown_ = 0;  // trails the unit's value, which moves in steps
};

}  // namespace tupsanor
