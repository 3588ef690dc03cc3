// 设置面板: the level's pause screen, with the settings (Escape) or bare (Space).
#pragma once

#include "platform/core/behaviour.h"

namespace tupsanor {

class Button;
class Slider;
class Text;

class 设置面板 final : public Behaviour {
 public:
  static void Describe(Type<设置面板>& type);

  // Either opens the closed panel and closes the open one.
  void ShowESC();
  void ShowSpace();

  void UpdateBGMVolumes();
  void UpdateEFVolumes();
  void UpdateVoice();
  // Only shows the difficulty, which cannot change within a level.
  void UpdateMode();
  void ShowHurtNumSwitch();
  void ShowHealthBarSwitch();
  void SkipLastDia();
  void CharaSwitch();
  // For developers: wins the level.
  void Skip();

  Ref<Object> children;  // holds the controls
  Ref<Slider> bgmSlider, effectSlider, modeSlider, voiceSlider;
  Ref<Text> bgmVolume, effectVolume, modeValue, voiceVolume;
  // Each shows its child "Icon" while its switch is on.
  Ref<Button> ShowHurtNumButton, ShowHealthBarButton, CharaSwitchButton, SkipPastDiaButton;
  Ref<Object> SkipButton;

 private:
  void Flip(bool withControls);
  void ShowSettings();
  void ShowSwitches();
  void FlipSwitch(bool& setting);
};

}  // namespace tupsanor
