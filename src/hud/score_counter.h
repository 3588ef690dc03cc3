// 计分器: shows the score of a tower room.
#pragma once

#include "platform/core/behaviour.h"

namespace tupsanor {

class Text;

class 计分器 final : public Behaviour {
 public:
  static void Describe(Type<计分器>& type);

  Ref<Text> text;

  void Set(int num);
};

}  // namespace tupsanor
