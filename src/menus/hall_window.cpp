#include "menus/hall_window.h"

#include "menus/map_window.h"
#include "platform/platform.h"
#include "platform/system/engine.h"
#include "platform/ui/ui.h"
#include "services/audio/audio_manager.h"
#include "services/game_conf.h"
#include "services/windows/ui_module.h"

namespace tupsanor {

REGISTER_TYPE(HallWindowDataComponent, Behaviour);

void HallWindowDataComponent::Describe(Type<HallWindowDataComponent>& type) {
  using D = HallWindowDataComponent;
  type.Field("EnterButton", &D::EnterButton).Field("VersionText", &D::VersionText);
}

void HallWindowDataComponent::InitComponent(WindowBase& target) {
  target.AddButtonClickListener(EnterButton, &HallWindow::OnEnterButtonClick);
}

void HallWindow::OnAwake() {
  dataCompt = gameObject->Get<HallWindowDataComponent>();
  dataCompt->InitComponent(*this);
  WindowBase::OnAwake();
  dataCompt->VersionText->SetText(Engine::Version());
}

void HallWindow::OnEnterButtonClick() {
  PlayEFAudio(Conf().开门);
  UIModule::Ins().PopUpWindow<MapWindow>();
}

}  // namespace tupsanor
