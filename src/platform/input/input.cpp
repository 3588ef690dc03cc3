/*
 * Posted events wait in a queue until BeginFrame, which clears whatever lasts a single frame and
 * then applies events from the front. The first event that a Take refuses stops the loop, so it
 * and all behind it keep their order for the next frame. The queries read one shared Devices value
 * and change nothing in it. The first finger down also drives the mouse position and the left
 * button, through the same switches as a real mouse.
 */
#include "platform/input/input.h"

#include <bitset>
#include <deque>

#include "platform/render/camera.h"
#include "platform/text/utf8.h"

namespace tupsanor {
namespace {

// Keys or buttons: which are down, and which got that way in this frame.
template <class Id>
class Switches {
 public:
  bool Held(Id id) const { return held_[Index(id)]; }
  bool Pressed(Id id) const { return Held(id) && changed_[Index(id)]; }
  bool Released(Id id) const { return !Held(id) && changed_[Index(id)]; }
  bool AnyPressed() const { return (held_ & changed_).any(); }
  bool AnyChanged() const { return changed_.any(); }

  void BeginFrame() { changed_.reset(); }
  // False when this would be its second change in the frame.
  bool Set(Id id, bool down) {
    // A repeat of the present state is accepted but not marked, so a key held down is not pressed
    // anew. Down, up, down posted together take three frames, one change in each.
    if (Held(id) == down) return true;
    if (changed_[Index(id)]) return false;
    held_[Index(id)] = down;
    changed_[Index(id)] = true;
    return true;
  }

 private:
  static std::size_t Index(Id id) { return static_cast<std::size_t>(id); }
  // Key::Other must stay the last key, since it sets the size for keys and buttons alike.
  std::bitset<static_cast<std::size_t>(Key::Other) + 1> held_, changed_;
};

// Each Take applies an event, or returns false when it has to wait for the next frame.
struct Devices {
  std::deque<InputEvent> queue;
  Switches<Key> keys;
  Switches<MouseButton> buttons;
  // Just outside the screen until the first move or touch.
  Vec2 mouse{-1, -1};
  float wheel = 0;
  std::vector<Touch> touches;
  std::optional<int> mouseFinger;
  std::vector<Keystroke> keystrokes;
  std::string composition;
  std::optional<Bounds> typingBox;

  bool Take(const KeyEvent& event) {
    // Refused before anything is recorded, so the retry in the next frame does not add a second
    // keystroke.
    if (!keys.Set(event.key, event.down)) return false;
    // While the input method has a draft, the keys are its own.
    if (event.down && composition.empty()) {
      keystrokes.push_back({{}, event.key, keys.Held(Key::Shift), keys.Held(Key::Control)});
    }
    return true;
  }

  bool Take(const ButtonEvent& event) { return buttons.Set(event.button, event.down); }

  // The frame of a press or a release sees the pointer where that happened.
  bool Take(const MoveEvent& event) {
    if (buttons.AnyChanged()) return false;
    mouse = event.position;
    return true;
  }

  bool Take(const WheelEvent& event) {
    wheel += event.notches;
    return true;
  }

  bool Take(const TextEvent& event) {
    // Committed text ends the draft, and keys are recorded as keystrokes again.
    composition = event.composing ? ValidUtf8(event.text) : "";
    if (!event.composing) keystrokes.push_back({.text = ValidUtf8(event.text)});
    return true;
  }

  bool Take(const Touch& event) {
    const auto known = std::ranges::find(touches, event.id, &Touch::id);
    if (known == touches.end()) {
      // A move or an end of an unlisted finger is dropped: true takes it off the queue.
      if (event.phase != Touch::Phase::Began) return true;
      if (touches.empty()) mouseFinger = event.id;
      touches.push_back(event);
    } else if (known->phase == Touch::Phase::Began || known->phase == Touch::Phase::Ended) {
      // Began and Ended each stand for a whole frame, so a quick tap is seen in two. Moves
      // overwrite one another, and the last one counts.
      return false;
    } else {
      *known = event;
    }
    if (event.id != mouseFinger) return true;
    mouse = event.position;
    buttons.Set(MouseButton::Left, event.phase != Touch::Phase::Ended);
    if (event.phase == Touch::Phase::Ended) mouseFinger.reset();
    return true;
  }
};

Devices devices;

}  // namespace

bool Input::Held(Key key) { return devices.keys.Held(key); }
bool Input::Pressed(Key key) { return devices.keys.Pressed(key); }
bool Input::Released(Key key) { return devices.keys.Released(key); }
bool Input::Held(MouseButton button) { return devices.buttons.Held(button); }
bool Input::Pressed(MouseButton button) { return devices.buttons.Pressed(button); }
bool Input::Released(MouseButton button) { return devices.buttons.Released(button); }
bool Input::AnyPressed() { return devices.keys.AnyPressed() || devices.buttons.AnyPressed(); }

Vec2 Input::MousePosition() { return devices.mouse; }
Vec2 Input::MouseWorldPosition() { return View::Current().ScreenToWorld(devices.mouse); }
float Input::Wheel() { return devices.wheel; }
const std::vector<Touch>& Input::Touches() { return devices.touches; }

const std::vector<Keystroke>& Input::Keystrokes() { return devices.keystrokes; }
const std::string& Input::Composition() { return devices.composition; }
void Input::BeginTyping(const Bounds& screenBox) { devices.typingBox = screenBox; }
const std::optional<Bounds>& Input::TypingBox() { return devices.typingBox; }

void Input::EndTyping() {
  devices.typingBox.reset();
  // A draft left behind would keep later keys out of the keystrokes.
  devices.composition.clear();
}

void Input::Post(InputEvent event) { devices.queue.push_back(std::move(event)); }

void Input::BeginFrame() {
  devices.keys.BeginFrame();
  devices.buttons.BeginFrame();
  devices.wheel = 0;
  devices.keystrokes.clear();
  // Ended touches have had their frame. The others turn Stationary, since a touch still marked
  // Began would refuse its next event and block the queue.
  std::erase_if(devices.touches, [](const Touch& t) { return t.phase == Touch::Phase::Ended; });
  for (Touch& touch : devices.touches) touch.phase = Touch::Phase::Stationary;

  const auto take = [](const auto& event) { return devices.Take(event); };
  while (!devices.queue.empty() && std::visit(take, devices.queue.front())) {
    devices.queue.pop_front();
  }
}

// Waiting events go too, and held keys come up without counting as released.
void Input::Reset() { devices = {}; }

}  // namespace tupsanor
