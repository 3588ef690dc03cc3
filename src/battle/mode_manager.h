// ModeManager: what the special modes give each level: forced cards, a fixed purse, a conveyor
// belt.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/core/strings.h"
#include "services/singleton.h"

namespace tupsanor {

struct ConveyerBeltItem {
  std::string cardName;
  float weight = 0;
};

struct ConveyerBeltLevelItem {
  std::string levelName;
  std::vector<ConveyerBeltItem> conveyerBeltInfo;
};

class ModeManager final : public Singleton<ModeManager> {
 public:
  ModeManager();

  // By level name.
  const std::map<std::string, Names> LimitionInfo;
  const std::map<std::string, int> IndestructibleTirrakNum;
  const std::vector<ConveyerBeltLevelItem> conveyerBeltLevelInfo;

  // The ids of the cards that the running level forces on the player.
  std::vector<int> SetCards() const;
  // The whole purse of the running level in the mode 坚不可摧.
  int SetTirrakNum() const;
};

}  // namespace tupsanor
