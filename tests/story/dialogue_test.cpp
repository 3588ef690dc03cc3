/*
 * Plays dialogues and tutorial pages inside a running level and checks what the panels show and
 * how many pauses stay held. Walk clicks through one dialogue and hands back the choices it passed
 * by, so that a test can search the whole tree of answers. Input is posted and run through frames,
 * so a click reaches whichever panel lies on top. LockTime counts the pauses, and a dialogue has
 * to give back its own by the time it ends.
 */
#include <set>

#include "platform/text/text_layout.h"
#include "platform/text/utf8.h"
#include "services/game_manager.h"
#include "story/dialogue_panel.h"
#include "story/story_cues.h"
#include "story/story_text.h"
#include "story/tutorial_panel.h"
#include "story_test.h"

namespace tupsanor {
namespace {

class DialogueTest : public StoryTest {
 protected:
  static 对话面板& Panel() { return *Ui().DialoguePanel; }

  // Clicks through a dialogue, answering as `answers` says and then always with the first option.
  // The ways that it passes by are added to `untried`.
  void Walk(int diaId, std::vector<int> answers, std::vector<std::vector<int>>& untried) {
    // Index of the next question. The answers come in by value, so the zeros appended below stay
    // inside this walk.
    std::size_t asked = 0;
    Panel().Show(true, diaId);
    for (int clicks = 0; Panel().isPlaying; ++clicks) {
      // Stops a dialogue that runs in a circle. A failed ASSERT only leaves Walk, so the caller
      // has to check for it as well.
      ASSERT_LT(clicks, 200);
      ASSERT_EQ(Player().LockTime(), 1);
      // A line can be met on several clicks, as the first one may only finish its typing; the set
      // counts it once.
      seen.insert(Panel().currLineIndex);
      EXPECT_FALSE(Panel().dialogueText->Overflows()) << Panel().dialogueText->GetText();
      EXPECT_FALSE(Contains(Panel().dialogueText->GetText(), "["));
      if (!Panel().optionsPanel->Active()) {
        ClickAt();
        continue;
      }
      const std::vector<Ref<Object>> options = Panel().optionsPanel->Children();
      // Past the given answers, each other option becomes a new way to try. With answers {1} and a
      // question of three options, {1, 1} and {1, 2} are queued and this walk goes on as {1, 0}.
      // Questions inside the given answers queue nothing, because the walk that first met them
      // did.
      if (asked == answers.size()) {
        for (int other = 1; other < Count(options); ++other) {
          untried.emplace_back(answers).push_back(other);
        }
        answers.push_back(0);
      }
      Click(options[answers[asked++]]);
    }
  }

