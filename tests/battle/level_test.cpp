/*
 * Drives whole levels through their states and checks what carries over between them: opening
 * sequence, camera pans, pauses, energy, tower rooms and scene changes. Tests enter a level, let
 * frames or seconds pass and then read the shared singletons, so each check sees the level entered
 * last. Several tests enter a second level on purpose, to show that nothing of the first survives.
 */
#include "battle/background.h"
#include "battle/camera_manager.h"
#include "battle/mode_manager.h"
#include "hud/buff_choice_panel.h"
#include "hud/team_panel.h"
#include "hud/ui_manager.h"
#include "platform/render/sprite_renderer.h"
#include "support/game/battle_test.h"

namespace tupsanor {
namespace {

using enum LevelState;

class LevelTest : public BattleTest {
 protected:
  // The states that a level rests in before the player has to act, or the fight is on.
  std::string Opening(const std::string& level) {
    EnterLevel(level, {.until = Before});
    Names seen;
    // The state is sampled before each step, so the one right after entry counts too. Each state
    // is noted once, in the order of its first appearance.
    for (int frame = 0; frame < 6 * 60; ++frame, Frames()) {
      const std::string state = ToString(Level().CurrLVState());
      if (!Contains(seen, state)) seen.push_back(state);
    }
    return Join(seen, " ");
  }
};

TEST_F(LevelTest, TheModeDecidesHowALevelOpens) {
  EXPECT_EQ(Opening("1-1"), "Before MoveToRight MoveToLeft Fight");
  EXPECT_EQ(Opening("1-2"), "Before MoveToRight MoveToLeft Fight");
  EXPECT_EQ(Level().cardBarNum, 1);
  EXPECT_EQ(Opening("1-4"), "Before MoveToRight TeamConf");
  EXPECT_EQ(Opening("1-14"), "Before MoveToRight TeamConf");
  // This reads what the latest Opening left behind, here level 1-14, so the checks must stay right
  // after their own call.
  EXPECT_EQ(Player().TirrakNum(), 4000);
  EXPECT_EQ(Opening("Quarvenne1-1"), "Before");
  EXPECT_TRUE(Player().challengeMode);
}

TEST_F(LevelTest, TheFightStartsInsidePrepareAndIsLostOnce) {
  // The goods must be granted before EnterLevel for the figures below to show them. Without them,
  // other tests here see a completeness of 3 and a charge that stops at 100.
  for (const char* good :
       {"铁块", "Tuvrik的小金库", "Tuvrik的金库", "扩充卡片槽1", "初级元素充能扩充装置"}) {
    sandbox::Grant(good);
  }
  std::string events;
  Level().OnLevelPrepare.Add(nullptr, [&] { events += "prepare "; });
  Level().OnLevelStart.Add(nullptr, [&] { events += "start "; });
  Level().OnLevelOver.Add(nullptr, [&] { events += "over"; });
  EnterLevel();
  EXPECT_EQ(Player().TirrakNum(), 100);
  EXPECT_EQ(Player().maxChargeValue, 150);
  EXPECT_EQ(Level().cardBarNum, 7);
  EXPECT_EQ(Level().Completeness(), 4);

  // A negative value is stored as 0, and the defeat follows within the same call.
  Level().SetCompleteness(-1);
  EXPECT_EQ(Level().CurrLVState(), Defeat);
  EXPECT_EQ(Level().Completeness(), 0);
  Level().SetCurrLVState(Out);
  // The start is raised before this test's own prepare listener gets its turn, hence the order.
  // The end is reported once, although the level passes through both Defeat and Out.
  EXPECT_EQ(events, "start prepare over");
  EXPECT_TRUE(网格管理器::Instance()->GridList.empty());
}

TEST_F(LevelTest, NothingOfALevelLeftInMidFightReachesTheNext) {
  // Counts live sprites by object name, ten frames into the same level each time, so a difference
  // can only come from what an earlier level left behind.
  const auto liveObjects = [this] {
    EnterLevel("1-4", {.until = Before});
    Frames(10);
    std::map<std::string, int> counts;
    for (const Ref<Object>& root : Object::Roots()) {
      for (const Ref<SpriteRenderer>& sprite : root->GetAllInChildren<SpriteRenderer>()) {
        if (sprite->Live()) ++counts[sprite->ObjectName()];
      }
    }
    return counts;
  };
  // The baseline has to be taken before any of the fights below.
  const auto fresh = liveObjects();
  for (const char* level : {"1-16", "1-20", "蚀梦", "1-30", "Membrosi-10", "Hamzukel-7"}) {
    EnterLevel(level, {.waves = true});
    Pass(25);
    EXPECT_EQ(liveObjects(), fresh) << level;
  }
}

TEST_F(LevelTest, ThePanBackKeepsTheConfirmedTeamAndWaitsForThePlayer) {
  EnterLevel("1-4", {.until = TeamConf});
  const Ref<镜头管理器> camera = 镜头管理器::Instance();
  const Ref<队伍配置面板> team = UIManager::Instance()->TeamConfPanel;
  Player().NewCards = {0, 2};
  // A sliding panel refuses the pan, so the state stays TeamConf and the new cards stay
  // unconfirmed.
  team->isMoving = true;
  camera->MoveForLVStartBack(true);
  EXPECT_EQ(Level().CurrLVState(), TeamConf) << "refused while the panel slides";
  team->isMoving = false;

  // The pan is asked for while the game is paused: the camera must not move for that second, yet
  // the request has to carry on once the count is back at 0.
  Player().SetLockTime(1);
  camera->MoveForLVStartBack(true);
  const Vec2 start = camera->Position();
  Pass(1);
  EXPECT_EQ(camera->Position(), start) << "a paused game holds the camera";
  Player().SetLockTime(0);
  EXPECT_TRUE(PassUntil([] { return Level().CurrLVState() == Fight; }, 3));
  EXPECT_EQ(Player().LastCards, (std::vector{0, 2}));
  EXPECT_TRUE(Player().NewCards.empty());

  // A refused call must not confirm cards either: LastCards stays {0, 2} instead of becoming {5}.
  Player().NewCards = {5};
  camera->MoveForLVStartBack(true);
  EXPECT_EQ(Player().LastCards, (std::vector{0, 2})) << "refused in the fight";
  EXPECT_EQ(Level().CurrLVState(), Fight);
}

TEST_F(LevelTest, ATowerRoomOffersABuffAgainTwiceInTheFight) {
  EnterLevel("Quarvenne1-1");
  const Ref<选择Buff面板> choice = UIManager::Instance()->ChooseBuffPanel;
  for (int offer = 1; offer <= 2; ++offer) {
    // The offer is due between 119 and 120.5 seconds, counted for the second one from the closing
    // of the first. After two offers none may come.
    Pass(119);
    EXPECT_FALSE(choice->object()->Active()) << offer;
    Pass(1.5f);
    ASSERT_TRUE(choice->object()->Active()) << offer;
    choice->Show(false);
  }
  Pass(200);
  EXPECT_FALSE(choice->object()->Active());
}

TEST_F(LevelTest, AnIdWithoutALevelShowsTheCredits) {
  // EnterLevel is passed over because no level has this id; the scene is loaded directly. The
  // ordinary level entered afterwards must start normally.
  GameManager::Instance()->CurrLVID = 999;
  Scenes::Load(kLevelScene);
  Pass(1);
  EXPECT_TRUE(UIManager::Instance()->ProductionTeamList->Active());
  EXPECT_EQ(Level().CurrLVState(), Fight);
  EnterLevel();
  EXPECT_EQ(Level().Completeness(), 3);
}

TEST_F(LevelTest, ALightShakeIsWideEnoughToSeeAndEndsAtRest) {
  EnterLevel();
  const Ref<镜头管理器> camera = 镜头管理器::Instance();
  camera->TriggerShake(0.1f, 0.005f);
  const Vec2 rest = camera->Position();
  float widest = 0;
  // The widest offset over eight frames is kept, since a single frame could lie close to rest. The
  // final comparison is exact, so the shake may leave no drift.
  for (int frame = 0; frame < 8; ++frame) {
    Frames();
    widest = std::max(widest, Distance(camera->Position(), rest));
  }
  EXPECT_GT(widest, 0.01f) << "a pixel at 1080 lines";
  EXPECT_EQ(camera->Position(), rest);
}

TEST_F(LevelTest, PausesAreCounted) {
  Player().fightTimeSpeed = 2;
  // The count is set outright, not added to. Going from 2 to 1 still pauses, -1 is held at 0, and
  // time then resumes at the fight speed of 2 rather than at 1.
  Player().SetLockTime(2);
  Player().SetLockTime(1);
  EXPECT_EQ(Time::Scale(), 0);
  Player().SetLockTime(-1);
  EXPECT_EQ(Player().LockTime(), 0);
  EXPECT_EQ(Time::Scale(), 2);
}

TEST_F(LevelTest, EnergyGainsFollowTheRunBuffsAndEndWithTheLevel) {
  EnterLevel();
  const auto from40 = [](float to, const Names& buffs) {
    // The list is emptied first so that reaching 40 is not itself scaled. From 40 to 60 the gain
    // of 20 becomes 24 with the first buff, giving 64, but 10 with both, giving 50. A drop to 20
    // is not scaled, and 500 stops at 100.
    Buff管理器::Instance()->buffList.clear();
    Player().SetChargingValue(40);
    Buff管理器::Instance()->buffList = buffs;
    Player().SetChargingValue(to);
    return Player().ChargingValue();
  };
  EXPECT_EQ(from40(60, {"风驰电掣"}), 64);
  EXPECT_EQ(from40(60, {"风驰电掣", "连吃带拿"}), 50);
  EXPECT_EQ(from40(20, {"连吃带拿"}), 20);
  EXPECT_EQ(from40(500, {}), 100);

  Player().SetChargingValue(0);
  // Pays 5 every 2 seconds, so two payments have come after 4.1 seconds. Entering another level
  // must end the remaining ones.
  Player().AddChargingValue(5, 30, 2);
  Pass(4.1f);
  EXPECT_EQ(Player().ChargingValue(), 10);
  EnterLevel();
  Pass(4);
  EXPECT_EQ(Player().ChargingValue(), 0);
}

TEST_F(LevelTest, ACustomLevelIsNeverATowerRoom) {
  EnterLevel("1-4", {.until = Before});
  // Leaving the level empties the grid, so the cells created below are the only ones.
  Level().SetCurrLVState(Out);
  Level().currLevelId = LevelManager::kCustomLevelId;
  // A copy, so the new name does not reach the level table. The tower name should choose the
  // background but not switch on challenge mode.
  LevelInfoItem row = *FindLevel("1-4");
  row.Name = "Quarvenne5-3";
  背景管理器::Instance()->LoadBackground("Quarvenne5-3");
  网格管理器::Instance()->CreateGridsBaseColl("Quarvenne5-3", 0.3f);
  Level().GetInfoItem(&row);
  EXPECT_EQ(背景管理器::Instance()->sp->sprite, LoadResource<Sprite>("图片/关卡背景/Quarvenne5"));
  EXPECT_FALSE(Player().challengeMode);

  sandbox::HurryTo(Fight, [this] { Frames(); });
  // A tower room's progress must not reach the bag from a custom level, so the 7 set here has to
  // stay out of it after the victory.
  Player().abyssMajorWaveNum = 7;
  Level().SetCurrLVState(Victory);
  Pass(5);
  EXPECT_EQ(Bag().abyssMajorWaveNum, 0);
  EXPECT_TRUE(Bag().AbyssStar.empty() && Bag().currLevel.empty());
}

TEST_F(LevelTest, ASceneChangeThatIsCutShortUnlocksTheButtons) {
  const Ref<Behaviour> caller = ModeManager::Instance();
  caller->Run(Player().ShowLoading(kLevelScene));
  Frames(3);
  EXPECT_TRUE(Player().Loading);
  // Stopping the caller ends the loading routine halfway; the Loading flag must still be cleared.
  caller->StopRoutines();
  Frames();
  EXPECT_FALSE(Player().Loading);

  std::string sceneSeen;
  GameManager::Instance()->CurrLVID = 3;
  // The callback notes the active scene, which proves that it runs only after the new scene has
  // taken over.
  caller->Run(
      Player().ShowLoading(kLevelScene, nullptr, [&] { sceneSeen = Scenes::ActiveName(); }));
  Pass(0.3f);
  EXPECT_EQ(sceneSeen, kLevelScene);
}

}  // namespace
}  // namespace tupsanor
