#include "hud/buff_choice_panel.h"

#include "platform/platform.h"

namespace tupsanor {

REGISTER_TYPE(选择Buff面板, Behaviour);
REGISTER_TYPE(Welkoram面板, Behaviour);

void 选择Buff面板::Show(bool isShow) { SetActive(isShow); }

void Welkoram面板::Show(bool isShow) { SetActive(isShow); }

}  // namespace tupsanor
