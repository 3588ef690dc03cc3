/*
 * Follows runs through the tower: winning rooms, claiming star rewards in the lobby, and leaving,
 * ending or restarting a run. The waves and buffs of a run live in the player's state and also in
 * the bag, which is what gets saved, so a run that ends has to be cleared in both. Win, EnterLobby
 * and CarryOnFromTheFirstRoom bring a test to a known point in a run, and Reboot shows what was
 * really saved.
 */
#include "hud/reward_panel.h"
#include "hud/ui_manager.h"
#include "menus/level_entry.h"
#include "menus/save_window.h"
#include "menus/tower_lobby.h"
#include "menus/tower_settlement.h"
#include "platform/platform.h"
#include "platform/ui/ui.h"
#include "services/saves/save_system.h"
#include "services/windows/ui_module.h"
#include "support/game/battle_test.h"

namespace tupsanor {
namespace {

class Tower : public BattleTest {
 protected:
  // Wins the room with that many points lost from the stone, and that score before the bonus.
  void Win(const std::string& room, int lost, int score) {
    EnterLevel(room);
    // Completeness and score must be set before the state changes, because the victory works out
    // its bonus from them.
    Level().SetCompleteness(Level().maxCompleteness - lost);
    Level().SetScore(score);
    Level().SetCurrLVState(LevelState::Victory);
  }

  Ref<Quarvenne界面> EnterLobby() {
    Bag().AddTutorial("Quarvenne");
    Level().SetCurrLVState(LevelState::Out);
    地图场景管理器::StartLV(screen_id::kTower);
    // StartLV only starts the change of scene, so the lobby is looked up after the change is over.
    EXPECT_TRUE(PassUntil([] { return Object::FindWith<Quarvenne界面>() && !SceneIsChanging(); }));
    return Object::FindWith<Quarvenne界面>();
  }

  // Wins the first room seven waves into the run and goes on to the second.
  void CarryOnFromTheFirstRoom() {
    EnterLevel("Quarvenne1-1");
    AddRunBuff("固本培元");
    Player().abyssMajorWaveNum = 7;
    Level().SetCurrLVState(LevelState::Victory);
    UIManager::Instance()->QuarvenneVictoryPanel->NextLevel();
    // An ASSERT leaves only this helper, not the test, so callers wrap the call in
    // ASSERT_NO_FATAL_FAILURE.
    ASSERT_TRUE(PassUntil([] { return Level().currLevelId == 1002 && !SceneIsChanging(); }));
  }

