/*
 * Presents a character by portrait, name, introduction and spoken greeting. OnAwake fetches the
 * component that holds the controls, and ShowCharaReward, which needs it, fills them from the
 * character's table row and from resources found by the character's name.
 */
#include "menus/reward_window.h"

#include "platform/audio/audio_clip.h"
#include "platform/platform.h"
#include "platform/ui/ui.h"
#include "services/audio/audio_manager.h"
#include "services/tables.h"

namespace tupsanor {

REGISTER_TYPE(RewardWindowDataComponent, Behaviour);

void RewardWindowDataComponent::Describe(Type<RewardWindowDataComponent>& type) {
#define FIELD(name) Field(#name, &RewardWindowDataComponent::name)
  type.FIELD(AvatarImage).FIELD(NameText).FIELD(IntroductionText).FIELD(CloseButton);
#undef FIELD
}

void RewardWindow::OnAwake() {
  dataCompt = gameObject->Get<RewardWindowDataComponent>();
  AddButtonClickListener(dataCompt->CloseButton, &RewardWindow::OnCloseButtonClick);
  WindowBase::OnAwake();
}

void RewardWindow::ShowCharaReward(const std::string& charaName) {
  LogInfo("{}", charaName);
  const CharInfoItem* row = FindChar(charaName);
  // An unknown name leaves the window's earlier content in place and plays nothing.
  if (!row) return;
  // The greeting is optional: without a clip, text and portrait still appear.
  if (const auto* greeting = LoadResource<AudioClip>("音频/角色语音/" + charaName + "初见")) {
    AudioManager::Instance()->PlayVoice(greeting);
  }
  dataCompt->IntroductionText->SetText(row->RewardIntroduction);
  dataCompt->NameText->SetText(charaName);
  dataCompt->AvatarImage->LoadSprite("图片/卡片/角色/" + charaName);
}

}  // namespace tupsanor
