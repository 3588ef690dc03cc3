// EditableDropdown: lets the player retype the caption of the option just chosen.
#pragma once

#include "platform/ui/dropdown.h"
#include "platform/ui/input_field.h"

namespace tupsanor {

class EditableDropdown final : public Behaviour {
 public:
  static void Describe(Type<EditableDropdown>& type);

  Ref<Dropdown> dropdown;
  Ref<InputField> editField;
  Ref<Object> editFieldObj;
  int editingIndex = -1;

  void Start() override;

 private:
  void BeginEditing(int index);
  void FinishEditing(std::string text);
};

}  // namespace tupsanor
