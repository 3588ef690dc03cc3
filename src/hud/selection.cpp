/*
 * Keeps the selected character of the scene: selecting takes effect at once, clearing through a
 * routine.
 */
#include "hud/selection.h"

#include "characters/character.h"
#include "platform/platform.h"

namespace tupsanor {

REGISTER_TYPE(CharaSelectionManager, Behaviour);

Ref<角色基类> CharaSelectionManager::CurrentSelected() {
  return Instance() ? Instance()->selected_ : nullptr;
}

void CharaSelectionManager::Select(Ref<角色基类> role) {
  CharaSelectionManager& self = *Instance();
  if (self.selected_ && self.selected_ != role) self.selected_->CancelSelection();
  // Must come after the old character is told to cancel: a clearing still pending would wipe the
  // new selection a frame later.
  self.clearing_.Stop();
  self.selected_ = role;
}

void CharaSelectionManager::CancelSelection(Ref<角色基类> role) {
  // A character that is no longer the selected one cannot clear its successor.
  if (role == selected_ && !clearing_) clearing_ = Run(InvokeCancelSelection());
}

Routine CharaSelectionManager::InvokeCancelSelection() {
  co_await NextFrame();
  selected_ = nullptr;
}

}  // namespace tupsanor
