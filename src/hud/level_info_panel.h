// 关卡信息面板: shows the level's name and its waves.
#pragma once

#include "platform/core/behaviour.h"

namespace tupsanor {

class 关卡信息面板 final : public Behaviour {
 public:
  void UpdateWaveNumText(int currWave, int waveNum);
};

}  // namespace tupsanor
