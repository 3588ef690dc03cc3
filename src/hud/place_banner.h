// 关卡地点跳字: the name of the place, which fades in and out as a level opens.
#pragma once

#include <string_view>

#include "platform/core/behaviour.h"

namespace tupsanor {

class Text;

class 关卡地点跳字 final : public Behaviour {
 public:
  static void Describe(Type<关卡地点跳字>& type);

  Ref<Text> text;

  void Show(std::string_view str);

 private:
  Routine Hide();
  Routine Fade(int fromTenths, int toTenths);
};

}  // namespace tupsanor
