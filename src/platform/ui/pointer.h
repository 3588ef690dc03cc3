// Pointer events. A behaviour receives them by also deriving from a handler:
//
//   class Card : public Behaviour, public ClickHandler, public DragHandler { … };
//
// An event starts at the topmost graphic under the pointer and bubbles up to the first object with
// a handler of its kind. Only the left button, or a touch, presses.
#pragma once

#include <optional>
#include <string>

#include "platform/core/object.h"

namespace tupsanor {

struct PointerEvent {
  Vec2 screen;  // pixels
  Vec2 world;
  Vec2 pressWorld;  // where the press began
  Vec2 delta;       // in the world, since the last frame
  float wheel = 0;  // notches; positive away from the player
};

// Unlike the others, these reach every handler from the graphic upward.
class HoverHandler {
 public:
  virtual void OnPointerEnter(const PointerEvent&) {}
  virtual void OnPointerExit(const PointerEvent&) {}

 protected:
  ~HoverHandler() = default;
};

// Whoever got the down gets the up: at the release, or when another object's drag takes over.
class PressHandler {
 public:
  virtual void OnPointerDown(const PointerEvent&) {}
  virtual void OnPointerUp(const PointerEvent&) {}

 protected:
  ~PressHandler() = default;
};

// A release over the pressed object with no drag between.
class ClickHandler {
 public:
  virtual void OnClick(const PointerEvent&) = 0;

 protected:
  ~ClickHandler() = default;
};

class DragHandler {
 public:
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}
  // Otherwise a drag begins only once the pointer has clearly left its place.
  virtual bool DragsAtOnce() const { return false; }

 protected:
  ~DragHandler() = default;
};

class WheelHandler {
 public:
  virtual void OnWheel(const PointerEvent&) = 0;

 protected:
  ~WheelHandler() = default;
};

class Pointer {
 public:
  static bool OverUi();
  // The object of the topmost graphic that takes the pointer at that pixel.
  static Ref<Object> HitAt(Vec2 screen);

  struct Aim {
    std::optional<Vec2> screen;
    std::string obstacle;   // without a pixel, why not: "is hidden", "is covered by …"
    bool settling = false;  // it is a control that was only just shown, and will take presses soon
  };
  // A pixel at which a press lands on that UI node or on something inside it.
  static Aim AimAt(const Object& target);

  // For the engine's frame.
  static void Dispatch();
  static void Reset();
};

}  // namespace tupsanor
