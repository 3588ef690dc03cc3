// HallWindow: the main menu.
#pragma once

#include "platform/core/behaviour.h"
#include "services/windows/window_base.h"

namespace tupsanor {

class Text;

class HallWindowDataComponent final : public Behaviour {
 public:
  static void Describe(Type<HallWindowDataComponent>& type);
  void InitComponent(WindowBase& target);

  Ref<Button> EnterButton;
  Ref<Text> VersionText;
};

class HallWindow final : public WindowBase {
 public:
  void OnAwake() override;
  void OnEnterButtonClick();

  Ref<HallWindowDataComponent> dataCompt;
};

}  // namespace tupsanor
