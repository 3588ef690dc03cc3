/*
 * Writes the values its callers pass in to the texts and the bar of the panel; the difficulty word
 * also depends on the state of the level and player managers.
 */
#include "hud/level_info_panel.h"

#include "battle/level_manager.h"
#include "battle/player_manager.h"
#include "platform/platform.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace tupsanor {
namespace {

// The values are matched with ==, which holds because 1, 2.5 and 4 are exact in a float.
constexpr std::pair<float, const char*> kDifficultyWords[] = {
    {1, "简单"}, {2.5f, "普通"}, {4, "困难"}};

}  // namespace

REGISTER_TYPE(关卡信息面板, Behaviour);

void 关卡信息面板::Describe(Type<关卡信息面板>& type) {
  type.Field("levelNumText", &关卡信息面板::levelNumText)
      .Field("waveNumText", &关卡信息面板::waveNumText)
      .Field("difficulty", &关卡信息面板::difficulty)
      .Field("waveBar", &关卡信息面板::waveBar);
}

void 关卡信息面板::UpdateLevelNameText(std::string_view levelName) {
  levelNumText->SetText(levelName);
}

void 关卡信息面板::UpdateWaveNumText(int currWave, int waveNum) {
  waveNumText->SetText(fmt::format("{} / {}", currWave, waveNum));
  // Wave 3 of 4 fills the bar to 0.75; the test keeps a level without waves from dividing by zero.
  waveBar->SetFill(waveNum > 0 ? float(currWave) / float(waveNum) : 0);
}

// The tower comes before the challenge mode, and both override the value. A value that equals no
// table entry leaves the text as it was.
void 关卡信息面板::UpdateDifficultyText(float difficultyValue) {
  if (LevelManager::Instance()->InTower()) return difficulty->SetText("");
  if (PlayerManager::Instance()->challengeMode) return difficulty->SetText("绝境");
  for (const auto& [value, word] : kDifficultyWords) {
    if (value == difficultyValue) difficulty->SetText(word);
  }
}

}  // namespace tupsanor
