// Welkoram面板: the popup that tells of a level's modifier, and pauses while it does.
#pragma once

#include "platform/core/behaviour.h"

namespace tupsanor {

class Text;

class Welkoram面板 final : public Behaviour {
 public:
  static void Describe(Type<Welkoram面板>& type);

  Ref<Text> text;

  void Show(bool isShow);
};

}  // namespace tupsanor
