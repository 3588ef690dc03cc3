// The screens that choose among the levels of a region (天外之星界面, Membrosi界面,
// Hamzukel之顶界面) or among the character challenges (角色挑战界面).
#pragma once

#include <string>
#include <vector>

#include "platform/core/behaviour.h"

namespace tupsanor {

// Its buttons are named by their numbers, and level N has the screen's id plus N.
class LevelSelectScreen : public Behaviour {
 public:
  static void Describe(Type<LevelSelectScreen>& type);

  void EnterGameLevel(int levelId);
};

class RegionScreen : public LevelSelectScreen {
 public:
  static void Describe(Type<RegionScreen>& type);

  Ref<Object> levelGroup;
  Ref<Object> challengeModeButton;

  void OnEnable() override;
  // Shows the levels that are open in the chosen variant.
  virtual void ShowLevel();
  void ShowVumbricoShop();
  void ChallengeModeButton();

 protected:
  RegionScreen(int screenId, const char* music) : screenId_(screenId), music_(music) {}

 private:
  int screenId_;
  const char* music_;
};

class 天外之星界面 final : public RegionScreen {
 public:
  static void Describe(Type<天外之星界面>& type);
  天外之星界面();

  Ref<Object> mask;  // tints the challenge variant

  void OnEnable() override;
  void ShowLevel() override;
};

class Membrosi界面 final : public RegionScreen {
 public:
  Membrosi界面();
};

class Hamzukel之顶界面 final : public RegionScreen {
 public:
  Hamzukel之顶界面();
};

// The challenges come in pairs: an odd one is always open, and opens the even one after it.
class 角色挑战界面 final : public LevelSelectScreen {
 public:
  static void Describe(Type<角色挑战界面>& type);

  std::vector<Ref<Object>> levelGroup2;

  void OnEnable() override;
  void ShowLevel();
};

}  // namespace tupsanor
