// The record of a finished game, to and from JSON. A grant saves, so this happens in mid-play.
#include <benchmark/benchmark.h>

#include "platform/platform.h"
#include "services/saves/save_data.h"

namespace tupsanor {
namespace {

// Appends the index to the stem, so that the names are distinct and each stays a key of its own in
// the maps of the save: a stem of "a" and a count of 3 give a-0, a-1 and a-2.
Names Numbered(std::string_view stem, int count) {
  Names names;
  for (int i = 0; i < count; ++i) names.push_back(fmt::format("{}-{}", stem, i));
  return names;
}

SaveData LateGameSave() {
  SaveData data{.currCharacter = Numbered("角色的名字", 45),
                .currAkuma = Numbered("Tobrunk魔物", 58),
                .currTutorial = Numbered("教程", 40),
                .currLevel = Numbered("Membrosi", 2 * 102),
                .currGoods = Numbered("初级便携营养袋", 35),
                .currWeapon = Numbered("武器", 8),
                .currArtifact = Numbered("饰品", 8),
                .abyssBuffs = Numbered("深渊的祝福", 20)};
  for (const std::string& name : data.currCharacter) data.lastArtifact[name] = "流放者";
  // These are the first 102 of the 204 level names in currLevel, so half of the levels have a best
  // time.
  for (const std::string& level : Numbered("Membrosi", 102)) data.bestTime[level] = 312.456f;
  for (const std::string& room : Numbered("Quarvenne", 33)) {
    data.bestScore[room] = 12345;
    data.AbyssStar[room] = 3;
    // The count is taken before the row is added, so the 33 rooms give 0, 3, 6 and so on up to 96.
    data.AbyssReward.push_back(Count(data.AbyssReward) * 3);
  }
  return data;
}

void SerialiseSave(benchmark::State& state) {
  const SaveData data = LateGameSave();
  for ([[maybe_unused]] auto _ : state) benchmark::DoNotOptimize(data.ToJson());
}
BENCHMARK(SerialiseSave)->Unit(benchmark::kMicrosecond);

void ParseSave(benchmark::State& state) {
  // The text is made once, before the loop, so that only the parsing is timed.
  const std::string text = LateGameSave().ToJson();
  for ([[maybe_unused]] auto _ : state) benchmark::DoNotOptimize(SaveData::FromJson(text));
}
BENCHMARK(ParseSave)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tupsanor
