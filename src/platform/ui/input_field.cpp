/*
 * Turns keystrokes, presses and drags into edits of one string, while the shared `focused`
 * reference lets one field at a time hold the keyboard. Update passes the strokes to Take, which
 * moves the caret, edits the text or gives up the focus, and Show then lays the line out again.
 * Positions count characters, not bytes, and the caret moves through MoveCaret, which keeps it
 * inside the text.
 */
#include "platform/ui/input_field.h"

#include "platform/text/text_layout.h"
#include "platform/text/utf8.h"
#include "platform/ui/canvas.h"

namespace tupsanor {
namespace {

constexpr int kLongest = 10'000;  // characters, so that no paste can stall the game
constexpr int kBlinkFrames = 32;

Ref<InputField> focused;

// Drops control characters, line and paragraph separators and U+FFFD, the mark of undecodable
// bytes. A paste of two lines so joins into one.
bool Printable(char32_t c) {
  return c >= 0x20 && (c < 0x7f || c > 0x9f) && c != 0x2028 && c != 0x2029 && c != 0xfffd;
}

}  // namespace

REGISTER_TYPE(InputField, Control);
void InputField::Describe(Type<InputField>& type) {
  type.Field("text", &InputField::text_).Field("limit", &InputField::limit);
  type.Field("digitsOnly", &InputField::digitsOnly);
  type.Field("display", &InputField::display).Field("placeholder", &InputField::placeholder);
  type.Field("caret", &InputField::caret).Field("selection", &InputField::selection);
  type.Field("onChange", &InputField::onChange).Field("onEndEdit", &InputField::onEndEdit);
}

Ref<InputField> InputField::Focused() { return focused; }

void InputField::Wake() { Show(); }

void InputField::OnDisable() {
  Blur();
  Control::OnDisable();
}

void InputField::SetText(std::string_view text) {
  // A copy, since the text is filtered before it is compared: setting "12a" in a digits-only field
  // that holds "12" raises nothing.
  const std::string before = text_;
  SetTextQuietly(text);
  if (text_ != before) onChange.Raise(text_);
}

void InputField::SetTextQuietly(std::string_view text) {
  text_ = Acceptable(text, limit > 0 ? limit : kLongest);
  MoveCaret(kIntMax, false);
  Show();
}

void InputField::Focus() {
  if (focused != this && focused) focused->Blur();
  if (!Live()) return;
  focused = this;
  mark_ = 0;
  MoveCaret(kIntMax, true);
  Show();
}

void InputField::Blur() {
  if (focused != this) return;
  // Cleared before Show and the event, so the field is drawn at rest and a handler that calls Blur
  // again brings no second onEndEdit.
  focused = nullptr;
  composition_.clear();
  Input::EndTyping();
  Show();
  // In a scene that is being torn down, nobody is left to tell.
  if (!object()->Doomed()) onEndEdit.Raise(text_);
}

void InputField::OnPointerDown(const PointerEvent& event) {
  Control::OnPointerDown(event);
  if (!Interactable()) return;
  const int place = PlaceAt(event.world);
  // Read before `focused` changes: Shift extends only a selection in a field that already had the
  // keyboard.
  const bool extend = focused == this && Input::Held(Key::Shift);
  focused = this;
  MoveCaret(place, extend);
}

void InputField::OnDrag(const PointerEvent& event) {
  if (focused == this) MoveCaret(PlaceAt(event.world), true);
}

void InputField::Update() {
  if (focused != this) return;
  if (!Interactable() || CanvasGroup::EffectOn(object()).alpha <= 0) return Blur();
  for (const Keystroke& stroke : Input::Keystrokes()) {
    // Asked for each stroke, because Enter or an onChange handler may end the editing; the strokes
    // left over are dropped.
    if (focused == this) Take(stroke);
  }
  if (focused != this) return;
  composition_ = Input::Composition();
  Show();
  const Bounds box = caret->WorldBox();
  const View view = View::Current();
  Input::BeginTyping({view.WorldToScreen(box.min), view.WorldToScreen(box.max)});
}

void InputField::Take(const Keystroke& stroke) {
  if (!stroke.text.empty()) return ReplaceSelection(stroke.text);
  if (!composition_.empty()) return;  // the keys are the input method's
  if (stroke.control) return RunShortcut(stroke.key);
  switch (stroke.key) {
    case Key::Left:
      return Step(-1, stroke.shift);
    case Key::Right:
      return Step(1, stroke.shift);
    case Key::Home:
      return MoveCaret(0, stroke.shift);
    case Key::End:
      return MoveCaret(kIntMax, stroke.shift);
    case Key::Backspace:
      return Erase(-1);
    case Key::Delete:
      return Erase(1);
    case Key::Enter:
    case Key::Escape:
      return Blur();
    default:
      return;
  }
}

void InputField::RunShortcut(Key key) {
  if (key == Key::A) Focus();
  if (key == Key::V) ReplaceSelection(ClipboardText());
  if ((key != Key::C && key != Key::X) || caret_ == mark_) return;
  SetClipboardText(Selected());
  if (key == Key::X) ReplaceSelection("");
}

void InputField::Step(int step, bool extend) {
  // A plain step collapses a selection to its edge on that side: with caret 5 and mark 2, Left
  // goes to 2 and Right to 5.
  if (extend || caret_ == mark_) return MoveCaret(caret_ + step, extend);
  MoveCaret(step < 0 ? std::min(caret_, mark_) : std::max(caret_, mark_), false);
}

void InputField::Erase(int step) {
  // With nothing selected, the neighbouring character is selected first; past either end the caret
  // cannot move and nothing is erased.
  if (caret_ == mark_) MoveCaret(caret_ + step, true);
  ReplaceSelection("");
}

void InputField::MoveCaret(int to, bool extend) {
  caret_ = std::clamp(to, 0, CharacterCount(text_));
  if (!extend) mark_ = caret_;
  blinkFrom_ = Time::Frame();
}

std::string InputField::Acceptable(std::string_view text, int room) const {
  std::u32string kept;
  for (const char32_t c : DecodeUtf8(text)) {
    // Refused characters use up no room: digits only, with room for two, turns "a1b23" into "12".
    // Room of zero or less keeps nothing.
    if (Count(kept) >= room) break;
    if (digitsOnly ? c >= U'0' && c <= U'9' : Printable(c)) kept += c;
  }
  return EncodeUtf8(kept);
}

std::string InputField::Selected() const {
  return Characters(text_, std::min(caret_, mark_), std::abs(caret_ - mark_));
}

void InputField::ReplaceSelection(std::string_view text) {
  std::string head = Characters(text_, 0, std::min(caret_, mark_));
  const std::string tail = Characters(text_, std::max(caret_, mark_));
  // The selection is not counted, as it makes way: with a limit of 5 and "ell" selected in
  // "hello", there is room for 3.
  const int room = (limit > 0 ? limit : kLongest) - CharacterCount(head) - CharacterCount(tail);
  const std::string added = Acceptable(text, room);
  // Text without one acceptable character leaves the selection alone; an empty text is a request
  // to delete it.
  if (added.empty() && !text.empty()) return;
  head += added;
  const std::string before = std::exchange(text_, head + tail);
  MoveCaret(CharacterCount(head), false);
  if (text_ != before) onChange.Raise(text_);
}

int InputField::PlaceAt(Vec2 world) const {
  const Ref<Rect> line = display->rect();
  return display->OnOneLine(text_).CaretNear({line->ToLocal(world).x - line->Box().min.x, 0});
}

void InputField::Show() {
  const bool editing = focused == this;
  const std::string shown = Characters(text_, 0, caret_) + composition_ + Characters(text_, caret_);
  display->SetText(shown);
  if (placeholder) placeholder->SetActive(shown.empty());
  // MoveCaret restarts the count: a caret moved at frame 100 shows up to 131 and hides from 132 to
  // 163.
  caret->SetActive(editing && (Time::Frame() - blinkFrom_) / kBlinkFrames % 2 == 0);
  selection->SetActive(editing && (caret_ != mark_ || !composition_.empty()));
  if (!editing) {
    scroll_ = 0;
    return display->rect()->SetAnchoredPosition({});
  }

  // A draft is marked like a selection, with the caret at its end.
  const TextLayout line = display->OnOneLine(shown);
  const float caretX = line.CaretPosition(caret_ + CharacterCount(composition_)).x;
  const float markX = line.CaretPosition(composition_.empty() ? mark_ : caret_).x;
  const float room = std::max(display->rect()->Width() - caret->Width(), 0.f);
  // Scrolls just enough to keep the caret in view: with room 200 and the caret at 260, a scroll of
  // 0 becomes 60. The next line closes the gap that erased text leaves at the right.
  scroll_ = std::clamp(scroll_, caretX - room, caretX);
  scroll_ = std::clamp(scroll_, 0.f, std::max(line.Size().x - room, 0.f));
  display->rect()->SetAnchoredPosition({-scroll_, 0});
  caret->SetAnchoredPosition({caretX - scroll_, 0});
  selection->SetAnchoredPosition({std::min(caretX, markX) - scroll_, 0});
  selection->SetWidth(std::abs(caretX - markX));
}

}  // namespace tupsanor
