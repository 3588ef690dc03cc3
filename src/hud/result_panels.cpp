#include "hud/result_panels.h"

#include "platform/platform.h"

namespace tupsanor {

REGISTER_TYPE(失败面板, Behaviour);
REGISTER_TYPE(胜利面板, Behaviour);
REGISTER_TYPE(Quarvenne结算面板, Behaviour);

void 失败面板::Defeated() { SetActive(true); }

void 胜利面板::Victory() { SetActive(true); }

void Quarvenne结算面板::Victory() { SetActive(true); }

}  // namespace tupsanor
