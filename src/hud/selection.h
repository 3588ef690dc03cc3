// CharaSelectionManager: knows the one placed character that a click has selected.
#pragma once

#include "services/singleton.h"

namespace tupsanor {

class 角色基类;

class CharaSelectionManager final : public SceneSingleton<CharaSelectionManager> {
 public:
  static Ref<角色基类> CurrentSelected();
  // Another selected character is first told to cancel.
  static void Select(Ref<角色基类> role);
  // Takes effect a frame later, so that no other character answers the cancelling click.
  void CancelSelection(Ref<角色基类> role);

 private:
  Routine InvokeCancelSelection();

  Ref<角色基类> selected_;
  RoutineHandle clearing_;
};

}  // namespace tupsanor
