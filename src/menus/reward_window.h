// RewardWindow: presents a character whose card has just been bought.
#pragma once

#include "platform/core/behaviour.h"
#include "services/windows/window_base.h"

namespace tupsanor {

class Image;
class Text;

class RewardWindowDataComponent final : public Behaviour {
 public:
  static void Describe(Type<RewardWindowDataComponent>& type);

  Ref<Image> AvatarImage;
  Ref<Text> NameText, IntroductionText;
  Ref<Button> CloseButton;
};

class RewardWindow final : public WindowBase {
 public:
  void OnAwake() override;
  // Takes the character's own name: the shop first pops the window up and then passes
  // CharacterOf(good), so a good named "X卡片" arrives here as "X".
  void ShowCharaReward(const std::string& charaName);
  void OnCloseButtonClick() { HideWindow(); }

  Ref<RewardWindowDataComponent> dataCompt;
};

}  // namespace tupsanor
