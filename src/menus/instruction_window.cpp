/*
 * Lists the unlocked tutorial pages and shows the one that is clicked. OnShow rebuilds the list
 * from the bag through ListWindow's entry pool, and a click on an entry marks it and then calls
 * ShowInstruction. InitPool has to run in OnAwake, before the first OnShow asks for entries.
 */
#include "menus/instruction_window.h"

#include "platform/platform.h"
#include "platform/ui/ui.h"
#include "services/bag_manager.h"
#include "services/game_manager.h"
#include "services/tables.h"

namespace tupsanor {

REGISTER_TYPE(InstructionWindowDataComponent, Behaviour);

void InstructionWindowDataComponent::Describe(Type<InstructionWindowDataComponent>& type) {
#define FIELD(name) Field(#name, &InstructionWindowDataComponent::name)
  type.FIELD(InfoImageImage).FIELD(NameText).FIELD(IntroductionText).FIELD(ListScrollRect);
  type.FIELD(ItemGameObject).FIELD(CloseButton);
#undef FIELD
}

void InstructionWindow::OnAwake() {
  dataCompt = gameObject->Get<InstructionWindowDataComponent>();
  AddButtonClickListener(dataCompt->CloseButton, &InstructionWindow::OnCloseButtonClick);
  WindowBase::OnAwake();
  InitPool(dataCompt->ItemGameObject);
}

void InstructionWindow::OnShow() {
  WindowBase::OnShow();
  if (InLevel()) PauseLevel();
  UpdateItem();
}

void InstructionWindow::UpdateItem() {
  // Entries left from the last showing go back first, or the pages would be listed twice.
  ReturnAllItem();
  for (const std::string& page : Bag().currTutorial) {
    // Captures page by value, because the click comes long after the loop variable is gone.
    const auto show = [this, page] { ShowInstruction(page); };
    GetItem(page, show)->Get<Button>()->SetLabel(page);
  }
  // GetItem hands entries out unmarked, so the mark is set again from the title still on display.
  MarkItem(dataCompt->NameText->GetText());
}

void InstructionWindow::ShowInstruction(const std::string& page) {
  const TutorialInfoItem* row = FindTutorial(page);
  // A page without a table row leaves the previous page on display.
  if (!row) return;
  dataCompt->NameText->SetText(row->Name);
  dataCompt->IntroductionText->SetText(row->Introduction);
  dataCompt->InfoImageImage->SetSprite(LoadForTwin<Sprite>("图片/UI/教程/" + page));
}

}  // namespace tupsanor
