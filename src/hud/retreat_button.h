// Tuvrik撤退按钮: the button with which the player takes a character off the field.
#pragma once

#include "hud/unit_picker.h"

namespace tupsanor {

class Tuvrik撤退按钮 final : public UnitPicker {
 public:
  static void Describe(Type<Tuvrik撤退按钮>& type);

  Ref<Object> retreatImg;

  // Removes the unit pointed at, with its refund.
  void Retreat();
  // Drops that much battle currency, in as few pickups as the greatest coins give.
  static void CreateTirrak(int num, Vec2 pos);

 private:
  bool Available() const override;
  bool ShortcutPressed() const override;
  Ref<Object> Cursor() const override { return retreatImg; }
  void OnModeEntered() override;
  void Act() override;
};

}  // namespace tupsanor
