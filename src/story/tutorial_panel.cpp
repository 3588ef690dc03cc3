#include "story/tutorial_panel.h"

#include "platform/platform.h"
#include "services/bag_manager.h"

namespace tupsanor {

REGISTER_TYPE(教程面板, Behaviour);

void 教程面板::Show(const std::string& name, bool /*usual*/) { Bag().AddTutorial(name); }

}  // namespace tupsanor
