/*
 * Puts the game through two kinds of long trial. One makes weighted random moves, aimed at
 * controls and grid cells gathered anew from the live stage, and after each move checks the log,
 * whether anything can be reached and whether a fight hangs in a pause; it plays a fresh data
 * folder, then a finished one, and reads the saves back after each engine stop that ends a half.
 * The other walks the level table in order, places cards, lets the fight run, returns to the hall
 * and prints counts that show growth from line to line.
 */
#include "playtest/monkey.h"

#include <deque>
#include <fstream>
#include <random>

#include <malloc.h>

#include "battle/grid.h"
#include "battle/level_manager.h"
#include "battle/player_manager.h"
#include "hud/ui_manager.h"
#include "menus/level_entry.h"
#include "platform/core/stage.h"
#include "platform/render/camera.h"
#include "platform/system/engine.h"
#include "platform/system/files.h"
#include "platform/system/screen.h"
#include "platform/ui/pointer.h"
#include "platform/ui/rect.h"
#include "playtest/bot/career.h"
#include "playtest/hands.h"
#include "playtest/playthrough.h"
#include "playtest/probe.h"
#include "playtest/sandbox.h"
#include "playtest/script.h"
#include "services/bag_manager.h"
#include "services/game_manager.h"
#include "services/saves/save_system.h"
#include "services/windows/ui_module.h"
#include "story/dialogue_ui.h"

