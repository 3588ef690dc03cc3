// Control: the base of buttons, toggles, sliders, input fields and dropdowns.
#pragma once

#include "platform/assets/binding.h"
#include "platform/ui/graphic.h"
#include "platform/ui/pointer.h"

namespace tupsanor {

// Shows its state on its face: by a picture where it has one for the state, else by a tint.
class Control : public Behaviour, public HoverHandler, public PressHandler {
 public:
  static void Describe(Type<Control>& type);

  Ref<Graphic> face;  // by default the object's own graphic
  const Sprite* hoverSprite = nullptr;
  const Sprite* pressedSprite = nullptr;
  const Sprite* disabledSprite = nullptr;
  Color hoverTint{0.94f, 0.94f, 0.94f};
  Color pressedTint{0.8f, 0.8f, 0.8f};
  Color disabledTint{0.6f, 0.6f, 0.6f};
  float pressScale = 1;  // of the look only; the object's scale stays the game's

  // Its own switch and those of the canvas groups above it.
  bool Interactable() const;
  void SetInteractable(bool interactable);
  // Writes the first text inside the control.
  void SetLabel(std::string_view label);

  void OnLoaded(const Data& fields) override;
  void OnCreated() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnPointerEnter(const PointerEvent&) override;
  void OnPointerExit(const PointerEvent&) override;
  void OnPointerDown(const PointerEvent&) override;
  void OnPointerUp(const PointerEvent&) override;

 protected:
  bool Held() const { return pressed_ && hovered_; }

 private:
  void ShowState();

  std::string label_;  // as the layout gives it
  bool interactable_ = true;
  bool hovered_ = false;
  bool pressed_ = false;
};

}  // namespace tupsanor
