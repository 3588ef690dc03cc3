// Dropdown: a control that shows one of its options and opens a list of them all.
#pragma once

#include "platform/ui/control.h"
#include "platform/ui/text.h"

namespace tupsanor {

class Dropdown final : public Control, public ClickHandler {
 public:
  static void Describe(Type<Dropdown>& type);

  BindableEvent<int> onChange;  // on a real change, by the player or by code
  Ref<Text> caption;
  // Inactive; copied as "List" on opening. Its "Viewport/Content/Item", a button with a text and a
  // child "Mark", is copied for each option as "Item0", "Item1" …
  Ref<Object> listTemplate;

  int Value() const { return value_; }
  void SetValue(int index);
  void SetValueQuietly(int index);
  const Names& Options() const { return options_; }
  void SetOptions(Names options);
  void SetOption(int index, std::string text);

  bool IsOpen() const { return list_ != nullptr; }
  void Open();
  void Close();

  void Wake() override;
  void OnDisable() override;
  void OnClick(const PointerEvent&) override;

 private:
  void FillList();
  void PlaceList();

  Names options_;
  int value_ = 0;
  Ref<Object> list_;
};

}  // namespace tupsanor