namespace tupsanor {
namespace {

// Turns frames into game time here; it has to agree with the 60 that Playthrough::RunUntil reckons
// with.
constexpr int kFramesPerSecond = 60;
// Long enough for the longest clip or loading screen, which has nothing to click.
constexpr float kMostSecondsOutOfReach = 120;
// A panel that pauses the fight may take a moment to come in or go out.
constexpr float kMostSecondsPausedBare = 10;

// The keys that the game answers, and a few that it should shrug off.
const Names kKeys{"Space",     "Escape",    "Left",      "Right",     "Tab",     "Q",
                  "W",         "A",         "S",         "D",         "K 0.5",   "Enter",
                  "Backspace", "Delete",    "Home",      "End",       "Up",      "Down",
                  "1",         "2",         "3",         "4",         "5",       "9",
                  "Control+V", "Control+A", "Control+C", "Control+X", "LeftAlt", "Shift+Tab",
                  "F11",       "Escape",    "Space",     "Right",     "Left",    "Enter"};

// Names a player might give, and what a careless or curious one might type.
const Names kTexts{"小石",
                   "Quenmar",
                   "0",
                   "1-1",
                   "  ",
                   "a name that goes on and on, far past the width of any field on the screen",
                   "<color=#ff0000>红</color>",
                   "[TUTORIAL:1]",
                   "{0}%s%d",
                   "第二行\n",
                   "🙂🙂",
                   "\\"};

// The panels that may hold a fight still; any of them open is a way out of the pause.
const Names kPausingPanels{"设置面板", "选择Buff面板", "Buff列表面板", "Welkoram面板",
                           "失败面板", "胜利面板",     "教程面板",     "对话面板"};

// One handler is enough to make an object worth trying. Whether a press would really reach it is
// left to Pointer::AimAt in AnyControl.
bool TakesPointer(const Object& object) {
  return object.Peek<ClickHandler>() || object.Peek<PressHandler>() || object.Peek<DragHandler>();
}

// Returning before the children are visited drops the whole subtree of an inactive or doomed
// object, so a control under a hidden panel is never listed though it may be active itself.
void GatherControls(const Object& object, std::vector<const Object*>& found) {
  if (object.Doomed() || !object.ActiveSelf()) return;
  if (Rect::Of(object) && TakesPointer(object)) found.push_back(&object);
  for (const Object* child : object.RawChildren()) GatherControls(*child, found);
}

// The pointers are raw and hold only while the stage stays as it is. Move() gathers them anew and
// is done with them before it sends its first input.
std::vector<const Object*> Controls() {
  std::vector<const Object*> controls;
  for (const Object* root : Stage::Roots()) GatherControls(*root, controls);
  return controls;
}

// Empty without a grid or outside deployment, and then Move() falls through to other moves. The
// pixels depend on the current camera, so they are not kept from one move to the next.
std::vector<Vec2> CellPixels() {
  const Ref<网格管理器> grid = 网格管理器::Instance();
  if (!grid || !LevelManager::Deploying()) return {};
  std::vector<Vec2> pixels;
  for (const Ref<网格>& cell : grid->GridList) {
    if (cell) pixels.push_back(View::Current().WorldToScreen(cell->position));
  }
  return pixels;
}

// The scene is tested first, so the level manager is asked only inside the level scene.
bool InFight() {
  return Scenes::ActiveName() == kLevelScene &&
         LevelManager::Instance()->CurrLVState() != LevelState::Out;
}

bool PausingPanelOpen() {
  if (!UIModule::Ins().VisibleWindows().empty()) return true;
  for (const Ref<Object>& cues : FindAll("DialogueUI")) {
    const Ref<Rect> subtitles = cues->Get<DialogueUI>()->subtitlesGroup;
    if (subtitles && subtitles->object()->Active()) return true;
  }
  return std::ranges::any_of(kPausingPanels, [](const std::string& panel) {
    const std::vector<Ref<Object>> found = FindAll(panel);
    return !found.empty() && found.front()->Active();
  });
}

// Waits up to 5 s of game time, or 300 frames. The callers read the level table and change the
// bag, so both have to be loaded first.
void AwaitSave(Playthrough& play) {
  const auto loaded = [] { return Bag().hasLoad && GameManager::Instance()->TablesLoaded(); };
  if (!play.RunUntil(loaded, 5)) throw Failure("no save has been loaded");
}

// Every save and backup in the data folder must load again.
void CheckSaves(const std::filesystem::path& folder) {
  SetDataFolder(folder);
  for (int slot = 0; slot < SaveSystem::kSlots; ++slot) {
    for (const auto& file :
         {SaveSystem::GetSaveFilePath(slot), SaveSystem::GetBackupFilePath(slot)}) {
      // A slot that was never used has no file, and that is no failure.
      if (!std::filesystem::exists(file)) continue;
      try {
        // The parsed save is thrown away; what counts is that reading it does not throw.
        SaveData::FromJson(ReadTextFile(file));
      } catch (const std::exception& error) {
        throw Failure(
            fmt::format("the save {} cannot be read: {}", file.filename().string(), error.what()));
      }
    }
  }
}

// A player who has cleared every level, with every dialogue seen and every good bought.
void WriteFinishedSave(Playthrough& play) {
  RunCommand(play, {"save"});
  play.EnsureStarted();
  AwaitSave(play);
  const std::vector<const LevelInfoItem*> levels = bot::LevelsInOrder();
  bot::Outfit(levels.back()->Name);
  for (const LevelInfoItem* level : levels) {
    // Challenge levels are entered under their name with a star: a level "3-2" goes in as "3-2*"
    // if its id lies above kChallenges.
    Bag().AddLevel(level->Name + (level->Id > screen_id::kChallenges ? "*" : ""));
  }
  sandbox::SkipStory();
  // Has to come before Stop(), since the monkey then starts a new engine from the files in this
  // folder.
  Bag().SaveByJson();
  play.Stop();
}

// One object plays both halves, and its random numbers run on from the first into the second. The
// moves from the finished save thus depend on how many numbers the fresh half drew, not on the
// seed alone.
class Monkey {
 public:
  Monkey(Playthrough& play, std::uint64_t seed) : play_(play), random_(seed), seed_(seed) {}

