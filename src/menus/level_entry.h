// 地图场景管理器: the way into every level and mode screen.
#pragma once

#include "services/singleton.h"

namespace tupsanor {

class 地图场景管理器 final : public SceneSingleton<地图场景管理器> {
 public:
  // Loads the level scene, which opens the level or special screen of that id.
  static void StartLV(int levelID);
};

}  // namespace tupsanor
