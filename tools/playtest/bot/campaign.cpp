// The whole game from a fresh save: the new-game choice, every level in a player's order, the shop
// and the tower's rewards, all by clicks.
#include "playtest/bot/campaign.h"

#include "battle/level_manager.h"
#include "hud/ui_manager.h"
#include "menus/level_entry.h"
#include "playtest/bot/bot.h"
#include "playtest/bot/career.h"
#include "playtest/bot/gestures.h"
#include "playtest/hands.h"
#include "playtest/playthrough.h"
#include "playtest/probe.h"
#include "playtest/script.h"
#include "services/bag_manager.h"
#include "services/game_manager.h"

namespace tupsanor::bot {
namespace {

constexpr int kRoomsOfAFloor = 3;
constexpr float kStallSeconds = 30 * 60;

void Do(Playthrough& play, const std::string& line) { RunCommand(play, SplitWords(line)); }

bool InLevel() {
  const Ref<LevelManager> level = Object::FindWith<LevelManager>();
  // The level scene also holds the screens that choose a level, under ids of their own.
  const LevelInfoItem* row = level ? FindLevel(level->currLevelName) : nullptr;
  return Scenes::ActiveName() == kLevelScene && row && row->Id == level->currLevelId &&
         !SceneIsChanging();
}

bool InTowerLobby() {
  const Ref<LevelManager> level = Object::FindWith<LevelManager>();
  return Scenes::ActiveName() == kLevelScene && level && level->currLevelId == screen_id::kTower &&
         !SceneIsChanging();
}

bool MapIsOpen() {
  const std::vector<Ref<Object>> map = FindAll("MapWindow");
  return Scenes::ActiveName() == kHallScene && !map.empty() && map.front()->Active() &&
         !SceneIsChanging();
}

void AwaitSceneChange(Playthrough& play) {
  if (!play.RunUntil([] { return !SceneIsChanging(); }, 20)) {
    throw Failure("the next scene does not come");
  }
}

// Where the game is: its scene, level and the level's state.
std::string Whereabouts() {
  const Ref<LevelManager> level = Object::FindWith<LevelManager>();
  return fmt::format("{} {} {}", Scenes::ActiveName(), level ? level->currLevelName : "",
                     level ? ToString(level->CurrLVState()) : "");
}

// Clicks whichever of the buttons can be reached, answering what pops up, until the game has moved
// on. A room of the tower may load so fast that no change of scene is seen.
void ClickUntilLeaving(Playthrough& play, const Names& targets) {
  constexpr int kMostRounds = 2000;
  const std::string before = Whereabouts();
  const auto left = [&] { return SceneIsChanging() || Whereabouts() != before; };
  for (int round = 0; round < kMostRounds && !left(); ++round) {
    const bool clicked = std::ranges::any_of(
        targets, [&](const std::string& target) { return TryClick(play, target); });
    if (!clicked) AnswerPrompt(play);
    play.Frames(6);
  }
  if (!left()) throw Failure("none of " + Join(targets, ", ") + " leads on");
  AwaitSceneChange(play);
}

void NewGame(Playthrough& play) {
  Do(play, "keep-clicking Skip until CharaChoosePanel.active");
  Do(play, "click Sister");
  Do(play, "click NameField");
  Do(play, "type 小石");
  Do(play, "click CharaChoosePanel/Confirm");
  // A clip comes before the first level.
  for (int round = 0; round < 2000 && !InLevel(); ++round) {
    AnswerPrompt(play);
    play.Frames(6);
  }
}

const char* TabOf(const ShopInfoItem& good) {
  const ShopInfo& shop = *GameManager::Instance()->ShopInfo;
  const auto holds = [&](const std::vector<ShopInfoItem>& list) {
    return std::ranges::any_of(list, [&](const ShopInfoItem& row) { return &row == &good; });
  };
  if (holds(shop.ShopInfoList)) return "Ervolath";
  return holds(shop.VumbricoShopInfoList) ? "Vumbrico" : "Obrenik";
}

// Holds the buy button down until the good is the player's.
void Buy(Playthrough& play, const ShopInfoItem& good) {
  Do(play, fmt::format("click ShopWindow/{}", TabOf(good)));
  Do(play, fmt::format("click \"ShopWindow/{}\"", good.name));
  Do(play, "press ShopWindow/Buy");
  const bool bought = play.RunUntil([&] { return good.IsOwned(); }, 5);
  SetButton(play, MouseButton::Left, false);
  play.Frames(30);
  if (!bought) throw Failure("the shop does not sell " + good.name);
  // A card comes with a window of its own.
  (void)play.RunUntil([&] { return TryClick(play, "RewardWindow/Close"); }, 1);
}

// From the buttons of a fight, which pause it while the shop is open.
void GoShopping(Playthrough& play) {
  if (!NextPurchase()) return;
  Click(play, "HallBtns/Shop");
  while (const ShopInfoItem* good = NextPurchase()) Buy(play, *good);
  Do(play, "click ShopWindow/Close");
  play.Frames(10);
}

bool IsRoom(const LevelInfoItem& level) {
  return level.Id > screen_id::kTower && level.Id < screen_id::kOuterStar;
}

int RoomOf(const LevelInfoItem& room) { return (room.Id - screen_id::kTower - 1) % kRoomsOfAFloor; }
int FloorOf(const LevelInfoItem& room) {
  return (room.Id - screen_id::kTower - 1) / kRoomsOfAFloor + 1;
}

// The tower's star rewards pay its currency.
void ClaimTowerRewards(Playthrough& play) {
  Do(play, "click QuarvennePanel/Rewards");
  for (int claims = 0; claims < 40 && TryClick(play, "@领取奖励"); ++claims) {
    play.Frames(10);
    while (TryClick(play, "RewardPanel/Next")) play.Frames(10);
  }
  Do(play, "click RewardList/Close");
}

void EnterRoom(Playthrough& play, const LevelInfoItem& room) {
  if (!InTowerLobby()) {
    Do(play, "wait until MapWindow.active within 20");
    play.Frames(30);
    Click(play, "Endless1Button");
  }
  Do(play, "wait until QuarvennePanel.active within 10");
  // The tower explains itself at the first visit.
  for (int round = 0; round < 100; ++round) {
    play.Frames(6);
    if (!AnswerPrompt(play)) break;
  }
  ClaimTowerRewards(play);
  Click(play, fmt::format("QuarvennePanel/Floor{}", FloorOf(room)));
  Do(play, "click @开始挑战");
}

// From the map, by the way that a player would take to it.
void Enter(Playthrough& play, const LevelInfoItem& level) {
  if (IsRoom(level)) return EnterRoom(play, level);
  Do(play, "wait until MapWindow.active within 20");
  play.Frames(30);
  if (level.Id < screen_id::kTower) return Click(play, "MapWindow/Levels/" + level.Name);
  struct Screen {
    int id;
    const char* button;
    const char* panel;
  };
  constexpr Screen kScreens[] = {
      {screen_id::kChallenges, "CharaChallengeButton", "CharaChallengePanel"},
      {screen_id::kHamzukel, "HamzukelButton", "HamzukelPanel"},
      {screen_id::kMembrosi, "MembrosiButton", "MembrosiPanel"},
      {screen_id::kOuterStar, "TheOuterStarButton", "TheOuterStarPanel"}};
  const Screen& screen =
      *std::ranges::find_if(kScreens, [&](const Screen& s) { return level.Id > s.id; });
  Click(play, screen.button);
  Do(play, fmt::format("wait until {}.active within 10", screen.panel));
  play.Frames(30);
  Click(play, fmt::format("{}/{}", screen.panel, level.Id - screen.id));
}

// Through the victory, its dialogues and its rewards, until the game has gone on by itself to the
// next level or back to the map. In the tower the player chooses.
void LeaveVictory(Playthrough& play, const LevelInfoItem* next) {
  const LevelInfoItem& won = *LevelManager::Instance()->levelInfoItem;
  if (LevelManager::Instance()->InTower()) {
    const bool onward = next && IsRoom(*next) && FloorOf(*next) == FloorOf(won) &&
                        RoomOf(won) != kRoomsOfAFloor - 1;
    return ClickUntilLeaving(play, {onward ? "@下一间" : "@返回高塔"});
  }
  ClickUntilLeaving(play, {"VictoryPanel/Next", "RewardPanel/Next"});
}

}  // namespace

void PlayCampaign(Playthrough& play, int retries, CampaignReport& report) {
  play.EnsureStarted();
  NewGame(play);
  const std::vector<const LevelInfoItem*> levels = LevelsInOrder();
  for (auto level = levels.begin(); level != levels.end(); ++level) {
    const LevelInfoItem& row = **level;
    AwaitSceneChange(play);
    const auto opened = [&] {
      return InLevel() && LevelManager::Instance()->currLevelName == row.Name;
    };
    // A level takes its name a little after its scene stands, and the way back to the map may
    // pass through a clip.
    const auto settled = [&] { return opened() || InTowerLobby() || MapIsOpen(); };
    for (int round = 0; round < 600 && !settled(); ++round) {
      AnswerPrompt(play);
      play.Frames(6);
      AwaitSceneChange(play);
    }
    if (!opened()) {
      if (InLevel()) {
        throw Failure(fmt::format("the game went on to {}, not {}",
                                  LevelManager::Instance()->currLevelName, row.Name));
      }
      Enter(play, row);
      AwaitSceneChange(play);
    }
    float seconds = 0;
    int tries = 0;
    bool won = false, restarted = false;
    while (!won && tries <= retries) {
      if (tries > 0 && !std::exchange(restarted, false)) ClickUntilLeaving(play, {"@重新挑战"});
      ++tries;
      try {
        const Outcome outcome = PlayLevel(play, {.attempt = tries - 1, .shop = GoShopping});
        seconds += outcome.seconds;
        won = outcome.won;
      } catch (const Stalled& stall) {
        // A player would give up and start again, from the pause menu.
        fmt::print("{}\n", stall.what());
        seconds += kStallSeconds;
        Click(play, "PauseButton");
        Do(play, "click @重新开始");
        AwaitSceneChange(play);
        restarted = true;
      }
    }
    fmt::print("= {}: {}, {} {}, {:.0f} s\n", row.Name, won ? "Victory" : "Defeat", tries,
               tries == 1 ? "try" : "tries", seconds);
    report.gameSeconds += seconds;
    if (!won) return;
    ++report.levels;
    report.firstTries += tries == 1;
    LeaveVictory(play, level + 1 == levels.end() ? nullptr : *(level + 1));
  }
  report.won = true;
}

}  // namespace tupsanor::bot