  void Run(float seconds, std::string_view save) {
    play_.EnsureStarted();
    const std::int64_t began = play_.FrameCount();
    // The frame count runs on through restarts, so the end stays fixed: 30 s are 1800 frames,
    // whether the game quits on the way or not. The last move may run past it.
    const std::int64_t end = began + RoundToInt(seconds * kFramesPerSecond);
    lastReached_ = Now();
    pausedBareSince_.reset();
    int moves = 0, restarts = 0;
    while (play_.FrameCount() < end) {
      try {
        Move();
        ++moves;
        Watch();
      } catch (const Failure&) {
        // Playthrough::Frames throws the same Failure when the game has quit as Watch() does for a
        // real fault; only the quit flag tells them apart.
        if (!Engine::QuitAsked()) {
          fmt::print("monkey: the last moves from a {} save, seed {}:\n", save, seed_);
          for (const std::string& move : history_) fmt::print("  {}\n", move);
          throw;
        }
        // The player has quit, and starts the game again.
        play_.Stop();
        play_.EnsureStarted();
        lastReached_ = Now();
        ++restarts;
      }
    }
    fmt::print("monkey: {} s from a {} save, {} moves, {} restarts, last in {}\n",
               (play_.FrameCount() - began) / kFramesPerSecond, save, moves, restarts,
               Scenes::ActiveName());
    // The saves are checked after the stop, when no engine writes to them any more.
    play_.Stop();
    CheckSaves(play_.options.engine.dataDir);
  }

 private:
  // Game time, not the clock's, so a slow machine does not bring the limits in Watch() any nearer.
  float Now() const { return float(play_.FrameCount()) / kFramesPerSecond; }

  int Roll(int least, int most) { return std::uniform_int_distribution(least, most)(random_); }
  // The list must not be empty, or Roll would get the range 0 to -1. The callers test the lists of
  // controls and cells beforehand.
  template <class T>
  const T& Pick(const std::vector<T>& items) {
    return items[Roll(0, Count(items) - 1)];
  }
  Vec2 AnyPixel() {
    const Vec2 size = Screen::Size();
    return {float(Roll(0, int(size.x) - 1)), float(Roll(0, int(size.y) - 1))};
  }
  // A pixel at which a press reaches some control. Each aim sorts the whole screen, so only a few
  // are tried; over the many moves of a stretch of time, any way out is found.
  std::optional<Vec2> AnyControl() {
    constexpr int kTries = 8;
    if (controls_.empty()) return std::nullopt;
    // The same control may be drawn more than once, so no result means that these tries missed,
    // not that nothing can be reached.
    for (int i = 0; i < kTries; ++i) {
      if (const auto pixel = Pointer::AimAt(*Pick(controls_)).screen) return pixel;
    }
    return std::nullopt;
  }
  // Mostly a control, or a cell during a fight, and now and then anywhere.
  Vec2 AnyPlace() {
    const int roll = Roll(0, 9);
    // A new draw may miss although reachable_ was found, so that pixel stands in. With nothing
    // reachable, a low roll goes on to the cells, and without cells to any pixel.
    if (roll < 5 && reachable_) return AnyControl().value_or(*reachable_);
    if (roll < 8 && !cells_.empty()) return Pick(cells_);
    return AnyPixel();
  }

  void Move() {
    controls_ = Controls();
    reachable_ = AnyControl();
    cells_ = CellPixels();
    // A branch whose condition fails hands its share to a later one. A roll of 20 types if a box
    // has the focus and otherwise clicks a control; with no control in reach it clicks a cell, and
    // with no cells either, any pixel.
    const int roll = Roll(0, 99);
    if (Input::TypingBox() && roll < 30) {
      Do({"type", Pick(kTexts)});
      if (Roll(0, 2) == 0) Do({"key", "Enter"});
    } else if (roll < 50 && reachable_) {
      Click(*reachable_);
    } else if (roll < 62 && !cells_.empty()) {
      Click(Pick(cells_));
    } else if (roll < 68) {
      Click(AnyPixel());
    } else if (roll < 71) {
      Click(AnyPlace(), MouseButton::Right);
    } else if (roll < 80) {
      const Vec2 from = AnyPlace(), to = AnyPlace();
      Remember(fmt::format("drag {} to {}", Describe(from), Describe(to)));
      DragBetween(play_, from, to);
    } else if (roll < 90) {
      // Split into words because a key may carry an argument: "K 0.5" becomes key, K and 0.5. The
      // texts above are passed whole, since their spaces are part of what is typed.
      Do(SplitWords("key " + Pick(kKeys)));
    } else if (roll < 93) {
      Do({"wheel", std::to_string(Roll(-3, 3))});
    } else {
      const int frames = Roll(30, 300);
      Remember(fmt::format("wait {} frames", frames));
      play_.Frames(frames);  // lets a fight go on
    }
    play_.Frames(Roll(0, 12));
  }

