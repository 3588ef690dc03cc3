// Control: the base of buttons, toggles, sliders, input fields and dropdowns.
#pragma once

#include "platform/assets/binding.h"
#include "platform/ui/graphic.h"
#include "platform/ui/pointer.h"

namespace tupsanor {

// Shows its state on its face: by a picture where it has one for the state, else by a tint. A press
// counts only if it began once the control had been in view for kSettleTime, so that clicks aimed
// at what lay there before cannot choose for the player.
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

  static constexpr float kSettleTime = 0.3f;  // real seconds, whatever the time scale
  // The controls on and below the node count as just shown, as on being enabled.
  static void ShownNow(const Object& node);
  // In view long enough for a press that begins now to count.
  bool Settled() const;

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
  // The last press began on the settled control, and it has not been shown anew since.
  bool PressCounts() const;

 private:
  void ShowState();

  std::string label_;  // as the layout gives it
  bool interactable_ = true;
  bool hovered_ = false;
  bool pressed_ = false;
  std::int64_t shownAt_ = 0, pressedAt_ = 0;  // real ticks
};

}  // namespace tupsanor
