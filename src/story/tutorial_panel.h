// 教程面板: a tutorial page, which pauses the game.
#pragma once

#include <string>

#include "platform/core/behaviour.h"

namespace tupsanor {

class 教程面板 final : public Behaviour {
 public:
  // Without `usual`, only a page that the player has not seen.
  void Show(const std::string& name, bool usual);
};

}  // namespace tupsanor
