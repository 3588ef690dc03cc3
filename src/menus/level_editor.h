// 自定义关卡面板: the editor in which the player puts a level together, plays it and exchanges it.
#pragma once

#include <string>

#include "menus/level_code.h"
#include "platform/core/behaviour.h"

namespace tupsanor {

class InputField;
class Slider;
class Text;

class 自定义关卡面板 final : public Behaviour {
 public:
  static void Describe(Type<自定义关卡面板>& type);

  Ref<Object> Group;  // of the monster cards
  Ref<InputField> levelNameField, placeNameField, copyLevelNameField, majorWaveField;
  Ref<Slider> totalWaveSlider;
  Ref<Text> totalWaveSliderText;
  Ref<InputField> inputDataField;  // for a code to import
  Ref<Text> errorText;             // the message line

  SecureLevelData level;
  std::string secureString;  // the code exported last

  void Start() override;

  void SetGroup();
  // Puts the monster in or takes it out, and tells whether it is in now.
  bool AddAkuma(const AkumaInfoItem& row);
  // Shows the level in the controls.
  void SetUI();

  // These read their control.
  void SetLevelName();
  void SetPlaceName();
  void SetCopyLevelName();
  void SetTotalWave();
  void SetmajorWave();

  // Plays the level, or says what it lacks.
  void Confirm();
  // Exports the level's code to the clipboard.
  void Save();
  // Imports the code in inputDataField.
  void Copy();
  void CopyToClipboardCrossPlatform(const std::string& text);

 private:
  void ShowMajorWaves();
  void Play();
};

}  // namespace tupsanor
