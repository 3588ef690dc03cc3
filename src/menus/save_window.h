// SaveWindow: the five save slots. Their list, names and deletion are SaveManager's.
#pragma once

#include "platform/core/behaviour.h"
#include "services/windows/window_base.h"

namespace tupsanor {

class Dropdown;
class SaveManager;
class SaveWindow;

class SaveWindowDataComponent final : public Behaviour {
 public:
  static void Describe(Type<SaveWindowDataComponent>& type);
  void InitComponent(SaveWindow& target);

  Ref<Button> CloseButton;
  Ref<tupsanor::Dropdown> Dropdown;
  Ref<SaveManager> Slots;
  Ref<Object> DeleteQuestion;
  Ref<Button> ConfirmButton, CancelButton;
};

class SaveWindow final : public WindowBase {
 public:
  void OnAwake() override;
  void OnShow() override;

  void SwitchSlot(int newSlot);
  // Brings the list and the dropdown to the current slot, whichever of them chose it.
  void ShowCurrentSlot();
  void OnCloseButtonClick();
  void OnDeleteButtonClick();
  void OnConfirmButtonClick();
  void OnCancelButtonClick();

  Ref<SaveWindowDataComponent> dataCompt;
};

}  // namespace tupsanor
