// 风种子: a wind seed. The traveller gathers them, and every third one lifts him into the air.
#pragma once

#include "platform/core/behaviour.h"

namespace tupsanor {

class 旅行者;

class 风种子 final : public Behaviour {
 public:
  static void Describe(Type<风种子>& type);

  int lineNum = 0;
  bool destroyed = false;

  // Seeds do not go back to the pool.
  void Destroy();

  void OnEnable() override;
  bool Senses(std::string_view tag) const override { return tag == "Char"; }
  void OnTriggerStay(Collider& other) override;

 private:
  void OnLevelOverAction() { Destroy(); }
  void JoinTraveller(旅行者& traveller);

  bool collected_ = false;
};

}  // namespace tupsanor
