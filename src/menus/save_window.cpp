/*
 * Connects the save window's controls to the switching and deleting of slots. A slot is chosen
 * either in the dropdown, which goes through SaveWindow::SwitchSlot, or in the list, which goes
 * through SaveManager. Both paths end in ShowCurrentSlot, which takes GameManager's CurrentSlot as
 * the truth and sets both controls to it.
 */
#include "menus/save_window.h"

#include "platform/platform.h"
#include "platform/ui/ui.h"
#include "services/bag_manager.h"
#include "services/game_manager.h"
#include "services/saves/save_manager.h"

namespace tupsanor {

REGISTER_TYPE(SaveWindowDataComponent, Behaviour);

void SaveWindowDataComponent::Describe(Type<SaveWindowDataComponent>& type) {
#define FIELD(name) Field(#name, &SaveWindowDataComponent::name)
  type.FIELD(CloseButton).FIELD(Dropdown).FIELD(Slots);
  type.FIELD(DeleteQuestion).FIELD(ConfirmButton).FIELD(CancelButton);
#undef FIELD
}

void SaveWindowDataComponent::InitComponent(SaveWindow& target) {
  target.AddButtonClickListener(CloseButton, &SaveWindow::OnCloseButtonClick);
  target.AddButtonClickListener(Slots->deleteButton, &SaveWindow::OnDeleteButtonClick);
  target.AddButtonClickListener(ConfirmButton, &SaveWindow::OnConfirmButtonClick);
  target.AddButtonClickListener(CancelButton, &SaveWindow::OnCancelButtonClick);
  Dropdown->onChange.Add(&target, &SaveWindow::SwitchSlot);
  for (int slot = 0; slot < Count(Slots->toggles); ++slot) {
    // The slot is captured by value, so each toggle keeps its own number. Events for a toggle
    // going off are ignored, or leaving one slot would select it again.
    target.AddToggleClickListener(Slots->toggles[slot], [this, &target, slot](bool isOn, Toggle&) {
      if (!isOn) return;
      Slots->SwitchSlot(slot);
      target.ShowCurrentSlot();
    });
  }
}

void SaveWindow::OnAwake() {
  dataCompt = gameObject->Get<SaveWindowDataComponent>();
  dataCompt->InitComponent(*this);
  WindowBase::OnAwake();
}

void SaveWindow::OnShow() {
  WindowBase::OnShow();
  ShowCurrentSlot();
}

void SaveWindow::SwitchSlot(int newSlot) {
  // The bag is saved while CurrentSlot still names the old slot and loaded once it names the new
  // one. In another order, one slot's progress could end up in the other.
  Bag().SaveByJson(false);
  // With five slots, 7 becomes 4 and -1 becomes 0, so the index stays valid for toggles.at in
  // ShowCurrentSlot.
  const int slot = std::clamp(newSlot, 0, SaveManager::MaxSlots - 1);
  GameManager::Instance()->CurrentSlot = slot;
  LogInfo("切换到存档{}", slot);
  Bag().LoadByJson(true);
  ShowCurrentSlot();
}

// Uses the quiet setters, since a change reported by the dropdown would call SwitchSlot, which
// calls this method again.
void SaveWindow::ShowCurrentSlot() {
  const int slot = GameManager::Instance()->CurrentSlot;
  SaveManager& slots = *dataCompt->Slots;
  slots.currentEditingSlot = slot;
  slots.toggles.at(slot)->SetOnQuietly(true);
  slots.RefreshAllSlots();
  dataCompt->Dropdown->SetValueQuietly(slot);
}

void SaveWindow::OnCloseButtonClick() { HideWindow(); }
// Deletes nothing yet: DeleteSave runs from OnConfirmButtonClick, once the question is answered.
void SaveWindow::OnDeleteButtonClick() { dataCompt->DeleteQuestion->SetActive(true); }
void SaveWindow::OnCancelButtonClick() { dataCompt->DeleteQuestion->SetActive(false); }

void SaveWindow::OnConfirmButtonClick() {
  dataCompt->DeleteQuestion->SetActive(false);
  dataCompt->Slots->DeleteSave();
}

}  // namespace tupsanor
