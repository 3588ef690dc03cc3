// 魔物刷新管理器: paces and composes a level's waves, and creates every monster of the game.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/core/strings.h"
#include "services/singleton.h"

namespace tupsanor {

struct LevelInfoItem;
class 魔物基类;

class 魔物刷新管理器 final : public SceneSingleton<魔物刷新管理器> {
 public:
  static void Describe(Type<魔物刷新管理器>& type);

  float createMinX = 9;
  std::vector<Ref<魔物基类>> currAkumas;  // alive, and so holding up the end of the level
  float currAkumaHP = 0;
  float waveAkumaHP = 0;  // the full health of the field as the latest wave arrived
  float waveTimer = 0;
  float minUpdateTime = 2;
  std::map<std::string, float> akumaWeights;
  const LevelInfoItem* levelInfoItem = nullptr;
  Names AkumaTypes;
  std::vector<int> MajorWaves;

  // Reads the running level's row.
  void Set();
  // One idle monster of each kind, for the player to look at.
  void UpdateAkumaShow();
  // Begins the waves after a delay.
  Routine StartCreateAkuma(float time);
  // Creates the monsters of the current wave; bosses call their own waves with it.
  void UpdateWaveAkuma();
  // How much monster weight a wave may spend.
  static float CalculateTotalWeight(int currWave, float currAkumaFactor);
  void MajorWaveBuff();
  // On rows drawn with a bias against repeats.
  void CreateAkumas(const std::string& akumaType, int num, bool isAkumaShow);
  // An unknown kind is logged and gives null.
  Ref<魔物基类> CreateAkuma(const std::string& akumaType, bool isAkumaShow, int lineNum, Vec2 pos);

  void Update() override;

 private:
  enum class WaveCase { Ordinary, Major, Last, End };

  WaveCase NextWaveCase() const;
  bool IsMajorWave(int wave) const { return Contains(MajorWaves, wave); }
  bool IsWaveDue(WaveCase waveCase, float longestGap, float hpProportion) const;
  Routine CheckUpdate();
  Routine UpdateWave(WaveCase waveCase);
  std::vector<int> DrawKinds(float budget) const;
  int DrawLine() const;
  void CreateHazards() const;
  void PlayBGMbyWave() const;
  static void ShowTutorialEntriesByAkumaType(const std::string& akumaType);

  int lastLine_ = 0;
  int lastLastLine_ = 0;
};

}  // namespace tupsanor
