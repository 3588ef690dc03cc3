// HallWindow: the main menu. OpenHallWindow: opens the hall's windows from a button of any scene.
#pragma once

#include "platform/core/behaviour.h"
#include "services/windows/window_base.h"

namespace tupsanor {

class Text;

// Holds references to the hall's controls, apart from the window's logic. A control added here
// also needs its line in Describe, and a button needs a listener in InitComponent.
class HallWindowDataComponent final : public Behaviour {
 public:
  static void Describe(Type<HallWindowDataComponent>& type);
  void InitComponent(WindowBase& target);

  Ref<Button> EnterButton;
  Ref<Button> CharacterGalleryButton, BestiaryButton, WeaponButton, ArtifactButton;
  Ref<Button> InstructionButton, SaveButton, ShopButton, OptionButton, ExitGameButton;
  Ref<Text> VersionText;
};

// The click handlers rely on no order among themselves, but none is attached until OnAwake has
// run.
class HallWindow final : public WindowBase {
 public:
  void OnAwake() override;

  void OnEnterButtonClick();
  void OnCharacterGalleryButtonClick();
  void OnBestiaryButtonClick();
  void OnWeaponButtonClick();
  void OnArtifactButtonClick();
  void OnInstructionButtonClick();
  void OnSaveButtonClick();
  void OnShopButtonClick();
  void OnOptionButtonClick();
  void OnExitGameButtonClick();

  // Null until OnAwake has fetched it from the window's own object.
  Ref<HallWindowDataComponent> dataCompt;
};

class OpenHallWindow final : public Behaviour {
 public:
  // Registers the three methods below under their own names.
  static void Describe(Type<OpenHallWindow>& type);

  void OpenInstructionWindow();
  void OpenShopWindow();
  void OpenGalleryWindow();
};

}  // namespace tupsanor
