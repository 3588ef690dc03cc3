// UnitPicker: a control that puts the pointer into a mode in which a click acts on a character.
#pragma once

#include "platform/core/behaviour.h"
#include "platform/ui/pointer.h"

namespace tupsanor {

class 角色基类;

// The mode is entered by a click, a drag or a key, and left by the right button or at victory.
class UnitPicker : public Behaviour, public ClickHandler, public DragHandler, public HoverHandler {
 public:
  static void Describe(Type<UnitPicker>& type);

  Ref<Object> modeMark;  // shown in the control while the mode is on

  bool IsUsing() const { return isUsing_; }
  void SetIsUsing(bool value);
  void Cancel() { SetIsUsing(false); }
  void ShortcutKey();
  // The unit pointed at, which is highlighted.
  Ref<角色基类> Character() const { return character_; }
  void SetCharacter(Ref<角色基类> unit);

  void Start() override;
  void Update() override;
  void OnClick(const PointerEvent&) override;
  void OnBeginDrag(const PointerEvent&) override;
  void OnEndDrag(const PointerEvent&) override;
  void OnPointerEnter(const PointerEvent&) override;
  void OnPointerExit(const PointerEvent&) override;

 protected:
  // Whether the level's state allows the mode.
  virtual bool Available() const = 0;
  virtual bool ShortcutPressed() const = 0;
  // The picture that follows the pointer.
  virtual Ref<Object> Cursor() const = 0;
  virtual void OnModeEntered() = 0;
  // The player has clicked, or ended a drag.
  virtual void Act() = 0;

  // Whether a unit is pointed at, with the pointer close to it.
  bool CharacterInReach() const;

 private:
  void FollowPointer();

  Ref<角色基类> character_;
  bool isUsing_ = false;
  bool pressedInMode_ = false;  // the latest press found the mode on
};

}  // namespace tupsanor