  static std::string Describe(Vec2 pixel) {
    const Ref<Object> hit = Pointer::HitAt(pixel);
    // Screen pixels count up from the bottom, but `px:` in a script counts down from the top, so y
    // is turned over: 700 on a screen 720 high is written as 20.
    return fmt::format("px:{},{} ({})", RoundToInt(pixel.x), RoundToInt(Screen::Size().y - pixel.y),
                       hit ? hit->Path() : "the field");
  }
  // Called before the move is made, so that a move that throws is already in the history, and so
  // that Describe names what lay under the pointer before the input changed it.
  void Remember(std::string move) {
    constexpr int kRemembered = 16;
    history_.push_back(fmt::format("{:.1f} s, {}: {}", Now(), Scenes::ActiveName(), move));
    if (Count(history_) > kRemembered) history_.pop_front();
  }
  void Click(Vec2 pixel, MouseButton button = MouseButton::Left) {
    Remember(fmt::format("{} {}", button == MouseButton::Left ? "click" : "right-click",
                         Describe(pixel)));
    ClickAt(play_, pixel, button);
  }
  void Do(const Names& command) {
    Remember(Join(command, " "));
    RunCommand(play_, command);
  }

  // Fails on what a player could not get out of, and on the first logged error.
  void Watch() {
    if (const Names errors = play_.Errors(); !errors.empty()) {
      throw Failure(
          fmt::format("in {}, an error was logged: {}", Scenes::ActiveName(), errors.front()));
    }
    // These were found at the start of the move just made, so the time out of reach is measured
    // from move to move.
    if (reachable_ || !cells_.empty()) lastReached_ = Now();
    if (Now() - lastReached_ > kMostSecondsOutOfReach) {
      throw Failure(fmt::format("in {}, nothing could be clicked for {} s", Scenes::ActiveName(),
                                kMostSecondsOutOfReach));
    }
    const bool pausedBare =
        InFight() && PlayerManager::Instance()->LockTime() > 0 && !PausingPanelOpen();
    // A single check that finds the fight running or a panel open starts the wait afresh. If the
    // bare pause is first seen at 50 s, the run fails at the first check after 60 s.
    if (!pausedBare) return pausedBareSince_.reset();
    if (!pausedBareSince_) pausedBareSince_ = Now();
    if (Now() - *pausedBareSince_ > kMostSecondsPausedBare) {
      throw Failure(fmt::format("the fight stays paused (LockTime {}) in {} with no panel open",
                                PlayerManager::Instance()->LockTime(),
                                ToString(LevelManager::Instance()->CurrLVState())));
    }
  }

  Playthrough& play_;
  std::mt19937_64 random_;
  std::uint64_t seed_;
  std::deque<std::string> history_;
  std::vector<const Object*> controls_;
  std::optional<Vec2> reachable_;
  std::vector<Vec2> cells_;
  float lastReached_ = 0;
  std::optional<float> pausedBareSince_;
};

// Linux gives the line as "VmRSS:", blanks, a number and "kB". Cutting off six characters leaves
// the number for stoul, which skips the blanks and stops at the unit. Without such a line the
// answer is 0.
std::size_t ResidentKiB() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmRSS:")) return std::stoul(line.substr(6));
  }
  return 0;
}

// Large blocks have mappings of their own, and count as much as the rest.
double HeapMiB() {
  const struct mallinfo2 info = mallinfo2();
  return static_cast<double>(info.uordblks + info.hblkhd) / (1 << 20);
}

// Adds to the counters, which the caller sets to 0. Unlike GatherControls it goes into inactive
// and doomed objects too, so hidden leftovers are counted.
void CountTree(const Object& object, int& objects, int& behaviours) {
  ++objects;
  behaviours += Count(object.Behaviours());
  for (const Object* child : object.RawChildren()) CountTree(*child, objects, behaviours);
}

