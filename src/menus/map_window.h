// MapWindow: the map from which every level and mode is entered.
#pragma once

#include <vector>

#include "platform/core/behaviour.h"
#include "services/windows/window_base.h"

namespace tupsanor {

class MapWindow;
class ScrollView;
class Slider;
class Text;

class MapWindowDataComponent final : public Behaviour {
 public:
  static void Describe(Type<MapWindowDataComponent>& type);
  void InitComponent(MapWindow& target);

  Ref<ScrollView> LevelMapScrollRect;
  Ref<Object> BgGameObject;     // the picture, which zooms; its parent pans
  Ref<Object> LevelsTransform;  // child i enters the level with id i, and has that level's name
  Ref<Object> NextLevelMarker;
  Ref<Button> Endless1Button, ShopButton, CloseButton, MoveToNextLevelButton, MoveToTowerButton;
  Ref<Button> HardModeButton;
  Ref<Slider> ModeSliderSlider;
  Ref<Text> DIfficultyNumText;
  Ref<Button> TheOuterStarButton, MembrosiButton, HamzukelButton, CharaChallengeButton, DIYButton;
};

class MapWindow final : public WindowBase {
 public:
  void OnAwake() override;
  void OnShow() override;
  void OnHide() override;

  // Binds a button that is deaf while a level runs or loads.
  void AddMapButton(Ref<Button> button, std::function<void()> action);
  void EnterGameLevel(int level);
  void OnHardModeButtonClick();
  void OnShopButtonClick();
  void MoveToCurrentLevel();
  void MoveToEndless();
  void UpdateMode(float value);
  // For developers.
  void UnlockAllLevel();

  // The id of the first level after the highest one cleared in the variant shown.
  int GetCurrentLevel() const;

  Ref<MapWindowDataComponent> dataCompt;
  bool isHardMode = false;

 private:
  void SetLevelBtnClick();
  void ShowLevels();
  void ShowUnlockedButtons();
  void ReadCurrentOption();
  Ref<Object> CurrentLevelButton() const;
  // Where the picture's parent must be for `target` to lie under the camera.
  Vec2 PanFor(const Object& target) const;
  void PanTo(const Object& target);

  std::vector<Ref<Object>> levelButtons_;
  Ref<Object> shownNext_;  // the next level's button at the last showing
};

}  // namespace tupsanor