  std::set<int> seen;
};

TEST(StoryText, TakesOutWholeTagsAndBrackets) {
  // Only what a text draws as a tag is one.
  EXPECT_EQ(RemoveRichTextTags("a<，<b>走</b><"), "a<，走<");
  // An opening tag that isn't drawn as one stays in the text, while its closing tag still goes.
  EXPECT_EQ(RemoveRichTextTags("<3><color=nope>好</color>"), "<3><color=nope>好");
  EXPECT_EQ(RemoveBracketed("[a]名[b]字[", "["), "名字[");
}

TEST_F(DialogueTest, EveryWayThroughEveryDialogueEndsAndReleasesThePause) {
  StoryCues::Instance()->afterDialogue.clear();
  // Emptied so that an id found in it below was put there by these walks.
  Bag().currDia.clear();
  for (const DialogueInfoItem& dialogue : DialogueRows()) {
    const int diaId = dialogue.DialogueLineList[0].diaId;
    SCOPED_TRACE(diaId);
    seen.clear();
    // Starts with one empty list of answers and takes the newest list first, which searches depth
    // first. The list is copied before the pop, since the pop destroys it and Walk adds to the
    // same vector.
    for (std::vector<std::vector<int>> untried(1); !untried.empty();) {
      const std::vector<int> answers = untried.back();
      untried.pop_back();
      ASSERT_NO_FATAL_FAILURE(Walk(diaId, answers, untried));
      ASSERT_EQ(Player().LockTime(), 0);
    }
    // All walks of the dialogue together must meet each of its lines; a smaller count means that
    // no choice leads to some line.
    EXPECT_EQ(seen.size(), dialogue.DialogueLineList.size());
    EXPECT_TRUE(Contains(Bag().currDia, diaId));
  }
}

TEST_F(DialogueTest, ALineIsTypedWhereTheWholeOfItStands) {
  Panel().Show(true, 0);
  const Text& text = *Panel().dialogueText;
  // The whole text is set from the start and only the number of shown characters grows, so the
  // layout does not move while it is typed.
  const std::string whole = text.GetText();
  Pass(0.1f);
  ASSERT_TRUE(Panel().isTyping);
  EXPECT_EQ(text.GetText(), whole);
  EXPECT_GT(text.ShownCharacters(), 0);
  // Tags are not characters on screen, so they are left out of the count.
  EXPECT_LT(text.ShownCharacters(), CharacterCount(WithoutTags(whole)));
  ClickAt();
  EXPECT_FALSE(Panel().isTyping);
  EXPECT_EQ(text.ShownCharacters(), Text::kAll);
  Panel().SkipDialogue();
}

TEST_F(DialogueTest, APlayersNameReadsAsTypedWhateverItHolds) {
  Player().playerName = "<b>小石";
  Panel().Show(true, 0);
  ClickAt();
  const std::string shown = Panel().dialogueText->GetText();
  // If the name's "<b>" counted as a tag, WithoutTags would have dropped it.
  EXPECT_TRUE(Contains(WithoutTags(shown), "醒醒，<b>小石！")) << shown;
  EXPECT_FALSE(Panel().dialogueText->Overflows());
}

TEST_F(DialogueTest, AnUnknownDialogueEndsOnAClickAndMarksNoneAsSeen) {
  Bag().currDia.clear();
  Panel().Show(true, 3);
  // Replaces dialogue 3 while that one still plays. The pause must not be taken twice, and
  // dialogue 3 must not count as seen.
  Panel().Show(true, 999);
  ClickAt();
  // Taking the error also keeps the fixture from failing on it at the end.
  EXPECT_TRUE(Contains(TakeErrors(), "找不到diaId为999的对话"));
  EXPECT_EQ(Player().LockTime(), 0);
  EXPECT_TRUE(Bag().currDia.empty());
}

TEST_F(DialogueTest, FacesNamesAndBackdropsFollowTheLines) {
  Player().playerName = "Lin";
  Image& backdrop = *Panel().backgroundImage;
  Image& face = *Panel().speakerAvatar;
  // Dialogue 9: "？？？", then Tuvrik, then the player; only its first line has a backdrop.
  const struct {
    const char* name;
    bool face;
  } lines[] = {{"？？？", false}, {"Tuvrik", true}, {"Lin", false}};
  Panel().Show(true, 9);
  for (const auto& line : lines) {
    SCOPED_TRACE(line.name);
    EXPECT_EQ(Panel().speakerNameText->GetText(), line.name);
    EXPECT_EQ(face.color.a, line.face ? 1 : 0);
    // The later lines have no backdrop of their own and keep the one of the first.
    ASSERT_TRUE(backdrop.sprite);
    EXPECT_EQ(backdrop.sprite->Name(), "1-3开始");
    EXPECT_EQ(backdrop.color.a, 1);
    // The first click finishes the typing, the second goes on to the next line.
    ClickAt();
    ClickAt();
  }
  EXPECT_FALSE(Panel().isPlaying);
  Panel().Show(true, 3);
  EXPECT_FALSE(backdrop.sprite);
  EXPECT_EQ(backdrop.color.a, 0);
  Panel().SkipDialogue();
}

TEST_F(DialogueTest, PicturesOfThePlayerShowTheChosenTwin) {
  教程面板& popup = *Ui().TutorialPanel;
  for (const bool isMovrelt : {true, false}) {
    GameManager::Instance()->isMovrelt = isMovrelt;
    const std::string twin = isMovrelt ? "Movrelt" : "Tezzora";
    Panel().Show(true, 12);  // the traveller's configuration, taught from its first line
    ASSERT_TRUE(Panel().backgroundImage->sprite);
    EXPECT_EQ(Panel().backgroundImage->sprite->Name(), "教程——旅行者配置" + twin);
    Panel().SkipDialogue();
    for (const TutorialInfoItem& page : TutorialRows()) {
      popup.Show(page.Name, true);
      ASSERT_TRUE(popup.image->sprite) << page.Name;
      const std::string name = popup.image->sprite->Name();
      // A page has either one picture for both twins or one for each, so both names pass here. The
      // check after the loop pins a page that does have two.
      EXPECT_TRUE(name == page.Name || name == page.Name + twin) << name;
      popup.ConfirmButton();
    }
    popup.Show("旅行者", true);
    EXPECT_EQ(popup.image->sprite->Name(), "旅行者" + twin);
    popup.ConfirmButton();
  }
}

// The pages of game events wait for the dialogue, one another's turn; those asked for open at once.
TEST_F(DialogueTest, TutorialPagesWaitForTheStoryAndTheirTurnAndKeepTheirClicksFromTheDialogue) {
  Bag().currTutorial.clear();
  教程面板& popup = *Ui().TutorialPanel;
  Panel().Show(true, 3);
  // The repeated topic must show once, and the unknown one must vanish without logging an error.
  for (const char* topic : {"水域", "界面", "水域", "no such page"}) popup.Show(topic, false);
  Pass(1);
  EXPECT_FALSE(popup.Live());
  EXPECT_TRUE(Bag().currTutorial.empty());  // a player who leaves meanwhile meets them next time
  // With no page open, confirming must not release the pause that the dialogue holds.
  popup.ConfirmButton();
  EXPECT_EQ(Player().LockTime(), 1);
  Click(Panel().object()->Descendant("Skip"));
  // The last two titles follow without being asked for here.
  for (const char* title : {"水域", "界面", "快捷键", "旅行者"}) {
    EXPECT_EQ(popup.Name->GetText(), title);
    EXPECT_EQ(Player().LockTime(), 1);
    ClickAt();
    Click(popup.object()->Descendant("Confirm"));
  }
  EXPECT_EQ(Player().LockTime(), 0);

  // A page already met does not open again for a game event, only on request.
  popup.Show("水域", false);
  EXPECT_FALSE(popup.Live());
  Panel().Show(true, 3);
  for (const TutorialInfoItem& page : TutorialRows()) {
    popup.Show(page.Name, true);
    EXPECT_EQ(popup.Name->GetText(), page.Name);
    EXPECT_FALSE(popup.IntroDuction->Overflows()) << page.Name;
    ClickAt();
    popup.ConfirmButton();
  }
  // The clicks on the pages did not reach the dialogue underneath.
  EXPECT_EQ(Panel().currLineIndex, 0);
  EXPECT_EQ(Player().LockTime(), 1);
  EXPECT_EQ(Count(Bag().currTutorial), 4);
}

}  // namespace
}  // namespace tupsanor
