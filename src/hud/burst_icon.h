// 元素爆发图标: shows the shared energy, and lets the player aim a character's elemental burst.
#pragma once

#include "hud/unit_picker.h"

namespace tupsanor {

class Image;
class Text;

class 元素爆发图标 final : public UnitPicker {
 public:
  static void Describe(Type<元素爆发图标>& type);

  Ref<Image> image;  // coloured by the energy
  Ref<Object> icon;
  Ref<Image> dark;  // covers the share of the energy that is missing
  Ref<Text> text;

  // Sets off the burst of the unit pointed at.
  void SetOffBurst();
  void UpdateValue(float value);
  void SetColorBasedOnValue(float value);

 private:
  bool Available() const override;
  bool ShortcutPressed() const override;
  Ref<Object> Cursor() const override { return icon; }
  void OnModeEntered() override;
  void Act() override { SetOffBurst(); }
};

}  // namespace tupsanor
