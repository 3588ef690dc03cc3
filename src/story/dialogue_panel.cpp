/*
 * Plays one dialogue at a time, line by line, and holds the player's lock counter meanwhile. Show
 * takes the lock and starts the dialogue; DisplayLine sets up the speaker, backdrop and text and
 * starts the typing, and CompleteLine then offers the options or the mark for going on. Clicks
 * reach it through Update, which first completes a line being typed and then moves on.
 * SkipDialogue closes the panel, records the dialogue and lets a story cue follow before the
 * rewards.
 */
#include "story/dialogue_panel.h"

#include "battle/player_manager.h"
#include "hud/result_panels.h"
#include "hud/ui_manager.h"
#include "platform/input/input.h"
#include "platform/platform.h"
#include "platform/text/text_layout.h"
#include "platform/text/utf8.h"
#include "platform/ui/ui.h"
#include "services/audio/audio_manager.h"
#include "services/bag_manager.h"
#include "services/game_manager.h"
#include "story/dialogue_manager.h"
#include "story/story_cues.h"
#include "story/story_text.h"

namespace tupsanor {
namespace {

// As an option's target this means the line after the current one.
constexpr int kNextInOrder = -1;

std::string WithPlayerName(std::string_view text) {
  return Replace(text, kPlayerPlaceholder, Literally(PlayerManager::Instance()->playerName));
}

// [ta] is the player's pronoun and [Fta] the other twin's.
std::string WithPronouns(std::string_view text) {
  const bool male = GameManager::Instance()->isMovrelt;
  // The order of the two replacements does not matter, since "[ta]" does not occur inside "[Fta]".
  return Replace(Replace(text, "[ta]", male ? "他" : "她"), "[Fta]", male ? "她" : "他");
}

void ShowPicture(Image& image, const Sprite* picture) {
  image.SetSprite(picture);
  // Without a picture the image is made clear, while its object stays active.
  image.color = Color{}.WithAlpha(picture ? 1 : 0);
}

}  // namespace

REGISTER_TYPE(对话面板, Behaviour);

void 对话面板::Describe(Type<对话面板>& type) {
  using P = 对话面板;
  type.Field("backgroundImage", &P::backgroundImage)
      .Field("optionsPanel", &P::optionsPanel)
      .Field("skipButton", &P::skipButton)
      .Field("optionButtonPrefab", &P::optionButtonPrefab)
      .Field("speakerAvatar", &P::speakerAvatar)
      .Field("speakerNameText", &P::speakerNameText)
      .Field("dialogueText", &P::dialogueText)
      .Field("avatarFrame", &P::avatarFrame)
      .Field("nextMark", &P::nextMark)
      .Field("textDisplaySpeed", &P::textDisplaySpeed)
      .Field("enableTypewriterEffect", &P::enableTypewriterEffect);
  type.Watch("currDiaId", &P::currDiaId)
      .Watch("currLineIndex", &P::currLineIndex)
      .Watch("isPlaying", &P::isPlaying)
      .Watch("isTyping", &P::isTyping);
  type.Method("SkipDialogue", &P::SkipDialogue);
}

void 对话面板::Show(bool isShow, int diaId) {
  if (!isShow) return Close();
  const Ref<PlayerManager> player = PlayerManager::Instance();
  // A dialogue started while another is playing takes over its lock; a second one would remain,
  // because Close gives back just one.
  if (!isPlaying) player->SetLockTime(player->LockTime() + 1);
  isPlaying = true;
  SetActive(true);
  optionsPanel->SetActive(false);
  // Show runs for each dialogue, and without this one press would call SkipDialogue several times.
  skipButton->onClick.Clear();
  skipButton->onClick.Add(this, &对话面板::SkipDialogue);
  StartDialogue(diaId);
}

void 对话面板::Close() {
  const Ref<PlayerManager> player = PlayerManager::Instance();
  if (isPlaying) player->SetLockTime(player->LockTime() - 1);
  isPlaying = isTyping = false;
  optionsPanel->SetActive(false);
  SetActive(false);
}

void 对话面板::StartDialogue(int diaId) {
  // Typing must stop before the item changes, because its last step looks up the current line in
  // the current item.
  typewriterCoroutine_.Stop();
  isTyping = false;
  currentDialogueItem_ = FindDialogue(diaId);
  if (!GameManager::Instance()->DialogueInfo) return LogError("GameManager或DialogueInfo未初始化");
  ShowPicture(*backgroundImage, nullptr);
  // The panel stays open without a line. The next click finds none in NextLine and closes it, and
  // with no item nothing is recorded.
  if (!currentDialogueItem_) return LogError("找不到diaId为{}的对话", diaId);
  currDiaId = diaId;
  DisplayLine(0);
}

const DialogueLine* 对话面板::LineAt(int index) const {
  if (!currentDialogueItem_) return nullptr;
  const std::vector<DialogueLine>& lines = currentDialogueItem_->DialogueLineList;
  return index >= 0 && index < Count(lines) ? &lines[index] : nullptr;
}

void 对话面板::DisplayLine(int index) {
  currLineIndex = index;
  const DialogueLine* line = LineAt(index);
  // This is also how a dialogue without lines ends, at index 0, and one whose last option asks for
  // the line after it.
  if (!line) {
    LogInfo("无法显示对话行: 索引越界或对话项为空");
    return SkipDialogue();
  }
  PlayEFAudio(Conf().对话, 0.5f);
  ShowSpeaker(line->speakerName);
  ShowBackdrop();
  // The name goes in last, so that a player's name containing "[ta]" is left as it is.
  currentFullText_ = WithPlayerName(WithPronouns(line->line));
  typewriterCoroutine_.Stop();
  optionsPanel->SetActive(false);
  if (!enableTypewriterEffect || !dialogueText) return CompleteLine();
  typewriterCoroutine_ = Run(TypewriterEffect());
}

void 对话面板::ShowSpeaker(const std::string& speaker) {
  if (speakerNameText) {
    const bool player = Contains(speaker, kPlayerPlaceholder);
    speakerNameText->SetText(player ? WithPlayerName(speaker) : RemoveBracketed(speaker, "["));
  }
  const bool faceless = speaker == "？？？" || speaker == kPlayerPlaceholder;
  // The full speaker string is used, including the bracketed part that the label leaves out, so
  // one displayed name can have several portraits.
  const Sprite* portrait = faceless ? nullptr : LoadResource<Sprite>("图片/对话/头像/" + speaker);
  if (speakerAvatar) ShowPicture(*speakerAvatar, portrait);
  if (avatarFrame) avatarFrame->SetActive(portrait != nullptr);
}

void 对话面板::ShowBackdrop() {
  const auto& backdrops = DialogueManager::Instance()->backgroundImageInfo;
  const auto found = backdrops.find(fmt::format("{}-{}", currDiaId, currLineIndex));
  // A line without an entry keeps the backdrop before it: the one of "26-0" stays until "26-13"
  // replaces it. StartDialogue clears it for a new dialogue.
  if (found == backdrops.end()) return;
  ShowPicture(*backgroundImage, LoadForTwin<Sprite>("图片/对话/背景/" + found->second));
}

Routine 对话面板::TypewriterEffect() {
  isTyping = true;
  if (nextMark) nextMark->SetActive(false);
  // The whole line is laid out at once, so that no character moves as the next ones come.
  dialogueText->SetText(currentFullText_);
  // Tags are not counted, so they take no typing time. At 0.05 seconds each, 20 characters take
  // about one second, in real time even while the time scale is 0.
  const int length = CharacterCount(RemoveRichTextTags(currentFullText_));
  for (int typed = 0; typed < length; ++typed) {
    dialogueText->ShowFirst(typed);
    co_await RealSeconds(textDisplaySpeed);
  }
  CompleteLine();
}

// Reached when typing ends, when a click cuts it short, or directly when there is no typing; in
// the last case the text has not been set yet.
void 对话面板::CompleteLine() {
  isTyping = false;
  if (dialogueText) {
    dialogueText->SetText(currentFullText_);
    dialogueText->ShowFirst(Text::kAll);
  }
  // The line must exist: DisplayLine has checked the index before any path leads here.
  const DialogueLine& line = *LineAt(currLineIndex);
  if (nextMark) nextMark->SetActive(line.options.empty());
  if (!line.options.empty()) ShowOptions(line);
}

void 对话面板::ShowOptions(const DialogueLine& line) {
  optionsPanel->DestroyChildren();
  for (const DialogueOption& option : line.options) {
    const auto button = Instantiate<Button>(optionButtonPrefab, {.parent = optionsPanel});
    button->SetLabel(WithPlayerName(option.optionText));
    // The target is copied into the listener, so it does not depend on the loop's reference.
    button->onClick.Add(this, [this, next = option.nextLineIndex] { SelectOption(next); });
  }
  optionsPanel->SetActive(true);
}

void 对话面板::SelectOption(int nextLineIndex) {
  optionsPanel->SetActive(false);
  // This test comes first because LineAt(-1) is null, which would end the dialogue instead of
  // going on.
  if (nextLineIndex == kNextInOrder) return DisplayLine(currLineIndex + 1);
  if (LineAt(nextLineIndex)) return DisplayLine(nextLineIndex);
  if (nextLineIndex != kEndOfDialogue) LogError("选项跳转索引越界: {}", nextLineIndex);
  SkipDialogue();
}

// A press on the skip button, or on a page that lies over the dialogue, is meant for that.
bool 对话面板::Clicked() const {
  if (!Input::Pressed(MouseButton::Left)) return false;
  const Ref<Object> hit = Pointer::HitAt(Input::MousePosition());
  return !hit || (hit->GetInParents<对话面板>() && !hit->GetInParents<Button>());
}

void 对话面板::Update() {
  // While options are open a click does not go on; the choice itself does, through SelectOption.
  if (!isPlaying || optionsPanel->Active() || !Clicked()) return;
  if (!isTyping) return NextLine();
  // The routine is stopped first, or it would go on and cut the completed text short again.
  typewriterCoroutine_.Stop();
  CompleteLine();
}

void 对话面板::NextLine() {
  const DialogueLine* line = LineAt(currLineIndex);
  if (!line) {
    LogError("无法前进到下一行: 索引越界或对话项为空");
    return SkipDialogue();
  }
  const int jump = line->nextLineIndex;
  const int next = jump >= 0 ? jump : currLineIndex + 1;
  if (jump != kEndOfDialogue && LineAt(next)) return DisplayLine(next);
  if (jump >= 0) LogError("下一行索引越界: {}", jump);
  SkipDialogue();
}

void 对话面板::SkipDialogue() {
  // A repeated call does nothing, so the rewards are not reached twice for one dialogue.
  if (!isPlaying) return;
  // Closing comes before the cue, which may open another dialogue through Show; closing afterwards
  // would shut that one.
  Close();
  if (currentDialogueItem_) {
    Bag().AddDia(currDiaId);
    StoryCues::AfterDialogue(currDiaId);
  }
  // A cue may have gone on with the story, whose own end then leads to the rewards.
  const Ref<UIManager> ui = UIManager::Instance();
  if (!isPlaying && !ui->VideoController->Active()) ui->VictoryPanel->AfterDia();
}

}  // namespace tupsanor
