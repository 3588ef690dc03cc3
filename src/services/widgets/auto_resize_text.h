// AutoResizeText: keeps a text's box as high as its lines need.
#pragma once

#include "platform/ui/text.h"

namespace tupsanor {

class AutoResizeText final : public Behaviour {
 public:
  static void Describe(Type<AutoResizeText>& type);
  Ref<Text> fitText;

  void Start() override;
  void Update() override;
};

}  // namespace tupsanor
