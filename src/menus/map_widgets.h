// MapZoom: zooms the map by wheel or pinch. ButtonScrollPass: lets a drag that starts on a button
// scroll its list. MouseSizeAction: swells an element under the pointer.
#pragma once

#include "platform/core/behaviour.h"
#include "platform/ui/pointer.h"

namespace tupsanor {

class ScrollView;
struct Touch;

class MapZoom final : public Behaviour {
 public:
  static void Describe(Type<MapZoom>& type);
  void Start() override;
  void Update() override;

  bool enable = false;
  Ref<ScrollView> scrollRect;  // rests during a pinch
  float zoomSpeed = 0.5f;
  float minScale = 0.5f;
  float maxScale = 1.5f;
  float smoothTime = 0.2f;
  float touchSensitivity = 1;
  float deadZone = 100;  // pixels
  float targetScale = 1;

 private:
  void Aim(float scale);
  void Pinch(const Touch& first, const Touch& second);
  void Smooth();

  bool touchBegin_ = false;  // this pinch has left the dead zone
  float velocity_ = 0;
  float initialTouchDistance_ = 0;
  float initialScale_ = 1;
};

class ButtonScrollPass final : public Behaviour, public DragHandler {
 public:
  void Start() override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

 private:
  Ref<ScrollView> parentScrollRect_;
};

class MouseSizeAction final : public Behaviour, public HoverHandler {
 public:
  void OnPointerEnter(const PointerEvent&) override;
  void OnPointerExit(const PointerEvent&) override;

 private:
  float localScale_ = 1;
};

}  // namespace tupsanor
