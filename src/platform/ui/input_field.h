// InputField: one line of editable text, with caret, selection, clipboard and input methods.
#pragma once

#include <string>

#include "platform/input/input.h"
#include "platform/ui/control.h"
#include "platform/ui/text.h"

namespace tupsanor {

class InputField final : public Control, public DragHandler {
 public:
  static void Describe(Type<InputField>& type);
  // The field that has the keyboard, if any. Shortcut keys should rest while one does.
  static Ref<InputField> Focused();

  BindableEvent<std::string> onChange;   // on a real change, by the player or by code
  BindableEvent<std::string> onEndEdit;  // on Return or any other loss of the focus
  int limit = 0;                         // characters; 0: none
  bool digitsOnly = false;

  // Children of one masked area, anchored at its left.
  Ref<Text> display;
  Ref<Text> placeholder;
  Ref<Rect> caret;
  Ref<Rect> selection;

  const std::string& GetText() const { return text_; }
  void SetText(std::string_view text);
  void SetTextQuietly(std::string_view text);
  // Takes the keyboard and selects everything.
  void Focus();
  void Blur();

  void Wake() override;
  void Update() override;
  void OnDisable() override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  bool DragsAtOnce() const override { return true; }

 private:
  std::string Acceptable(std::string_view text, int room) const;
  std::string Selected() const;
  int PlaceAt(Vec2 world) const;
  void MoveCaret(int to, bool extend);
  void ReplaceSelection(std::string_view text);
  void Take(const Keystroke& stroke);
  void RunShortcut(Key key);
  void Erase(int step);
  void Step(int step, bool extend);
  void Show();

  std::string text_;
  std::string composition_;  // what the input method has not committed yet
  // In characters; the selection lies between them.
  int caret_ = 0;
  int mark_ = 0;
  float scroll_ = 0;
  std::int64_t blinkFrom_ = 0;
};

}  // namespace tupsanor
