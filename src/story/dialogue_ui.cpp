/*
 * Presents the statements and choices that dialogue trees ask for, and holds the level from a
 * dialogue's start to its finish. It listens to the trees' shared events while enabled. A
 * statement runs as the routine Speak, which types the text, waits for the voice and the
 * dismissal, and hands control back through the request's proceed. A choice makes one button per
 * option, and a click or the end of the countdown answers through select. Commands inside a
 * statement's text put up or take down the highlight.
 */
#include "story/dialogue_ui.h"

#include "battle/player_manager.h"
#include "platform/input/input.h"
#include "platform/platform.h"
#include "platform/text/utf8.h"
#include "platform/ui/ui.h"
#include "services/audio/audio_manager.h"
#include "services/game_manager.h"
#include "story/highlight.h"
#include "story/story_text.h"

namespace tupsanor {
namespace {

// Opens a command within a statement; the same prefix finds the command and removes it from the
// shown text.
constexpr std::string_view kCommandOpening = "[TUTORIAL:";

// Outside the level scene this plays no sound and leaves the counter alone. The change is +1 at a
// dialogue's start and -1 at its finish.
void HoldLevel(const AudioClip* sound, int change) {
  if (Scenes::ActiveName() != kLevelScene) return;
  PlayEFAudio(sound);
  const Ref<PlayerManager> player = PlayerManager::Instance();
  player->SetLockTime(player->LockTime() + change);
}

}  // namespace

REGISTER_TYPE(DialogueUI, Behaviour);

void SubtitleDelays::Describe(Type<SubtitleDelays>& type) {
  using D = SubtitleDelays;
  type.Field("characterDelay", &D::characterDelay).Field("sentenceDelay", &D::sentenceDelay);
  type.Field("commaDelay", &D::commaDelay).Field("finalDelay", &D::finalDelay);
}

void DialogueUI::Describe(Type<DialogueUI>& type) {
  using U = DialogueUI;
  type.Field("skipOnInput", &U::skipOnInput).Field("waitForInput", &U::waitForInput);
  type.Field("subtitleDelays", &U::subtitleDelays).Field("bg", &U::bg);
  type.Field("subtitlesGroup", &U::subtitlesGroup).Field("optionsGroup", &U::optionsGroup);
  type.Field("waitInputIndicator", &U::waitInputIndicator).Field("optionButton", &U::optionButton);
  type.Field("actorSpeech", &U::actorSpeech).Field("actorName", &U::actorName);
  type.Field("actorPortrait", &U::actorPortrait).Field("darkenOverlay", &U::darkenOverlay);
  type.Field("highlightFrame", &U::highlightFrame).Field("darkenAlpha", &U::darkenAlpha);
  type.Watch("isWaitingChoice", &U::isWaitingChoice);
}

void DialogueUI::Wake() {
  ShowSubtitles(false);
  optionsGroup->SetActive(false);
  // The button serves as the pattern for the options and stays hidden; each copy is switched on by
  // itself.
  optionButton->SetActive(false);
  waitInputIndicator->SetActive(false);
}

void DialogueUI::OnEnable() {
  DialogueTree::Events& events = DialogueTree::AllEvents();
  events.started.Add(this, &DialogueUI::OnDialogueStarted);
  events.paused.Add(this, &DialogueUI::OnDialoguePaused);
  events.finished.Add(this, &DialogueUI::OnDialogueFinished);
  events.subtitlesRequest.Add(this, &DialogueUI::OnSubtitlesRequest);
  events.multipleChoiceRequest.Add(this, &DialogueUI::OnMultipleChoiceRequest);
}

// The events are shared by the trees and not owned here, so each listener added in OnEnable has to
// be taken off again.
void DialogueUI::OnDisable() {
  DialogueTree::Events& events = DialogueTree::AllEvents();
  events.started.RemoveAll(this);
  events.paused.RemoveAll(this);
  events.finished.RemoveAll(this);
  events.subtitlesRequest.RemoveAll(this);
  events.multipleChoiceRequest.RemoveAll(this);
}

void DialogueUI::OnDialogueStarted() {
  telling_ = true;
  HoldLevel(Conf().Tuvrik时停, +1);
}

void DialogueUI::OnDialoguePaused() {
  CloseChoice();
  waitInputIndicator->SetActive(false);
  StopRoutines();
  if (playSource_) playSource_->Stop();
}

void DialogueUI::OnDialogueFinished() {
  telling_ = false;
  // Finishing clears the screen as a pause does, then also releases the level and the highlight,
  // both of which a pause keeps.
  OnDialoguePaused();
  HoldLevel(Conf().Tuvrik时停取消, -1);
  EndHighlight();
}

// --- Subtitles ---

void DialogueUI::OnSubtitlesRequest(const SubtitlesRequest& request) { Run(Speak(request)); }

void DialogueUI::ShowSubtitles(bool show) {
  bg->SetActive(show);
  subtitlesGroup->SetActive(show);
}

void DialogueUI::ShowActor(const DialogueActor& actor) {
  ShowSubtitles(true);
  actorSpeech->SetText("");
  actorSpeech->color = actor.color;
  actorName->SetText(actor.name);
  actorPortrait->SetActive(actor.portrait != nullptr);
  actorPortrait->SetSprite(actor.portrait);
}

void DialogueUI::PlayVoice(const AudioClip* voice) {
  // Prefers the shared voice source, then one on this object, then a newly added one. The choice
  // is kept, so that Speak and OnDialoguePaused stop the source that is playing.
  playSource_ = AudioManager::Instance()->voiceAudioSource;
  if (!playSource_) playSource_ = Get<AudioSource>();
  if (!playSource_) playSource_ = object()->Add<AudioSource>();
  playSource_->clip = voice;
  playSource_->Play();
}

float DialogueUI::PauseAfter(char32_t character) const {
  if (character == '.' || character == '!' || character == '?') return subtitleDelays.sentenceDelay;
  return character == ',' ? subtitleDelays.commaDelay : 0;
}

// The request is taken by value, because the routine goes on after the event that passed it has
// returned.
Routine DialogueUI::Speak(SubtitlesRequest request) {
  const AudioClip* voice = request.statement.voice;
  // Commands run before the subtitles come up, so a highlight is in place when its statement
  // appears.
  ProcessTutorialCommands(request.statement.text);
  const std::string text = RemoveBracketed(request.statement.text, kCommandOpening);
  ShowActor(request.actor);
  if (voice) PlayVoice(voice);
  inputReceived_ = false;
  // A watcher left from the last statement would otherwise count its press against this one.
  inputWatch_.Stop();
  if (skipOnInput) inputWatch_ = Run(CheckInput());

  float spoken = 0;
  std::u32string typed;
  const std::u32string characters = DecodeUtf8(text);
  for (const char32_t character : characters) {
    if (inputReceived_) {
      actorSpeech->SetText(text);
      // Lets the frame of the press pass, so that the same press does not also dismiss the
      // statement below.
      co_await NextFrame();
      break;
    }
    // If the subtitles were switched off meanwhile, the routine ends without calling proceed.
    if (!subtitlesGroup->object()->ActiveSelf()) co_return;
    // The wait comes before its character is shown: a comma appears after characterDelay plus
    // commaDelay.
    const float wait = subtitleDelays.characterDelay + PauseAfter(character);
    co_await RealSeconds(wait);
    spoken += wait;
    actorSpeech->SetText(EncodeUtf8(typed += character));
  }
  // Typing time counts towards the voice: after 2 seconds of typing, a clip of 3 seconds holds the
  // statement for about one more. A press ends the wait.
  for (; voice && spoken < voice->Length() && !inputReceived_; spoken += Time::RealDelta()) {
    co_await NextFrame();
  }
  if (voice && inputReceived_) playSource_->Stop();

  co_await AwaitDismissal();
  co_await NextFrame();
  // Hiding comes before proceed, which may bring up the next statement at once; the other way
  // round, that one would be hidden.
  ShowSubtitles(false);
  request.proceed();
}

// It first looks in the next frame: a press of this one has brought the statement up.
Routine DialogueUI::CheckInput() {
  do {
    co_await NextFrame();
  } while (!Input::AnyPressed());
  inputReceived_ = true;
}

Routine DialogueUI::AwaitDismissal() {
  if (!waitForInput) {
    // Without waiting for input, the statement stands for finalDelay in real time and no press
    // shortens this.
    co_await RealSeconds(subtitleDelays.finalDelay);
    co_return;
  }
  waitInputIndicator->SetActive(true);
  while (!Input::AnyPressed()) co_await NextFrame();
  waitInputIndicator->SetActive(false);
}

// --- Choices ---

void DialogueUI::OnMultipleChoiceRequest(const MultipleChoiceRequest& request) {
  const float height = optionButton->Get<Rect>()->Height();
  optionsGroup->SetActive(true);
  // Three options of height 40 give 3 * 40 + 20 = 140.
  optionsGroup->SetHeight(height * float(request.options.size()) + 20);
  for (const auto& [statement, value] : request.options) {
    const Ref<Object> copy =
        Instantiate(*optionButton->object(), {.parent = optionsGroup->object()});
    copy->SetActive(true);
    // The list's size is read before this copy joins it, so with a height of 40 the copies sit 0,
    // 40 and 80 below the pattern. This needs the list empty at the start, as CloseChoice leaves
    // it.
    copy->SetLocalPosition(optionButton->object()->LocalPosition() -
                           Vec2{0, height * float(cachedButtons_.size())});
    const Ref<Button> button = cachedButtons_.emplace_back(copy->Get<Button>());
    button->SetLabel(statement.text);
    // Both parts are copied, as the request is only a reference and the click comes later.
    button->onClick.Add(
        this, [this, select = request.select, value = value] { Finalize(select, value); });
  }
  if (request.showLastStatement) ShowSubtitles(true);
  // A time of zero or less means no limit, and the choice waits for a click.
  if (request.availableTime > 0) countDown_ = Run(CountDown(request));
}

Routine DialogueUI::CountDown(MultipleChoiceRequest request) {
  isWaitingChoice = true;
  for (float elapsed = 0; elapsed < request.availableTime;) {
    elapsed += Time::RealDelta();
    // The options fade as time runs out: after 1 of 4 seconds the alpha is 0.75.
    SetMassAlpha(1 - Clamp01(elapsed / request.availableTime));
    co_await NextFrame();
  }
  // Running out of time picks the last option, so a timed request must have at least one.
  Finalize(request.select, request.options.back().second);
}

// The function is taken by value because CloseChoice destroys the button, or stops the routine,
// that holds the caller's copy. Closing comes first, since select may lead straight to the next
// request.
void DialogueUI::Finalize(std::function<void(int)> select, int value) {
  CloseChoice();
  select(value);
}

void DialogueUI::CloseChoice() {
  isWaitingChoice = false;
  countDown_.Stop();
  // Undoes the countdown's fading, so that the next choice starts fully visible.
  SetMassAlpha(1);
  optionsGroup->SetActive(false);
  ShowSubtitles(false);
  for (const Ref<Button>& button : std::exchange(cachedButtons_, {})) {
    if (button) button->object()->Destroy();
  }
}

void DialogueUI::SetMassAlpha(float alpha) { optionsGroup->Get<CanvasGroup>()->SetAlpha(alpha); }

// --- Tutorial commands ---

void DialogueUI::ProcessTutorialCommands(const std::string& text) {
  LogInfo("{}", text);
  const std::size_t opening = text.find(kCommandOpening);
  if (opening == text.npos) return;
  LogInfo("{}", text);
  const std::size_t from = opening + kCommandOpening.size();
  // The text "[TUTORIAL:HIGHLIGHT:StartButton]" yields "HIGHLIGHT:StartButton". Only the first
  // command is run, and one without a closing bracket is ignored.
  const std::size_t to = text.find(']', from);
  if (to != text.npos) ExecuteTutorialCommand(text.substr(from, to - from));
}

void DialogueUI::ExecuteTutorialCommand(std::string_view command) {
  const Names fields = Split(command, ":");
  if (fields[0] == "HIGHLIGHT") {
    LogInfo("HIGHLIGHT");
    if (fields.size() > 1) HighlightUIElement(fields[1]);
  } else if (fields[0] == "ENDHIGHLIGHT") {
    EndHighlight();
  } else if (fields[0] == "SHOWTIP" && fields.size() > 1) {
    // A colon separates fields, so a tip writes "|" for it: "SHOWTIP:Cost|50" logs "Cost:50".
    LogInfo("教程提示: {}", Replace(fields[1], "|", ":"));
  }
}

void DialogueUI::HighlightUIElement(const std::string& name) {
  const Ref<Object> target = Object::Find(name);
  const Ref<Rect> element = target ? target->Get<Rect>() : nullptr;
  // An unknown name, or an object without a Rect, leaves any earlier highlight as it was.
  if (!element) return;
  darkenOverlay->SetAlpha(darkenAlpha);
  // The overlay only darkens; presses still reach what lies below it.
  darkenOverlay->blocks = false;
  FrameElement(*highlightFrame, *element);
}

void DialogueUI::EndHighlight() {
  // This runs at each dialogue's finish, so it has to cope with a layout that has no overlay or
  // frame.
  if (darkenOverlay) darkenOverlay->SetAlpha(0);
  if (highlightFrame) highlightFrame->SetActive(false);
}

}  // namespace tupsanor