// Only prints: growth does not fail the run. The texture count stays 0 unless a window is open, as
// it is with --draw.
void PrintCounts(Playthrough& play, int entries) {
  int objects = 0, behaviours = 0;
  for (const Object* root : Stage::Roots()) CountTree(*root, objects, behaviours);
  fmt::print(
      R"({{"entries": {}, "objects": {}, "behaviours": {}, "tracked": {}, "textures": {}, "heapMiB": {:.1f}, "residentMiB": {:.1f}}})"
      "\n",
      entries, objects, behaviours, Tracked::LiveCount(), play.TextureCount(), HeapMiB(),
      ResidentKiB() / 1024.0);
}

}  // namespace

void RunMonkey(Playthrough& play, float seconds, std::uint64_t seed) {
  const std::filesystem::path folder = play.options.engine.dataDir;
  Monkey monkey(play, seed);
  // An engine takes its data folder from the options when it is created, so the folder may be
  // changed only while none runs. Run() ends with a stop, which lets the second change take
  // effect.
  play.options.engine.dataDir = folder / "fresh";
  std::filesystem::create_directories(play.options.engine.dataDir);
  monkey.Run(seconds / 2, "fresh");

  play.options.engine.dataDir = folder / "finished";
  std::filesystem::create_directories(play.options.engine.dataDir);
  WriteFinishedSave(play);
  monkey.Run(seconds / 2, "finished");
}

void RunSoak(Playthrough& play, int entries, int every) {
  constexpr int kFightFrames = 6 * kFramesPerSecond;
  constexpr int kPlaced = 4;
  // The sandbox calls wait for the game by calling this, one frame at a time.
  const sandbox::Step step = [&play] { play.Frames(); };
  play.EnsureStarted();
  AwaitSave(play);
  const std::vector<const LevelInfoItem*> levels = bot::LevelsInOrder();
  if (levels.empty()) throw Failure("the level table holds no level to enter");
  bot::Outfit(levels.back()->Name);
  sandbox::SkipStory();
  std::vector<const CharInfoItem*> characters;
  for (const CharInfoItem& row : CharRows()) {
    if (row.Id >= 0) characters.push_back(&row);
  }
  if (characters.empty()) throw Failure("the character table holds no card to place");
  for (int entry = 0; entry < entries; ++entry) {
    // Starts over after the last level: with 20 levels, entry 20 is the first one again.
    const LevelInfoItem& level = *levels[entry % levels.size()];
    sandbox::OpenLevel(level.Name, level.Id > screen_id::kChallenges, step);
    sandbox::HurryTo(LevelState::Fight, step);
    for (int i = 0; i < kPlaced; ++i) {
      const std::vector<Ref<网格>>& cells = 网格管理器::Instance()->GridList;
      // Spreads the cards without random numbers, so each run places them alike. With 45 cells,
      // entry 0 tries cells 0, 13, 26 and 39, and entry 1 tries 7, 20, 33 and 1. A cell that is
      // taken or cannot be used is passed over, so fewer than four cards may stand.
      const Ref<网格> cell = cells.at((entry * 7 + i * 13) % cells.size());
      const CharInfoItem& character = *characters[(entry * kPlaced + i) % characters.size()];
      if (cell && cell->canPlace && cell->currCharacter.empty()) {
        sandbox::PlaceChar(character.Name, cell->Row(), cell->Column());
      }
    }
    play.Frames(kFightFrames);
    // As the pause menu's button leaves, for the map.
    UIManager::Instance()->ReturnToMapButton();
    // The hall's name alone is not enough: the scene change must be over too before the next level
    // is opened.
    const auto home = [] { return Scenes::ActiveName() == kHallScene && !SceneIsChanging(); };
    if (!play.RunUntil(home, 30)) throw Failure("the level never went back to the map");
    play.Frames(kFramesPerSecond / 2);
    // Counted from 1, so with `every` at 10 the lines come after entries 10, 20 and so on, and a
    // run of 5 entries prints none.
    if ((entry + 1) % every == 0) PrintCounts(play, entry + 1);
  }
}

}  // namespace tupsanor
