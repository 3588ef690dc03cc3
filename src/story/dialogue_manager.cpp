#include "story/dialogue_manager.h"

#include "platform/platform.h"

namespace tupsanor {

REGISTER_TYPE(DialogueManager, Behaviour);

}  // namespace tupsanor
