// InstructionWindow: the tutorial pages that the player has unlocked.
#pragma once

#include "menus/list_window.h"
#include "platform/core/behaviour.h"

namespace tupsanor {

class Image;
class ScrollView;
class Text;

// References to the window's controls, read by InstructionWindow once OnAwake has fetched this
// component.
class InstructionWindowDataComponent final : public Behaviour {
 public:
  static void Describe(Type<InstructionWindowDataComponent>& type);

  Ref<Image> InfoImageImage;
  Ref<Text> NameText, IntroductionText;
  Ref<ScrollView> ListScrollRect;
  // The list entry that serves as template; InitPool hides it and also uses it as the first entry.
  Ref<Object> ItemGameObject;
  Ref<Button> CloseButton;
};

class InstructionWindow final : public ListWindow {
 public:
  void OnAwake() override;
  void OnShow() override;

  // Rebuilds the list; the page on display stays.
  void UpdateItem();
  void ShowInstruction(const std::string& page);

  Ref<InstructionWindowDataComponent> dataCompt;
};

}  // namespace tupsanor
