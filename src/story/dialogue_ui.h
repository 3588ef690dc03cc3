// DialogueUI: the view of the dialogue trees, with subtitles, answers and tutorial highlights.
#pragma once

#include "platform/dialogue/dialogue_tree.h"

namespace tupsanor {

class AudioSource;
class Button;
class CanvasGroup;
class Image;
class Rect;
class Text;

// In real seconds.
struct SubtitleDelays {
  static void Describe(Type<SubtitleDelays>& type);
  float characterDelay = 0.05f;
  float sentenceDelay = 0.5f;
  float commaDelay = 0.1f;
  float finalDelay = 1.2f;
};

class DialogueUI final : public Behaviour {
 public:
  static void Describe(Type<DialogueUI>& type);

  bool skipOnInput = false;   // a key shows the whole statement and cuts its voice
  bool waitForInput = false;  // a statement stays until a key is pressed
  SubtitleDelays subtitleDelays;
  Ref<Rect> bg, subtitlesGroup, waitInputIndicator, optionsGroup;
  Ref<Text> actorSpeech, actorName;
  Ref<Image> actorPortrait;
  Ref<Button> optionButton;  // hidden; copied for each answer
  Ref<CanvasGroup> darkenOverlay;
  Ref<Image> highlightFrame;
  float darkenAlpha = 0.7f;
  bool isWaitingChoice = false;

  // From the start of a tree to its end.
  bool Telling() const { return telling_; }

  void Wake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnDialogueStarted();
  void OnDialoguePaused();
  void OnDialogueFinished();
  void OnSubtitlesRequest(const SubtitlesRequest& request);
  void OnMultipleChoiceRequest(const MultipleChoiceRequest& request);

  void ShowSubtitles(bool show);
  void ShowActor(const DialogueActor& actor);
  void PlayVoice(const AudioClip* voice);
  Routine Speak(SubtitlesRequest request);
  Routine CheckInput();
  Routine AwaitDismissal();
  float PauseAfter(char32_t character) const;

  Routine CountDown(MultipleChoiceRequest request);
  void Finalize(std::function<void(int)> select, int value);
  void CloseChoice();
  void SetMassAlpha(float alpha);

  void ProcessTutorialCommands(const std::string& text);
  void ExecuteTutorialCommand(std::string_view command);
  void HighlightUIElement(const std::string& name);
  void EndHighlight();

  bool telling_ = false;
  Ref<AudioSource> playSource_;
  std::vector<Ref<Button>> cachedButtons_;
  RoutineHandle inputWatch_, countDown_;
  bool inputReceived_ = false;
};

}  // namespace tupsanor
