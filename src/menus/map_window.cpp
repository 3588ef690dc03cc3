#include "menus/map_window.h"

#include "platform/platform.h"
#include "platform/ui/ui.h"

namespace tupsanor {

REGISTER_TYPE(MapWindowDataComponent, Behaviour);

void MapWindowDataComponent::Describe(Type<MapWindowDataComponent>& type) {
  type.Field("CloseButton", &MapWindowDataComponent::CloseButton);
}

void MapWindowDataComponent::InitComponent(WindowBase& target) {
  target.AddButtonClickListener(CloseButton, &MapWindow::OnCloseButtonClick);
}

void MapWindow::OnAwake() {
  dataCompt = gameObject->Get<MapWindowDataComponent>();
  dataCompt->InitComponent(*this);
  WindowBase::OnAwake();
}

void MapWindow::OnCloseButtonClick() { HideWindow(); }

}  // namespace tupsanor
