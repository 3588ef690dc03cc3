// 地图场景管理器: the way into every level and mode screen, and the manager of the scene "地图".
// 开始场景管理器: the buttons that lead from the start scene to the single-purpose scenes.
#pragma once

#include <string>

#include "services/singleton.h"

namespace tupsanor {

class 设置面板;

// The level ids that open a screen in place of a fight.
namespace screen_id {
inline constexpr int kDeveloper = -2;
inline constexpr int kEditor = -1;
inline constexpr int kTower = 1000;
inline constexpr int kOuterStar = 2000;
inline constexpr int kMembrosi = 2013;
inline constexpr int kHamzukel = 2024;
inline constexpr int kChallenges = 3000;
}  // namespace screen_id

// From the fading in of the loading picture until the next scene stands.
bool SceneIsChanging();
// Hides the hall, stops the music, clicks and loads that scene. False when a change is under way.
bool LeaveFor(Behaviour& runner, const std::string& scene);
// Windows outlive their scene, so whoever leaves the hall puts these two away.
void HideHallAndMap();

class 地图场景管理器 final : public SceneSingleton<地图场景管理器> {
 public:
  static void Describe(Type<地图场景管理器>& type);

  // Loads the level scene, which opens the level or special screen of that id.
  static void StartLV(int levelID);
  void ReturnToStartButton();
};

class 开始场景管理器 final : public Behaviour {
 public:
  static void Describe(Type<开始场景管理器>& type);
  void Wake() override;

  void EnterGame();
  void ToGuideButton(bool akumaOrCharGuide);
  void ToTutorialButton();
  void Set();
  void Quit();

  Ref<设置面板> SetPanel;
};

}  // namespace tupsanor
