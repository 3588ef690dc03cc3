#include "playtest/battle_commands.h"

#include "battle/grid.h"
#include "battle/level_manager.h"
#include "platform/render/camera.h"
#include "playtest/hands.h"
#include "playtest/playthrough.h"
#include "playtest/sandbox.h"
#include "playtest/script.h"
#include "services/bag_manager.h"
#include "services/game_manager.h"

namespace tupsanor {
namespace {

constexpr float kLongestLevelSeconds = 3600;

sandbox::Step FrameOf(Playthrough& play) {
  return [&play] { play.Frames(); };
}

void AwaitSave(Playthrough& play) {
  const auto loaded = [] { return Bag().hasLoad && GameManager::Instance()->TablesLoaded(); };
  if (!play.RunUntil(loaded, 1)) throw Failure("no save has been loaded");
}

// The level's name, then any of the allowed options.
void Open(Playthrough& play, const Names& words, const Names& allowed) {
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
  sandbox::HoldWaves(FrameOf(play));
}

void SpawnAkuma(Playthrough&, const Names& words) {
  sandbox::SpawnAkuma(words[0], IntWord(words[1]), FloatWord(words[2]));
}

void PlaceChar(Playthrough&, const Names& words) {
  sandbox::PlaceChar(words[0], IntWord(words[1]), IntWord(words[2]));
}

void ClickCell(Playthrough& play, const Names& words) {
  const Vec2 centre = sandbox::Cell(IntWord(words[0]), IntWord(words[1]))->position;
  ClickAt(play, View::Current().WorldToScreen(centre));
}

void Grant(Playthrough& play, const Names& words) {
  AwaitSave(play);
  for (const std::string& name : words) sandbox::Grant(name);
}

const CommandSet kCommands{
    {"level", "NAME [challenge] [story]", 1, 3, Level},
    {"hurry", "[STATE]", 0, 1, Hurry},
    {"sandbox", "[LEVEL [challenge]]", 0, 2, Sandbox},
    {"spawn", "MONSTER ROW COLUMN", 3, 3, SpawnAkuma},
    {"place", "CHARACTER ROW COLUMN", 3, 3, PlaceChar},
    {"cell", "ROW COLUMN", 2, 2, ClickCell},
    {"grant", "NAME…", 1, kIntMax, Grant},
};

const ValueSet kValues{{"state", [] { return ToString(LevelManager::Instance()->CurrLVState()); }}};

}  // namespace

void PlayLevel(Playthrough& play, const std::string& name) {
  play.EnsureStarted();
  Level(play, {name});
  Hurry(play, {});
  const auto over = [] {
    sandbox::AnswerPanels();
    return !LevelResult().empty();
  };
  if (!play.RunUntil(over, kLongestLevelSeconds)) throw Failure("the level does not end");
}

std::string LevelResult() {
  const Ref<LevelManager> level = Object::FindWith<LevelManager>();
  const LevelState state = level ? level->CurrLVState() : LevelState::Out;
  return state == LevelState::Victory || state == LevelState::Defeat ? ToString(state) : "";
}

}  // namespace tupsanor
