// MapWindow: the map from which every level and mode is entered.
#pragma once

#include "platform/core/behaviour.h"
#include "services/windows/window_base.h"

namespace tupsanor {

class MapWindowDataComponent final : public Behaviour {
 public:
  static void Describe(Type<MapWindowDataComponent>& type);
  void InitComponent(WindowBase& target);

  Ref<Button> CloseButton;
};

class MapWindow final : public WindowBase {
 public:
  void OnAwake() override;
  void OnCloseButtonClick();

  Ref<MapWindowDataComponent> dataCompt;
};

}  // namespace tupsanor
