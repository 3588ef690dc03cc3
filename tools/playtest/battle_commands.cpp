/*
 * Carries out the script commands that deal with levels, and plays a whole level for callers in
 * C++. A command's words go to its handler through kCommands, and the handler turns them into
 * calls on the sandbox or the bot. PlayLevel uses the same handlers in a fixed order: the save
 * must be loaded before the outfit is given, and the outfit before the level opens. Where a
 * sandbox call has to wait for the game, it gets a step that runs frames.
 */
#include "playtest/battle_commands.h"

#include "battle/grid.h"
#include "battle/level_manager.h"
#include "battle/player_manager.h"
#include "menus/level_entry.h"
#include "platform/render/camera.h"
#include "playtest/bot/bot.h"
#include "playtest/bot/career.h"
#include "playtest/hands.h"
#include "playtest/playthrough.h"
#include "playtest/sandbox.h"
#include "playtest/script.h"
#include "services/bag_manager.h"
#include "services/game_manager.h"

namespace tupsanor {
namespace {

// The step keeps a reference to play, so it must not outlive it.
sandbox::Step FrameOf(Playthrough& play) {
  return [&play] { play.Frames(); };
}

void AwaitSave(Playthrough& play) {
  const auto loaded = [] { return Bag().hasLoad && GameManager::Instance()->TablesLoaded(); };
  if (!play.RunUntil(loaded, 1)) throw Failure("no save has been loaded");
}

// The level's name, then any of the allowed options.
void Open(Playthrough& play, const Names& words, const Names& allowed) {
  // Starts at 1 because words[0] is the level's name. Options are checked before the wait, so a
  // misspelt one fails without touching the game.
  for (int i = 1; i < Count(words); ++i) {
    if (!Contains(allowed, words[i])) throw Failure("the options are " + Join(allowed, ", "));
  }
  AwaitSave(play);
  if (!Contains(words, "story")) sandbox::SkipStory();
  sandbox::OpenLevel(words[0], Contains(words, "challenge"), FrameOf(play));
}

void Level(Playthrough& play, const Names& words) { Open(play, words, {"challenge", "story"}); }

void Hurry(Playthrough& play, const Names& words) {
  const std::string state = words.empty() ? "Fight" : words[0];
  sandbox::HurryTo(ReadValue<LevelState>(Data::Scalar(state)), FrameOf(play));
}

void Sandbox(Playthrough& play, const Names& words) {
  Open(play, words.empty() ? Names{"1-4"} : words, {"challenge"});
  sandbox::HurryTo(LevelState::Fight, FrameOf(play));
  // The waves are held only once the fight has been reached.
  sandbox::HoldWaves(FrameOf(play));
}

void SpawnAkuma(Playthrough&, const Names& words) {
  sandbox::SpawnAkuma(words[0], IntWord(words[1]), FloatWord(words[2]));
}

void PlaceChar(Playthrough&, const Names& words) {
  sandbox::PlaceChar(words[0], IntWord(words[1]), IntWord(words[2]));
}

void ClickCell(Playthrough& play, const Names& words) {
  // Goes from the cell to a point on the screen by the current view and clicks there, so the click
  // passes through the game's own input.
  const Vec2 centre = sandbox::Cell(IntWord(words[0]), IntWord(words[1]))->position;
  ClickAt(play, View::Current().WorldToScreen(centre));
}

void Grant(Playthrough& play, const Names& words) {
  AwaitSave(play);
  for (const std::string& name : words) sandbox::Grant(name);
}

void Outfit(Playthrough& play, const Names& words) {
  AwaitSave(play);
  bot::Outfit(words[0]);
}

void Bot(Playthrough& play, const Names& words) {
  if (!words.empty() && words[0] != "idle") throw Failure("the only option is idle");
  bot::PlayLevel(play, {.idle = !words.empty()});
}

// Each entry has the name, the usage, the least and the most words, and the handler. Handlers
// index words without checking, so the least count must cover each index they read
// unconditionally: SpawnAkuma reads words[2] and needs 3.
const CommandSet kCommands{
    {"level", "NAME [challenge] [story]", 1, 3, Level},
    {"hurry", "[STATE]", 0, 1, Hurry},
    {"sandbox", "[LEVEL [challenge]]", 0, 2, Sandbox},
    {"spawn", "MONSTER ROW COLUMN", 3, 3, SpawnAkuma},
    {"place", "CHARACTER ROW COLUMN", 3, 3, PlaceChar},
    {"cell", "ROW COLUMN", 2, 2, ClickCell},
    {"grant", "NAME…", 1, kIntMax, Grant},
    {"outfit", "LEVEL", 1, 1, Outfit},
    {"bot", "[idle]", 0, 1, Bot},
};

const ValueSet kValues{{"state", [] { return ToString(LevelManager::Instance()->CurrLVState()); }}};

// What a player owns on coming to the level: the hard map opens only once 1-20 is cleared, so the
// hard variant of an earlier story level finds the player with at least that much.
std::string OutfitFor(const LevelRun& run) {
  constexpr int kAfterHardMapOpens = 20;
  const LevelInfoItem* level = FindLevel(run.name);
  // A challenge on the level with Id 7 gives the name of the level with Id 20, while Id 25, or a
  // run without the challenge, keeps its own name. An unknown name is returned as it came.
  if (!level || !run.challenge || level->Id >= kAfterHardMapOpens) return run.name;
  const LevelInfoItem* after = FindLevel(kAfterHardMapOpens);
  return after ? after->Name : run.name;
}

}  // namespace

void PlayLevel(Playthrough& play, const LevelRun& run) {
  play.EnsureStarted();
  AwaitSave(play);
  Outfit(play, {OutfitFor(run)});
  PlayerManager::Instance()->difficulty = run.difficulty;
  // The screen of the challenges always turns the hard variant on.
  const bool hard = run.challenge || FindLevel(run.name)->Id > screen_id::kChallenges;
  Level(play, hard ? Names{run.name, "challenge"} : Names{run.name});
  bot::PlayLevel(play, {.idle = run.idle, .glanceFrames = run.glanceFrames});
}

// Can be asked at any time: with no LevelManager in the scene the state counts as Out, which gives
// an empty text like any state but the two endings.
std::string LevelResult() {
  const Ref<LevelManager> level = Object::FindWith<LevelManager>();
  const LevelState state = level ? level->CurrLVState() : LevelState::Out;
  return state == LevelState::Victory || state == LevelState::Defeat ? ToString(state) : "";
}

}  // namespace tupsanor
