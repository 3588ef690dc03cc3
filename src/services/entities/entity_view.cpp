/*
 * Runs the view's own dispose hook while it is still on its object, then removes it.
 */
#include "services/entities/entity_view.h"

#include "platform/core/stage.h"
#include "platform/platform.h"

namespace tupsanor {

REGISTER_TYPE(EntityViewBase, Behaviour);

void EntityViewBase::Dispose() {
  OnDispose();
  Stage::Remove(*this);
}

}  // namespace tupsanor
