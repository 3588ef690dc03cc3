// 对话面板: the dialogue panel, which plays one dialogue of the table while the level stands still.
#pragma once

#include <string>

#include "platform/core/behaviour.h"

namespace tupsanor {

class Button;
class Image;
class Template;
class Text;
struct DialogueInfoItem;
struct DialogueLine;

class 对话面板 final : public Behaviour {
 public:
  static void Describe(Type<对话面板>& type);

  Ref<Image> backgroundImage;
  Ref<Object> optionsPanel;
  Ref<Button> skipButton;
  const Template* optionButtonPrefab = nullptr;
  // A layout may leave these out.
  Ref<Image> speakerAvatar;
  Ref<Text> speakerNameText, dialogueText;
  Ref<Object> avatarFrame;  // shown with a portrait
  Ref<Object> nextMark;     // shown while a click goes on to the next line

  float textDisplaySpeed = 0.05f;  // real seconds to a character
  bool enableTypewriterEffect = true;

  int currDiaId = -1;
  int currLineIndex = -1;
  bool isPlaying = false;
  bool isTyping = false;

  void Show(bool isShow, int diaId);
  void NextLine();
  // Every dialogue ends here.
  void SkipDialogue();

  void Update() override;

 private:
  void Close();
  void StartDialogue(int diaId);
  // Null when the dialogue has none at that index.
  const DialogueLine* LineAt(int index) const;
  void DisplayLine(int index);
  void ShowSpeaker(const std::string& speaker);
  void ShowBackdrop();
  Routine TypewriterEffect();
  void CompleteLine();
  void ShowOptions(const DialogueLine& line);
  void SelectOption(int nextLineIndex);
  bool Clicked() const;

  const DialogueInfoItem* currentDialogueItem_ = nullptr;
  std::string currentFullText_;
  RoutineHandle typewriterCoroutine_;
};

}  // namespace tupsanor
