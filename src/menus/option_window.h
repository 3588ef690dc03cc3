// OptionWindow: the hall's volumes, difficulty, display switches and window mode.
#pragma once

#include "platform/core/behaviour.h"
#include "services/windows/window_base.h"

namespace tupsanor {

class Slider;
class Text;

class OptionWindowDataComponent final : public Behaviour {
 public:
  static void Describe(Type<OptionWindowDataComponent>& type);
  void InitComponent(WindowBase& target);
  // Opens the developer panel.
  void Cheat();

  Ref<Text> MusicNumText, SoundEfNumText, VoiceEfNumText, DIfficultyNumText;
  // Bound to OptionWindow's update methods only while the window is shown.
  Ref<Slider> BGMSliderSlider, EFSliderSlider, VoiceSliderSlider, ModeSliderSlider;
  // Bound once for the window's life, so code that shows a stored value in them must set them
  // quietly.
  Ref<Toggle> IsShowDamageToggle, IsShowHpBarToggle, CharaSwitch, IsWindowToggle;
  Ref<Button> CloseButton;
  // Active only in developer mode, decided anew at each showing.
  Ref<Object> CheatButton;
};

class OptionWindow final : public WindowBase {
 public:
  void OnAwake() override;
  void OnShow() override;
  void OnHide() override;
  void OnCloseButtonClick();

  // Null until OnAwake has run; the other methods use it unchecked.
  Ref<OptionWindowDataComponent> dataCompt;

 private:
  void ReadCurrentOption();
  void UpdateBGMVolumes(float);
  void UpdateEFVolumes(float);
  void UpdateVoice(float);
  void UpdateMode(float value);
};

}  // namespace tupsanor
