#include "menus/new_game_panel.h"

#include "platform/platform.h"

namespace tupsanor {

REGISTER_TYPE(角色选择面板, Behaviour);

void 角色选择面板::Show(bool isShow) { SetActive(isShow); }

}  // namespace tupsanor
