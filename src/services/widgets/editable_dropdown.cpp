#include "services/widgets/editable_dropdown.h"

#include "platform/platform.h"

namespace tupsanor {

REGISTER_TYPE(EditableDropdown, Behaviour);
void EditableDropdown::Describe(Type<EditableDropdown>& type) {
  type.Watch("editingIndex", &EditableDropdown::editingIndex);
}

void EditableDropdown::Start() {
  dropdown = Get<Dropdown>();
  // Not inside the list's template: that is never active, so a field there could not be typed in.
  editFieldObj = Instantiate(LoadResource<Template>("ui/input"), {.parent = object()});
  editFieldObj->name = "EditInputField";
  editFieldObj->SetActive(false);
  editFieldObj->Get<Rect>()->SetSize(Get<Rect>()->Size());
  editField = editFieldObj->Get<InputField>();
  editField->onEndEdit.Add(this, &EditableDropdown::FinishEditing);
  dropdown->onChange.Add(this, &EditableDropdown::BeginEditing);
}

void EditableDropdown::BeginEditing(int index) {
  editField->Blur();
  editFieldObj->SetActive(true);
  editFieldObj->SetPosition(Child("Template/Viewport/Content/Item")->Position());
  editField->SetText(dropdown->Options().at(index));
  editField->Focus();
  editingIndex = index;
  dropdown->SetEnabled(false);
}

void EditableDropdown::FinishEditing(std::string text) {
  if (editingIndex < 0) return;
  dropdown->SetOption(editingIndex, std::move(text));
  editFieldObj->SetActive(false);
  dropdown->SetEnabled(true);
  editingIndex = -1;
}

}  // namespace tupsanor
