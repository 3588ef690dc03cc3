// ScrollView: moves its content behind a masked viewport, by drag, wheel or bar.
#pragma once

#include "platform/ui/pointer.h"
#include "platform/ui/rect.h"

namespace tupsanor {

// Code may move the content too; it is kept within its limits at the end of each frame.
class ScrollView final : public Behaviour, public DragHandler, public WheelHandler {
 public:
  static void Describe(Type<ScrollView>& type);

  Ref<Rect> content;  // its parent is the viewport
  Ref<Rect> extent;   // the box that sets the limits, scale included; by default the content's
  Ref<Rect> thumb;    // of the upright bar; its parent, the track, hides when all is in view
  bool horizontal = false;
  bool vertical = true;
  float wheelStep = 40;  // canvas units for a notch; 0 leaves the wheel to others

  // How far it is scrolled from the left and from the top, 0 to 1.
  Vec2 Progress() const;
  void SetProgress(Vec2 progress);
  void ScrollToTop() { SetProgress({Progress().x, 0}); }
  // Scrolls as little as brings that part of the content into view.
  void Reveal(const Rect& item);

  void LateUpdate() override;
  void OnDisable() override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnWheel(const PointerEvent& event) override;

 private:
  const Rect& Viewport() const;
  Bounds InViewport(const Rect& rect) const;
  Bounds Extent() const;
  void Shift(Vec2 offset);
  void ShowBar();

  Vec2 grip_;      // the point of the viewport last dragged to
  Vec2 velocity_;  // canvas units in a frame
  bool dragging_ = false;
};

// On the track of a scroll view's bar.
class ScrollBar final : public Behaviour, public PressHandler, public DragHandler {
 public:
  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  bool DragsAtOnce() const override { return true; }

 private:
  float grip_ = 0;  // how far above the thumb's middle it is held
};

}  // namespace tupsanor
