/*
 * Ends levels by setting their state or emptying the stone's completeness, then checks what the
 * result panels show and what the bag has recorded. Win makes the victory panel work out award,
 * best time and clear, while Collect hands a reward string to the reward panel and presses its
 * button until it closes or a level starts loading. Awards and records carry over from one round
 * of a test to the next, so a test compares differences or counts on the sum.
 */
#include "hud/result_panels.h"

#include "hud/reward_panel.h"
#include "hud/timer.h"
#include "hud/ui_manager.h"
#include "platform/platform.h"
#include "platform/ui/text.h"
#include "support/game/battle_test.h"

namespace tupsanor {
namespace {

class ResultTest : public BattleTest {
 protected:
  static UIManager& Ui() { return *UIManager::Instance(); }
  static 胜利面板& Victory() { return *Ui().VictoryPanel; }
  static 奖励面板& Reward() { return *Ui().RewardPanel; }
  static void Win() { Level().SetCurrLVState(LevelState::Victory); }

  // Clicks through the reward panel, and gives the names that it showed.
  static Names Collect(const std::string& rewards, bool isNew) {
    Names shown;
    Reward().BeforeShow(rewards, isNew);
    // Loading ends the loop too, because the panel may still be active while the next level is on
    // its way.
    while (Reward().object()->Active() && !Player().Loading) {
      shown.push_back(Reward().Name->GetText());
      Reward().NextLevelButton();
    }
    return shown;
  }
};

TEST(RewardString, TheAmountIsThatOfTheDubbikEntry) {
  EXPECT_EQ(DubbikReward("Vumbrico币100|Dubbik500|Quenmar"), 500);
  // A bare name is worth 0, and the 100 of the neighbouring entry is not taken for it.
  EXPECT_EQ(DubbikReward("Dubbik|Vumbrico币100"), 0);
  EXPECT_EQ(RewardEntries("0"), Names{});
  // Empty pieces are dropped, but a "0" among other entries is kept, unlike the lone "0" above,
  // which stands for no rewards. The kept zero has an effect of its own in the reward panel.
  EXPECT_EQ(RewardEntries("|a||0|"), (Names{"a", "0"}));
}

TEST_F(ResultTest, AwardDependsOnModeLevelAndStone) {
  const struct {
    const char* level;
    bool challenge;
    int lost, award;
  } cases[] = {
      {"1-4", false, 2, 200},
      {"1-10", false, 0, 800},
      {"1-26", true, 2, 2700},
      {"Membrosi-1", true, 0, 2300},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    EnterLevel(c.level, {.challenge = c.challenge});
    // The bag is not emptied between the rounds, so the award is measured as a difference.
    const int before = Bag().DubbikNum.Value();
    Level().SetCompleteness(Level().maxCompleteness - c.lost);
    Win();
    EXPECT_EQ(Bag().DubbikNum.Value() - before, c.award);
    EXPECT_EQ(Victory().DubbikNumText->GetText(), std::to_string(c.award));
  }
}

TEST_F(ResultTest, ChallengeKeepsItsOwnClearAndTheBestTime) {
  const struct {
    float time;
    const char* best;
    bool isNew;
  } runs[] = {{100, "历史最佳  01:40", true},
              {95.5f, "历史最佳  01:35", false},
              {130, "历史最佳  01:35", false}};
  // 100 seconds set the first record, 01:40. 95.5 beats it and reads 01:35 with the fraction
  // dropped, and 130 leaves it alone. Only the first clear counts as new, and the return button is
  // hidden for that one.
  for (const auto& run : runs) {
    EnterLevel("1-4", {.challenge = true});
    Ui().timer->currentTime = run.time;
    Win();
    EXPECT_EQ(Victory().bestTimeText->GetText(), run.best);
    EXPECT_EQ(Victory().isNew, run.isNew);
    EXPECT_EQ(Victory().returnButton->ActiveSelf(), !run.isNew);
  }
  EXPECT_EQ(Victory().timerText->GetText(), "本关用时  02:10");
  // A challenge clear is stored under the level's name with a star, apart from the ordinary clear.
  EXPECT_TRUE(Contains(Bag().currLevel, "1-4*"));
  EXPECT_FALSE(Contains(Bag().currLevel, "1-4"));
}

TEST_F(ResultTest, CustomLevelPaysButRecordsNothing) {
  EnterLevel("1-4", {.challenge = true});
  // Changed after the level is loaded, so a real level is won under the custom id and nothing else
  // differs.
  Level().currLevelId = LevelManager::kCustomLevelId;
  // A copy, so that it keeps the state from before the win.
  const Names cleared = Bag().currLevel;
  Win();
  EXPECT_GT(Bag().DubbikNum.Value(), 0);
  EXPECT_EQ(Bag().currLevel, cleared);
  EXPECT_TRUE(Bag().bestTime.empty());
}

TEST_F(ResultTest, RewardsAreGrantedOnceAndThenTheNextLevelLoads) {
  const std::string all =
      "Dubbik500|旅行者·风|Ervolath商店钥匙|Vumbrico币70|Drosvel|Kelmorv|教官|Ketrobul|Ylmergo";
  EnterLevel("1-4");
  // The Dubbik entry is not among the names: in a story level the reward panel neither shows nor
  // pays it. Amounts are shown with a ×.
  EXPECT_EQ(Collect(all, true), (Names{"旅行者·风", "Ervolath商店钥匙", "Vumbrico币×70", "Drosvel",
                                       "Kelmorv", "教官", "Ketrobul", "Ylmergo"}));
  // One press more than the panel needs. It must not carry the game past 1-5.
  Reward().NextLevelButton();
  EXPECT_TRUE(PassUntil([] { return Level().currLevelName == "1-5"; }));
  EXPECT_EQ(GameManager::Instance()->CurrLVID, 4);

  Reboot();
  EnterLevel("1-4");
  // When the level is not new nothing is shown or paid. The 70 coins and the one constellation
  // level are those of the first round, kept over the reboot; a second payment would have doubled
  // them.
  EXPECT_EQ(Collect(all, false), Names{});
  EXPECT_EQ(Bag().DubbikNum.Value(), 0);
  EXPECT_EQ(Bag().VumbricoCoinNum.Value(), 70);
  EXPECT_EQ(Bag().ConstellationLevel(), 1);
}

TEST_F(ResultTest, AZeroAmongTheRewardsLeadsToTheDeveloperPanel) {
  EnterLevel("1-4");
  // The zero cuts the list short, so Kelmorv is not shown.
  EXPECT_EQ(Collect("Drosvel|0|Kelmorv", true), Names{"Drosvel"});
  // The instance is tested before Ui() dereferences it, since there may be none while scenes
  // change.
  EXPECT_TRUE(PassUntil([] { return UIManager::Instance() && Ui().CheatPanel->Active(); }));
}

TEST_F(ResultTest, TowerLobbyPaysDubbikAndStays) {
  EnterLevel("1-4");
  // Both ids have to say 1000 for the panel to act as in the lobby, where Dubbik is shown and paid
  // like any other reward and no level follows.
  Level().currLevelId = GameManager::Instance()->CurrLVID = 1000;
  EXPECT_EQ(Collect("Orbundel|Dubbik3000", true), (Names{"Orbundel", "Dubbik×3000"}));
  EXPECT_EQ(Bag().DubbikNum.Value(), 3000);
  EXPECT_FALSE(Player().Loading);
}

TEST_F(ResultTest, DefeatPausesAfterItsFadeUnlessThePlayerHasLeft) {
  EnterLevel("1-4");
  Level().SetCurrLVState(LevelState::Defeat);
  EXPECT_EQ(Ui().DefeatedPanel->text->GetText(), "旅行者战败");
  // The lock on time comes only after the fade, within the second that passes next.
  EXPECT_EQ(Player().LockTime(), 0);
  Pass(1);
  EXPECT_EQ(Player().LockTime(), 1);

  EnterLevel("1-4");
  Level().SetCompleteness(0);
  EXPECT_EQ(Ui().DefeatedPanel->text->GetText(), "Tupsanor被摧毁");
  // Leaves during the fade, before the pause has come. If the pending pause outlived the level, it
  // would freeze the replayed one.
  Pass(0.75f);
  Ui().RePlayButton();
  Pass(2);
  EXPECT_EQ(Player().LockTime(), 0);
}

}  // namespace
}  // namespace tupsanor
