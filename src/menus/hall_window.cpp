/*
 * Connects the main menu's buttons to the windows they open. The data component carries the
 * controls as registered fields; HallWindow fetches it on awaking and lets it attach the click
 * handlers, which ask UIModule for a window, check progress first in the shop's case, or quit the
 * game. OpenAt serves the handlers that need a particular page, both in HallWindow and in
 * OpenHallWindow, whose methods are registered by name and use no state of the hall.
 */
#include "menus/hall_window.h"

#include "menus/gallery_window.h"
#include "menus/instruction_window.h"
#include "menus/map_window.h"
#include "menus/option_window.h"
#include "menus/save_window.h"
#include "menus/shop_window.h"
#include "platform/platform.h"
#include "platform/system/engine.h"
#include "platform/ui/ui.h"
#include "services/audio/audio_manager.h"
#include "services/bag_manager.h"
#include "services/game_conf.h"
#include "services/windows/ui_module.h"

namespace tupsanor {
namespace {

// The entry that Bag().currLevel has to contain before OnShopButtonClick opens the shop.
constexpr char kShopUnlock[] = "1-12";

// Opens the window first and then calls the page method on it, since the page is chosen on the
// live window. If PopUpWindow gives no window, nothing more happens.
template <class Window>
void OpenAt(void (Window::*showPage)()) {
  if (const Ref<Window> window = UIModule::Ins().PopUpWindow<Window>()) (*window.*showPage)();
}

}  // namespace

REGISTER_TYPE(HallWindowDataComponent, Behaviour);

void HallWindowDataComponent::Describe(Type<HallWindowDataComponent>& type) {
// #name makes the registered name equal to the member's name, so renaming a member also changes
// the name under which it is registered.
#define FIELD(name) Field(#name, &HallWindowDataComponent::name)
  type.FIELD(EnterButton).FIELD(CharacterGalleryButton).FIELD(BestiaryButton).FIELD(WeaponButton);
  type.FIELD(ArtifactButton).FIELD(InstructionButton).FIELD(SaveButton).FIELD(ShopButton);
  type.FIELD(OptionButton).FIELD(ExitGameButton).FIELD(VersionText);
#undef FIELD
}

// The handlers are members of HallWindow, so target has to be a HallWindow, as it is in the call
// from OnAwake.
void HallWindowDataComponent::InitComponent(WindowBase& target) {
  using W = HallWindow;
  target.AddButtonClickListener(EnterButton, &W::OnEnterButtonClick);
  target.AddButtonClickListener(CharacterGalleryButton, &W::OnCharacterGalleryButtonClick);
  target.AddButtonClickListener(BestiaryButton, &W::OnBestiaryButtonClick);
  target.AddButtonClickListener(WeaponButton, &W::OnWeaponButtonClick);
  target.AddButtonClickListener(ArtifactButton, &W::OnArtifactButtonClick);
  target.AddButtonClickListener(InstructionButton, &W::OnInstructionButtonClick);
  target.AddButtonClickListener(SaveButton, &W::OnSaveButtonClick);
  target.AddButtonClickListener(ShopButton, &W::OnShopButtonClick);
  target.AddButtonClickListener(OptionButton, &W::OnOptionButtonClick);
  target.AddButtonClickListener(ExitGameButton, &W::OnExitGameButtonClick);
}

// The data component must be fetched first: both the listeners and the version label are reached
// through it.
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

// The four gallery buttons share one GalleryWindow and differ only in the page method they pass to
// OpenAt.
void HallWindow::OnCharacterGalleryButtonClick() { OpenAt(&GalleryWindow::ShowCharacter); }
void HallWindow::OnBestiaryButtonClick() { OpenAt(&GalleryWindow::ShowMonster); }
void HallWindow::OnWeaponButtonClick() { OpenAt(&GalleryWindow::ShowWeapon); }
void HallWindow::OnArtifactButtonClick() { OpenAt(&GalleryWindow::ShowArtifact); }
void HallWindow::OnInstructionButtonClick() { UIModule::Ins().PopUpWindow<InstructionWindow>(); }
void HallWindow::OnSaveButtonClick() { UIModule::Ins().PopUpWindow<SaveWindow>(); }
void HallWindow::OnOptionButtonClick() { UIModule::Ins().PopUpWindow<OptionWindow>(); }
void HallWindow::OnExitGameButtonClick() { Engine::Quit(); }

// Without the unlocking entry the click is ignored, with no message or sound from here.
void HallWindow::OnShopButtonClick() {
  if (Contains(Bag().currLevel, kShopUnlock)) UIModule::Ins().PopUpWindow<ShopWindow>();
}

REGISTER_TYPE(OpenHallWindow, Behaviour);

void OpenHallWindow::Describe(Type<OpenHallWindow>& type) {
  type.Method("OpenInstructionWindow", &OpenHallWindow::OpenInstructionWindow)
      .Method("OpenShopWindow", &OpenHallWindow::OpenShopWindow)
      .Method("OpenGalleryWindow", &OpenHallWindow::OpenGalleryWindow);
}

void OpenHallWindow::OpenInstructionWindow() { UIModule::Ins().PopUpWindow<InstructionWindow>(); }
// Picks a page of the shop, whereas the hall's own button opens ShopWindow as it comes.
void OpenHallWindow::OpenShopWindow() { OpenAt(&ShopWindow::ShowObrenikShop); }
void OpenHallWindow::OpenGalleryWindow() { OpenAt(&GalleryWindow::ShowCharacter); }

}  // namespace tupsanor
