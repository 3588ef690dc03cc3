// UiTest: an engine with the UI kit and a 1280 by 720 screen, and a hand on the mouse and keys.
#pragma once

#include "platform/input/input.h"
#include "platform/system/files.h"
#include "platform/ui/ui.h"
#include "support/engine_test.h"

namespace tupsanor {

class UiTest : public EngineTest {
 protected:
  UiTest() : EngineTest(DefaultContentFolder()) {}

  // A canvas with these children, given as the entries of a YAML flow map.
  void Show(const std::string& children) {
    canvas = Spawn("Canvas: {extends: ui/canvas, children: {" + children + "}}");
    Frames();
  }
  Ref<Object> Node(std::string_view name) const { return canvas->Descendant(name); }
  template <class T>
  Ref<T> The(std::string_view name) const {
    return Node(name)->Get<T>();
  }

  // Points are in canvas units from the middle of the screen.
  Vec2 PlaceOf(std::string_view name) const {
    return canvas->Get<Rect>()->ToLocal(The<Rect>(name)->WorldBox().Centre());
  }
  Vec2 PixelAt(Vec2 point) const {
    return View::Current().WorldToScreen(canvas->Transform().Point(point));
  }
  void Send(InputEvent event) {
    Input::Post(std::move(event));
    Frames();
  }
  void MoveTo(Vec2 point) { Send(MoveEvent{PixelAt(point)}); }
  void Press(Vec2 point) {
    MoveTo(point);
    Send(ButtonEvent{MouseButton::Left, true});
  }
  void Release(Vec2 point) {
    MoveTo(point);
    Send(ButtonEvent{MouseButton::Left, false});
  }
  // Once a control that was only just shown takes presses.
  void Click(std::string_view name) {
    const Ref<Object> node = Node(name);
    (void)PassUntil([&] { return !Pointer::AimAt(*node).settling; }, 1);
    const Vec2 point = PlaceOf(name);
    Press(point);
    Release(point);
  }
  void Strike(Key key, std::optional<Key> with = {}) {
    if (with) Send(KeyEvent{*with, true});
    Send(KeyEvent{key, true});
    Send(KeyEvent{key, false});
    if (with) Send(KeyEvent{*with, false});
  }

  Ref<Object> canvas;
};

}  // namespace tupsanor