  static void EarnStars(int total) {
    // Three stars to a room, from id 1001 on: 47 stars fill fifteen rooms and give the sixteenth
    // two.
    for (int room = 0; total > 0; ++room, total -= 3) {
      Bag().AbyssStar[FindLevel(1001 + room)->Name] = std::min(total, 3);
    }
  }
};

TEST_F(Tower, EachStarOfARoomIsPaidOnce) {
  const LevelInfoItem& room = *FindLevel("Quarvenne1-1");
  // Dubbik and Obrenik are running totals. Every win pays 300 Dubbik, less 50 for each point lost:
  // 300, 200, 250, 300. Obrenik comes with new stars only: 35 for the first two, nothing for the
  // repeat, 10 for the third. The last win scores lower and changes neither the stars nor the best
  // score.
  const struct {
    int lost, score, dubbik, obrenik, stars, best;
  } wins[] = {
      {0, room.Score_2Star, 300, 35, 2, room.Score_2Star},
      {2, room.Score_3Star - 1, 500, 35, 2, room.Score_3Star - 1},
      {1, room.Score_3Star, 750, 45, 3, room.Score_3Star},
      {0, room.Score_1Star, 1050, 45, 3, room.Score_3Star},
  };
  for (const auto& win : wins) {
    // The victory adds 6000 less 1500 for each point lost, so that is taken off beforehand to make
    // the final score land exactly on the one in the table.
    Win(room.Name, win.lost, win.score - (6000 - 1500 * win.lost));
    EXPECT_EQ(Level().Score(), win.score);
    EXPECT_EQ(Bag().DubbikNum.Value(), win.dubbik);
    EXPECT_EQ(Bag().ObrenikNum.Value(), win.obrenik);
    EXPECT_EQ(Bag().AbyssStar.at(room.Name), win.stars);
    EXPECT_EQ(Bag().bestScore.at(room.Name), win.best);
  }
}

TEST_F(Tower, RewardsAreClaimedInOrderAndOnlyOnceHoweverOftenTheButtonIsPressed) {
  EarnStars(47);
  const Ref<Quarvenne界面> lobby = EnterLobby();
  const Ref<奖励面板> rewards = UIManager::Instance()->RewardPanel;
  // One round more than the nine rewards that 47 stars allow, with two presses in each, so a
  // double claim or a tenth one would show.
  for (int round = 0; round < 10; ++round) {
    lobby->GetReward();
    lobby->GetReward();
    while (rewards->object()->ActiveSelf()) rewards->NextLevelButton();
  }
  EXPECT_EQ(Bag().AbyssReward, (std::vector{5, 10, 15, 20, 25, 30, 35, 40, 45}));
  // Eight of the nine rewards hold 3000 Dubbik and one holds 6000.
  EXPECT_EQ(Bag().DubbikNum.Value(), 8 * 3000 + 6000);
  EXPECT_EQ(Bag().ConstellationLevel(), 4);
  EXPECT_TRUE(Contains(Bag().currWeapon, "Grevoda"));
}

TEST_F(Tower, QuittingHalfwayThroughAClaimLosesNothing) {
  EarnStars(5);
  EnterLobby()->GetReward();
  // The reward panel was never clicked through, so claim and payment must both have been saved
  // before it was shown.
  Reboot();
  EXPECT_EQ(Bag().AbyssReward, std::vector{5});
  EXPECT_EQ(Bag().ConstellationLevel(), 1);
  EXPECT_EQ(Bag().DubbikNum.Value(), 3000);
}

TEST_F(Tower, AnAbandonedRunLeavesNothingToTheNext) {
  ASSERT_NO_FATAL_FAILURE(CarryOnFromTheFirstRoom());
  EnterLobby();
  // The lobby offers to resume the run. Abandon has to clear it for good, even for a player who
  // then enters the second room.
  ASSERT_TRUE(UIManager::Instance()->LoadPanel->object()->Active());
  UIManager::Instance()->LoadPanel->Abandon();
  EXPECT_EQ(Player().lastLevel, "");
  EnterLevel("Quarvenne1-2");
  EXPECT_EQ(Player().abyssMajorWaveNum, 0);
  EXPECT_FALSE(Buff管理器::Has("固本培元"));
}

TEST_F(Tower, AFloorWonToItsLastRoomLeavesNothingToTheNextRun) {
  // Left in the bag as an unfinished run would leave them. Winning the last room of the floor has
  // to clear them.
  Bag().abyssMajorWaveNum = 150;
  Bag().abyssBuffs = {"固本培元"};
  Win("Quarvenne1-3", 0, 0);
  EXPECT_EQ(Player().lastLevel, "");
  EXPECT_EQ(Bag().abyssMajorWaveNum, 0);
  EXPECT_TRUE(Bag().abyssBuffs.empty());
  // Reads the save again, so the zero is known to be stored and not just held in memory.
  Reboot();
  EXPECT_EQ(Bag().abyssMajorWaveNum, 0);
  EXPECT_TRUE(Contains(Bag().currLevel, "Quarvenne1-3"));
  EnterLobby()->ShowLayer(2);
  Object::FindWith<Quarvenne界面>()->EnterGameLevel();
  ASSERT_TRUE(PassUntil([] { return Level().currLevelId == 1004 && !SceneIsChanging(); }));
  // Waits until the fight, so that waves or buffs brought back while the level starts would be
  // seen.
  sandbox::HurryTo(LevelState::Fight, [this] { Frames(); });
  EXPECT_EQ(Player().abyssMajorWaveNum, 0);
  EXPECT_FALSE(Buff管理器::Has("固本培元"));
}

TEST_F(Tower, ASlotLoadedInTheMiddleOfARunDoesNotInheritItsMonsters) {
  // Saved before the run begins, so slot 1 knows nothing of it.
  SaveSystem::SaveByJson(1, Bag().SavingData(false));
  ASSERT_NO_FATAL_FAILURE(CarryOnFromTheFirstRoom());
  const Ref<SaveWindow> slots = UIModule::Ins().PopUpWindow<SaveWindow>();
  // The run of the other slot is still in memory here; loading this slot must drop it.
  slots->SwitchSlot(1);
  slots->OnCloseButtonClick();
  sandbox::SkipStory();
  EnterLobby()->EnterGameLevel();
  ASSERT_TRUE(PassUntil([] { return Level().currLevelId == 1001 && !SceneIsChanging(); }));
  sandbox::HurryTo(LevelState::Fight, [this] { Frames(); });
  EXPECT_EQ(Player().abyssMajorWaveNum, 0);
  EXPECT_FALSE(Buff管理器::Has("固本培元"));
}

TEST_F(Tower, ANewRunBeginsWithNothingFromTheLastOne) {
  Win("Quarvenne1-3", 0, 0);
  // Leftovers are planted in the player and in the bag after the win, so the new run has to clear
  // them itself.
  AddRunBuff("固本培元");
  Bag().abyssBuffs = {"固本培元"};
  Player().abyssMajorWaveNum = 90;
  Bag().abyssMajorWaveNum = 90;
  const Ref<Quarvenne界面> lobby = EnterLobby();
  // The finished floor leaves no run to resume, so the lobby goes straight to the choice of a
  // layer.
  ASSERT_FALSE(UIManager::Instance()->LoadPanel->object()->Active());
  lobby->ShowLayer(1);
  lobby->EnterGameLevel();
  ASSERT_TRUE(PassUntil([] { return Level().currLevelId == 1001 && !SceneIsChanging(); }));
  // The reset belongs to the start of the level, so the values are read once its state has left
  // Out.
  ASSERT_TRUE(PassUntil([] { return Level().CurrLVState() != LevelState::Out; }));
  EXPECT_EQ(Player().abyssMajorWaveNum, 0);
  EXPECT_EQ(Bag().abyssMajorWaveNum, 0);
  EXPECT_FALSE(Buff管理器::Has("固本培元"));
}

}  // namespace
}  // namespace tupsanor
