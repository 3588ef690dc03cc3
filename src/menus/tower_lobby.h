// Quarvenne界面: the lobby of the tower.
#pragma once

#include <map>
#include <string>

#include "platform/core/behaviour.h"

namespace tupsanor {

class Quarvenne界面 final : public Behaviour {
 public:
  // The modifier of each floor.
  static const std::map<int, std::string> WelkoramInfo;
};

}  // namespace tupsanor
