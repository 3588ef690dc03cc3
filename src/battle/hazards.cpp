#include "battle/hazards.h"

#include "platform/platform.h"

namespace tupsanor {

REGISTER_TYPE(场地机关管理器, Behaviour);

}  // namespace tupsanor
