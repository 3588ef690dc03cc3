// 关卡信息面板: shows the level's name, its waves and the difficulty.
#pragma once

#include <string_view>

#include "platform/core/behaviour.h"

namespace tupsanor {

class Image;
class Text;

class 关卡信息面板 final : public Behaviour {
 public:
  static void Describe(Type<关卡信息面板>& type);

  Ref<Text> levelNumText, waveNumText, difficulty;
  Ref<Image> waveBar;

  void UpdateLevelNameText(std::string_view levelName);
  void UpdateWaveNumText(int currWave, int waveNum);
  void UpdateDifficultyText(float difficultyValue);
};

}  // namespace tupsanor
