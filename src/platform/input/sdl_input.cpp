/*
 * Each SDL event becomes at most one InputEvent, and nothing is remembered between calls.
 * Positions are turned from SDL's top left origin to pixels from the bottom left. The clipboard
 * functions use SDL when there is a display and a string of this process otherwise.
 */
#include "platform/input/sdl_input.h"

#include "platform/system/screen.h"
#include "platform/system/sdl.h"
#include "platform/text/utf8.h"

namespace tupsanor {
namespace {

// A run of keys that SDL numbers in the same order.
struct KeyRun {
  SDL_Scancode code;
  Key key;
  int count = 1;
};
// SDL puts 0 after 9 while Key begins with Digit0, so the digits need two runs.
constexpr KeyRun kKeys[] = {
    {SDL_SCANCODE_A, Key::A, 26},       {SDL_SCANCODE_F1, Key::F1, 12},
    {SDL_SCANCODE_1, Key::Digit1, 9},   {SDL_SCANCODE_0, Key::Digit0},
    {SDL_SCANCODE_ESCAPE, Key::Escape}, {SDL_SCANCODE_SPACE, Key::Space},
    {SDL_SCANCODE_RETURN, Key::Enter},  {SDL_SCANCODE_KP_ENTER, Key::Enter},
    {SDL_SCANCODE_TAB, Key::Tab},       {SDL_SCANCODE_LALT, Key::LeftAlt},
    {SDL_SCANCODE_DELETE, Key::Delete}, {SDL_SCANCODE_BACKSPACE, Key::Backspace},
    {SDL_SCANCODE_LEFT, Key::Left},     {SDL_SCANCODE_RIGHT, Key::Right},
    {SDL_SCANCODE_UP, Key::Up},         {SDL_SCANCODE_DOWN, Key::Down},
    {SDL_SCANCODE_HOME, Key::Home},     {SDL_SCANCODE_END, Key::End},
    {SDL_SCANCODE_LSHIFT, Key::Shift},  {SDL_SCANCODE_RSHIFT, Key::Shift},
    {SDL_SCANCODE_LCTRL, Key::Control}, {SDL_SCANCODE_RCTRL, Key::Control},
};

Key After(Key key, int steps) { return static_cast<Key>(static_cast<int>(key) + steps); }

// Latin letters go by what is printed on the key, all else by where it is.
Key KeyOf(const SDL_Keysym& keysym) {
  if (keysym.sym >= SDLK_a && keysym.sym <= SDLK_z) return After(Key::A, keysym.sym - SDLK_a);
  for (const KeyRun& run : kKeys) {
    // F5 is 4 steps past F1, within the run of 12, and gives Key::F5. A code before the run gives
    // a negative number.
    const int steps = keysym.scancode - run.code;
    if (steps >= 0 && steps < run.count) return After(run.key, steps);
  }
  return Key::Other;
}

std::optional<InputEvent> ButtonOf(const SDL_MouseButtonEvent& event) {
  const bool down = event.state == SDL_PRESSED;
  if (event.button == SDL_BUTTON_LEFT) return ButtonEvent{MouseButton::Left, down};
  if (event.button == SDL_BUTTON_RIGHT) return ButtonEvent{MouseButton::Right, down};
  if (event.button == SDL_BUTTON_MIDDLE) return ButtonEvent{MouseButton::Middle, down};
  return std::nullopt;
}

std::optional<InputEvent> TouchOf(const SDL_TouchFingerEvent& event, Touch::Phase phase) {
  // Fingers on a touchpad move the mouse; they are not on the screen.
  if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return std::nullopt;
  // SDL gives fingers as fractions of the window: (0.25, 0.2) on 1000 by 500 pixels becomes (250,
  // 400).
  return Touch{static_cast<int>(event.fingerId), Vec2{event.x, 1 - event.y} * Screen::Size(),
               phase};
}

// Input::Reset leaves this as it is.
std::string privateClipboard;

}  // namespace

std::optional<InputEvent> TranslateEvent(const SDL_Event& event, float pixelsPerPoint) {
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // SDL's repeats of a held key pass through as further downs, which text editing relies on.
      return KeyEvent{KeyOf(event.key.keysym), event.type == SDL_KEYDOWN};
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      return ButtonOf(event.button);
    case SDL_MOUSEMOTION: {
      // The half aims at the middle of the point: at 2 pixels per point, x = 10 becomes 21, the
      // centre of the stretch from 20 to 22.
      const Vec2 fromTop = Vec2(event.motion.x + 0.5f, event.motion.y + 0.5f) * pixelsPerPoint;
      return MoveEvent{{fromTop.x, Screen::Size().y - fromTop.y}};
    }
    case SDL_MOUSEWHEEL:
      return WheelEvent{event.wheel.preciseY};
    case SDL_FINGERDOWN:
      return TouchOf(event.tfinger, Touch::Phase::Began);
    case SDL_FINGERMOTION:
      return TouchOf(event.tfinger, Touch::Phase::Moved);
    case SDL_FINGERUP:
      return TouchOf(event.tfinger, Touch::Phase::Ended);
    case SDL_TEXTINPUT:
      return TextEvent{event.text.text};
    case SDL_TEXTEDITING:
      return TextEvent{event.edit.text, true};
    case SDL_TEXTEDITING_EXT:
      // This event's text is allocated by SDL and left to the receiver to free. The pointer lives
      // until the string has been copied, and the same event must not be translated twice.
      return TextEvent{SdlPtr<char>(event.editExt.text).get(), true};
    default:
      return std::nullopt;
  }
}

bool HasDisplay() {
  const char* driver = SDL_GetCurrentVideoDriver();
  // The driver is null while SDL's video is not running, and must be tested before it is compared
  // as text.
  return driver && driver != std::string_view("offscreen") && driver != std::string_view("dummy");
}

std::string ClipboardText() {
  // Text is checked on reading, so the private clipboard may hold it just as it was set.
  if (!HasDisplay()) return ValidUtf8(privateClipboard);
  const SdlPtr<char> text(SDL_GetClipboardText());
  // A null from SDL reads as empty text, whereas a failed write is reported as an error.
  return text ? ValidUtf8(text.get()) : "";
}

void SetClipboardText(const std::string& text) {
  if (!HasDisplay()) {
    privateClipboard = text;
  } else if (SDL_SetClipboardText(text.c_str()) != 0) {
    ThrowSdlError("cannot write to the clipboard");
  }
}

}  // namespace tupsanor
