// Input: keys, mouse, touches and typed text as they stand in this frame. Events come from the
// window or from a test, and take effect when the next frame begins.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/core/math.h"

namespace tupsanor {

// clang-format off
enum class Key {
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  Escape, Space, Tab, Enter, Backspace, Delete, Left, Right, Up, Down, Home, End,
  LeftAlt, Shift, Control, Other
};
// clang-format on
constexpr std::string_view EnumNames(Key) {
  return "A B C D E F G H I J K L M N O P Q R S T U V W X Y Z 0 1 2 3 4 5 6 7 8 9 "
         "F1 F2 F3 F4 F5 F6 F7 F8 F9 F10 F11 F12 "
         "Escape Space Tab Enter Backspace Delete Left Right Up Down Home End "
         "LeftAlt Shift Control Other";
}
constexpr Key DigitKey(int digit) {
  return static_cast<Key>(static_cast<int>(Key::Digit0) + digit);
}

enum class MouseButton { Left, Right, Middle };
constexpr std::string_view EnumNames(MouseButton) { return "Left Right Middle"; }

struct Touch {
  enum class Phase { Began, Moved, Stationary, Ended };
  int id = 0;
  Vec2 position;
  Phase phase = Phase::Began;
};

// One step of editing: some typed text, or else a key that went down or repeated.
struct Keystroke {
  std::string text;
  Key key = Key::Other;
  bool shift = false;
  bool control = false;
};

struct KeyEvent {
  Key key;
  bool down;
};
struct ButtonEvent {
  MouseButton button;
  bool down;
};
struct MoveEvent {
  Vec2 position;
};
struct WheelEvent {
  float notches;
};
struct TextEvent {
  std::string text;
  bool composing = false;  // an input method's draft, which replaces the one before
};
using InputEvent = std::variant<KeyEvent, ButtonEvent, MoveEvent, WheelEvent, TextEvent, Touch>;

// Positions are screen pixels from the bottom left corner. No UI blocks any of this. A key or
// button changes at most once in a frame, so the quickest click is a press and then a release.
class Input {
 public:
  static bool Held(Key key);
  static bool Pressed(Key key);
  static bool Released(Key key);
  // The first finger on the screen is the mouse and its left button.
  static bool Held(MouseButton button);
  static bool Pressed(MouseButton button);
  static bool Released(MouseButton button);
  static bool AnyPressed();

  static Vec2 MousePosition();
  static Vec2 MouseWorldPosition();
  // Notches turned in this frame; away from the player is positive.
  static float Wheel();
  // In the order they began. One that has ended is listed for that frame.
  static const std::vector<Touch>& Touches();

  // Texts are always valid UTF-8.
  static const std::vector<Keystroke>& Keystrokes();
  static const std::string& Composition();
  // While a field is edited the input method is on, and shows its candidates beside `screenBox`.
  static void BeginTyping(const Bounds& screenBox);
  static void EndTyping();
  static const std::optional<Bounds>& TypingBox();

  static void Post(InputEvent event);
  // For the engine's frame.
  static void BeginFrame();
  static void Reset();
};

// The system's clipboard while there is a window on a display, and a private one otherwise.
std::string ClipboardText();
void SetClipboardText(const std::string& text);

}  // namespace tupsanor
