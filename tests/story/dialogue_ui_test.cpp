/*
 * Plays small dialogue trees, written as YAML, and checks the subtitles that a DialogueUI makes of
 * them: typing, timed choices, voices and the pause of the level. The subtitle tests share the
 * view that the level already has and set its flags before they play a tree. Time is counted in
 * frames of a sixtieth of a second, so the limits sit just before and just after the expected
 * moment. The hall test brings its own view, having no level around it.
 */
#include "story/dialogue_ui.h"

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "services/audio/audio_manager.h"
#include "story/highlight.h"
#include "story_test.h"
#include "support/game/game_test.h"

namespace tupsanor {
namespace {

class SubtitleTest : public StoryTest {
 protected:
  // Members are initialised after the base class has entered the level, so the view is there to be
  // found.
  const Ref<DialogueUI> view = Object::FindWith<DialogueUI>();
  const Ref<DialogueTree> tree = Spawn(R"(
Talk:
  DialogueTree:
    actors: {owl: {name: Owl}}
    first: hello
    nodes:
      hello: {actor: owl, text: "[TUTORIAL:HIGHLIGHT:CardBar]a.b。c[TUTORIAL:ENDHIGHLIGHT]", next: ask}
      ask: {time: 5, answers: [{text: one, next: first}, {text: two, next: last}]}
      first: {actor: owl, text: first}
      last: {actor: owl, text: last}
)")
                                     ->Get<DialogueTree>();

  // Compares the whole text, so a line still being typed does not match.
  bool Says(const std::string& text, float within) {
    return PassUntil([&] { return view->actorSpeech->GetText() == text; }, within);
  }
};

TEST_F(SubtitleTest, TypesRunsTheFirstCommandAndTakesTheLastAnswerWhenTimeIsUp) {
  view->waitForInput = false;
  tree->Play();
  // Playing a running tree again must not take a second pause.
  tree->Play();
  EXPECT_EQ(Player().LockTime(), 1);
  EXPECT_TRUE(view->highlightFrame->Live());
  EXPECT_FALSE(Says("a.b。c", 0.7f));  // five characters and one full stop take 0.75 s
  EXPECT_TRUE(Says("a.b。c", 0.1f));
  // The final pause of about 1.2 s and the 5 s of the choice make 6.2 s, so the first letter of
  // "last" must not show within 6.1 s.
  EXPECT_FALSE(Says("l", 6.1f));
  EXPECT_TRUE(Says("last", 1));
  Pass(1.3f);
  EXPECT_FALSE(tree->Running());
  EXPECT_FALSE(view->highlightFrame->Live());
  EXPECT_EQ(Player().LockTime(), 0);
}

TEST_F(SubtitleTest, ClicksHurryAndAnswerAndAPausedChoiceComesBackOnce) {
  tree->Play();
  ClickAt();
  EXPECT_TRUE(Says("a.b。c", 0.1f));
  Frames(2);
  ClickAt();
  ASSERT_TRUE(view->isWaitingChoice);
  tree->Pause();
  // Longer than the 5 s that the choice allows, so its time must stand still while the tree is
  // paused.
  Pass(6);
  tree->Play();
  ASSERT_EQ(view->optionsGroup->object()->ChildCount(), 3);  // the hidden pattern, and two
  Click(view->optionsGroup->object()->ChildAt(1));
  // Time enough for a countdown left over from the choice to run out and wrongly move on to the
  // last answer.
  Pass(6);
  EXPECT_EQ(view->actorSpeech->GetText(), "first");
  ClickAt();
  EXPECT_EQ(Player().LockTime(), 0);
}

TEST_F(SubtitleTest, AStatementWaitsForItsVoiceUnlessAKeyCutsBoth) {
  view->waitForInput = false;
  const Ref<AudioSource> voice = AudioManager::Instance()->voiceAudioSource;
  const Ref<DialogueTree> spoken = Spawn(R"(
Voiced:
  DialogueTree:
    actors: {owl: {name: Owl}}
    first: say
    nodes:
      say: {actor: owl, text: 一二三四五六七八, voice: 音频/角色语音/Tuvrik提示语音/失败1}
)")
                                       ->Get<DialogueTree>();
  const float length = LoadResource<AudioClip>("音频/角色语音/Tuvrik提示语音/失败1")->Length();
  // The voice has to outlast the nine frames, 0.15 s, that pass before it is checked.
  ASSERT_GT(length, 0.5f);

  for (const bool skip : {false, true}) {
    SCOPED_TRACE(skip);
    view->skipOnInput = skip;
    spoken->Play();
    Frames(2);
    EXPECT_TRUE(voice->IsPlaying());
    Input::Post(KeyEvent{Key::Enter, true});
    Frames();
    // Released so that the next round's press counts as a new one.
    Input::Post(KeyEvent{Key::Enter, false});
    Frames(6);
    EXPECT_EQ(voice->IsPlaying(), !skip);
    // Nine frames are too few to type eight characters, so the text is whole only if the key cut
    // the typing short.
    EXPECT_EQ(view->actorSpeech->GetText() == "一二三四五六七八", skip);
    // Typed, then the rest of the voice, then the final pause; a key takes off the first two.
    const float lasts = skip ? 1.2f : length + 1.2f;
    // The tree must still run 0.2 s before the expected end and be over 0.1 s after it.
    Pass(lasts - 0.2f);
    EXPECT_TRUE(spoken->Running());
    Pass(0.3f);
    EXPECT_FALSE(spoken->Running());
    EXPECT_EQ(Player().LockTime(), 0);
  }
}

using HallSubtitleTest = GameTest;

TEST_F(HallSubtitleTest, OutsideTheLevelATreeDoesNotPause) {
  const Ref<Object> layer = Spawn(R"(
Layer:
  Canvas: {}
  children:
    Darkness: {Rect: {anchor: fill}, CanvasGroup: {alpha: 0}}
    Subtitles: {extends: story/subtitles, DialogueUI: {waitForInput: false}}
    Talk:
      DialogueTree:
        actors: {owl: {name: Owl}}
        first: hello
        nodes: {hello: {actor: owl, text: 你好}}
)");
  const Ref<DialogueTree> tree = layer->Descendant("Talk")->Get<DialogueTree>();
  tree->Play();
  const Ref<Text> words = layer->Descendant("Words")->Get<Text>();
  EXPECT_TRUE(PassUntil([&] { return words->GetText() == "你好"; }, 1));
  EXPECT_EQ(PlayerManager::Instance()->LockTime(), 0);
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_TRUE(PassUntil([&] { return !tree->Running(); }, 2));
  EXPECT_EQ(PlayerManager::Instance()->LockTime(), 0);
}

TEST_F(StoryTest, AHighlightStepTakesRealTimeAndLeavesThePlayersSpeedAndPause) {
  const Ref<TutorialManager> steps = Object::FindWith<TutorialManager>();
  Player().fightTimeSpeed = 2;
  for (const int pauses : {0, 1}) {
    steps->Run(steps->RunTutorialStep(Ui().TravllerButtonObj->Get<Rect>(), "看", 2));
    // Changes the pause in the middle of the step. Time must stand still until the step ends, and
    // then follow the pause if there is one, or else the player's speed.
    Player().SetLockTime(pauses);
    Pass(1.9f);
    EXPECT_EQ(Time::Scale(), 0);
    Pass(0.2f);
    EXPECT_FALSE(steps->isTutorialActive);
    EXPECT_EQ(Time::Scale(), pauses ? 0 : 2);
  }
}

}  // namespace
}  // namespace tupsanor
