// The cost of a fight in the real level scene: an ordinary one, a crowd, how a frame grows with the
// number of monsters, the first appearance of each monster and sound, a paused fight, and drawn at
// 1280x720: the heaviest level of each kind from its start to its end, and the first placement of
// every card and first appearance of every monster kind.
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <thread>

#include <SDL.h>
#include <benchmark/benchmark.h>

#include "battle/grid.h"
#include "battle/level_manager.h"
#if __has_include("battle/level_pictures.h")
#include "battle/level_pictures.h"
#endif
#include "bench/allocations.h"
#include "characters/character.h"
#include "characters/character_registry.h"
#include "hitboxes/effect.h"
#include "hitboxes/projectile.h"
#include "hud/damage_number.h"
#include "hud/health_bar.h"
#include "monsters/monster.h"
#include "monsters/monster_registry.h"
#include "platform/audio/audio_clip.h"
#include "platform/platform.h"
#include "platform/render/painter.h"
#include "platform/render/textures.h"
#include "platform/system/engine.h"
#include "platform/system/files.h"
#include "platform/system/loop.h"
#include "platform/system/window.h"
#include "playtest/sandbox.h"
#include "services/game_conf.h"
#include "services/game_manager.h"
#include "services/saves/save_system.h"
#include "services/tables.h"

namespace tupsanor {
namespace {

constexpr float kUndying = 1e7f;
constexpr int kRows = 网格管理器::kRows;

struct ScratchFolder {
  ScratchFolder() { path = mkdtemp(path.data()); }
  ~ScratchFolder() { std::filesystem::remove_all(path); }

  std::string path = std::filesystem::temp_directory_path() / "tupsanor-bench-XXXXXX";
};

using Clock = std::chrono::steady_clock;
using Step = std::function<void()>;

// Reading a pixel back waits until the frame is really drawn.
void ReadOnePixel(Window& window) {
  const SDL_Rect corner{0, 0, 1, 1};
  Uint32 pixel = 0;
  SDL_RenderReadPixels(window.Renderer(), &corner, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
}
using Micros = std::chrono::duration<double, std::micro>;

// What the calling thread has run. A frame on a crowded machine may also wait for a core, which the
// wall clock counts and this does not.
Micros ThreadTime() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return Micros(double(now.tv_sec) * 1e6 + double(now.tv_nsec) / 1e3);
}

// A booted game in the Fight state of a level, whose stone never falls. A drawn one has a window
// of the screen's size, and each frame waits until it is really drawn.
class Fight {
 public:
  Fight(const std::string& level, bool waves, bool drawn = false)
      : engine_({.contentDir = DefaultContentFolder(), .dataDir = saves_.path}) {
    if (drawn) window_.emplace("bench", Window::Kind::Offscreen);
    const auto step = [this] {
      engine_.Frame();
      Show();
    };
    SaveSystem::SaveByJson(0, {.playerName = "小石", .isTheLast = true});
    Scenes::Load(kHallScene);
    for (int i = 0; i < 3; ++i) step();
    sandbox::SkipStory();
    sandbox::OpenLevel(level, false, step);
    sandbox::HurryTo(LevelState::Fight, step);
    if (!waves) sandbox::HoldWaves(step);
  }

  void Frame() {
    const Ref<LevelManager> level = LevelManager::Instance();
    if (level->Completeness() < kStone) level->SetCompleteness(kStone);
    engine_.Frame();
    Show();
  }

  Engine& GetEngine() { return engine_; }
  // Transfers of pixels to the graphics device so far; 0 undrawn.
  int Uploads() { return window_ ? window_->GetPainter().GetTextures().Uploads() : 0; }
  int TextureCount() { return window_ ? window_->GetPainter().GetTextures().TextureCount() : 0; }

 private:
  static constexpr int kStone = 100;

  void Show() {
    if (!window_) return;
    window_->Present();
    ReadOnePixel(*window_);
  }

  ScratchFolder saves_;
  Engine engine_;
  std::optional<Window> window_;
};

// A fight that is kept at a fixed size: whoever is lost is replaced.
class Crowd {
 public:
  Crowd(int characters, int monsters, int shots) : monsters_(monsters), shots_(shots) {
    for (const AkumaInfoItem& row : AkumaRows()) {
      if (row.Weight < 魔物基类::kBossWeight && Conf().Akuma.at(row.Id)) kinds_.push_back(row.Name);
    }
    for (int i = 0; i < characters; ++i) sandbox::PlaceChar("Quenmar", i % kRows, i / kRows);
    MakeCharactersUndying();
  }

  static void MakeCharactersUndying() {
    for (const Ref<角色基类>& character : 角色管理器::Instance()->characters) {
      character->actMaxHp = kUndying;
      character->SetHp(kUndying);
    }
  }

  void Frame() {
    while (Count(魔物管理器::Instance()->akumas) < monsters_) AddMonster();
    for (Ref<子弹基类>& shot : shots_) {
      if (!shot || !shot->Live()) shot = Shoot();
    }
    fight_.Frame();
  }

  const Names& Kinds() const { return kinds_; }
  Fight& GetFight() { return fight_; }

 private:
  void AddMonster() {
    const std::string& kind = kinds_[spawned_++ % kinds_.size()];
    const Ref<魔物基类> akuma = sandbox::SpawnAkuma(kind, RandomInt(0, kRows), RandomFloat(5, 11));
    akuma->maxHp = kUndying;
    akuma->SetHp(kUndying);
  }

  static Ref<子弹基类> Shoot() {
    const int row = RandomInt(0, kRows);
    const Vec2 from = sandbox::Cell(row, 0)->position;
    return Launch(Conf().普通箭, {.atk = 100,
                                  .pos = from,
                                  .vx = RandomFloat(200, 400),
                                  .lineNum = row,
                                  .targetPos = from + Vec2{1, 0},
                                  .character = 角色管理器::Instance()->characters.front()});
  }

  Fight fight_{"1-4", false};
  Names kinds_;
  int monsters_;
  std::size_t spawned_ = 0;
  std::vector<Ref<子弹基类>> shots_;
};

void RunCrowd(benchmark::State& state, Crowd crowd) {
  for (int i = 0; i < 300; ++i) crowd.Frame();
  const std::int64_t before = AllocationCount();
  for ([[maybe_unused]] auto _ : state) crowd.Frame();
  state.counters["allocations"] = benchmark::Counter(
      static_cast<double>(AllocationCount() - before), benchmark::Counter::kAvgIterations);
  if (!LevelManager::Fighting()) state.SkipWithError("the fight ended");
}

// Two minutes of a level's own waves against a column of producers and two of archers.
void OrdinaryFight(benchmark::State& state) {
  Fight fight("1-5", true);
  for (int row = 0; row < kRows; ++row) {
    sandbox::PlaceChar("Tuvrik", row, 0);
    for (const int column : {1, 2}) sandbox::PlaceChar("Quenmar", row, column);
  }
  for ([[maybe_unused]] auto _ : state) fight.Frame();
  state.counters["x real time"] = benchmark::Counter(
      static_cast<double>(state.iterations()) * Time::kStep, benchmark::Counter::kIsRate);
  if (!LevelManager::Fighting()) state.SkipWithError("the fight ended");
}
BENCHMARK(OrdinaryFight)->Iterations(120 * 60)->Unit(benchmark::kMicrosecond);

// 500 bars that follow their owners, and ten hits a frame, which keep some 470 numbers up.
void BarsAndNumbers(benchmark::State& state) {
  Fight fight("1-4", false);
  std::vector<Ref<血条>> bars(500);
  for (Ref<血条>& bar : bars) {
    bar = 血条::Create(Conf().血条);
    bar->Init(Object::Create("owner"), {}, "", false, false);
  }
  for ([[maybe_unused]] auto _ : state) {
    for (int hit = 0; hit < 10; ++hit) {
      bars[RandomInt(0, Count(bars))]->UpdateBar(RandomFloat(0, 1), 1, nullptr, 2000);
      伤害数字::Create({})->ShowHurtNum(100, "火", true, false, false);
    }
    fight.Frame();
  }
}
BENCHMARK(BarsAndNumbers)->Iterations(1200)->Unit(benchmark::kMicrosecond);

void CrowdedFight(benchmark::State& state) { RunCrowd(state, {50, 300, 600}); }
BENCHMARK(CrowdedFight)->Iterations(1200)->Unit(benchmark::kMicrosecond);

// Five bursts at once, by a column of one kind, over sixty monsters: the four seconds that follow.
void FiveBursts(benchmark::State& state, const std::string& name) {
  Crowd crowd(0, 60, 0);
  std::vector<Ref<角色基类>> casters;
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < 4; ++column) sandbox::PlaceChar("Quenmar", row, column);
    casters.push_back(sandbox::PlaceChar(name, row, 4));
  }
  Crowd::MakeCharactersUndying();
  const auto burst = [&] {
    for (const Ref<角色基类>& caster : casters) caster->ElementalBurst();
  };
  burst();  // fills the pools
  for (int i = 0; i < 300; ++i) crowd.Frame();

  burst();
  Micros worst{}, worstRun{};
  const std::int64_t before = AllocationCount();
  for ([[maybe_unused]] auto _ : state) {
    const auto start = Clock::now();
    const Micros ran = ThreadTime();
    crowd.Frame();
    worst = std::max<Micros>(worst, Clock::now() - start);
    worstRun = std::max(worstRun, ThreadTime() - ran);
  }
  state.counters["worst us"] = worst.count();
  state.counters["worst cpu us"] = worstRun.count();
  state.counters["allocations"] = benchmark::Counter(
      static_cast<double>(AllocationCount() - before), benchmark::Counter::kAvgIterations);
}

const bool kBurstsRegistered = [] {
  for (const std::string name :
       {"Zobrel·Tolvanix", "Sorquen·Balqueth", "Quenmar", "Quenmar·Kulbrino", "Plindrat", "Umbrett",
        "Cledrix", "Hobrask·游侠", "Drosvel·Kedravo", "Sorquen"}) {
    benchmark::RegisterBenchmark(("FiveBursts/" + name).c_str(), FiveBursts, name)
        ->Iterations(240)
        ->Unit(benchmark::kMicrosecond);
  }
  return true;
}();

void ManyMonsters(benchmark::State& state) {
  RunCrowd(state, {15, static_cast<int>(state.range(0)), 0});
}
BENCHMARK(ManyMonsters)
    ->Arg(100)
    ->Arg(300)
    ->Arg(1000)
    ->Iterations(1200)
    ->Unit(benchmark::kMicrosecond);

double Percentile(std::vector<double> values, double share) {
  if (values.empty()) return 0;
  const auto at = values.begin() + static_cast<std::ptrdiff_t>(share * double(values.size() - 1));
  std::nth_element(values.begin(), at, values.end());
  return *at;
}

// What the frames of a drawn stretch of play came to.
class FrameLog {
 public:
  static constexpr double kHitchMs = 33;

  // Runs one frame; `steady` counts its uploads among those that a settled fight should not have.
  void Time(Fight& fight, bool steady = false) {
    const int uploads = fight.Uploads();
    const auto start = Clock::now();
    const Micros ran = ThreadTime();
    fight.Frame();
    const double ms = Micros(Clock::now() - start).count() / 1000;
    frames_.push_back(ms);
    worstRun_ = std::max(worstRun_, (ThreadTime() - ran).count() / 1000);
    hitches_ += ms > kHitchMs;
    const int added = fight.Uploads() - uploads;
    uploads_ += added;
    lateUploads_ += steady ? added : 0;
  }

  double Worst() const { return frames_.empty() ? 0 : *std::ranges::max_element(frames_); }

  void Report(benchmark::State& state) const {
    state.counters["frames"] = static_cast<double>(frames_.size());
    state.counters["p99 ms"] = Percentile(frames_, 0.99);
    state.counters["worst ms"] = Worst();
    state.counters["worst cpu ms"] = worstRun_;
    state.counters["over 33 ms"] = hitches_;
    state.counters["uploads"] = uploads_;
  }
  int LateUploads() const { return lateUploads_; }

 private:
  std::vector<double> frames_;
  double worstRun_ = 0;  // of the calling thread, which a crowded machine does not stretch
  int hitches_ = 0, uploads_ = 0, lateUploads_ = 0;
};

// The pictures that the loading of a level with those cards in its bar makes ready.
void MakeReady([[maybe_unused]] const std::string& level,
               [[maybe_unused]] const std::vector<std::string>& cards) {
#if __has_include("battle/level_pictures.h")
  std::vector<int> ids;
  for (const std::string& card : cards) ids.push_back(FindChar(card)->Id);
  PreparePictures(LevelTemplates(*FindLevel(level), ids));
#endif
}

// The heaviest shipped level of each kind and each boss's own fight, from its start to its end
// (or five minutes), against a column of producers and two of archers, updated and drawn at
// 1280x720. Every frame, drawing included, must leave time for the next; the worst one shows a
// hitch, and a fight that still uploads pictures after its first minute reads files as it goes.
void DrawnFight(benchmark::State& state, const std::string& level) {
  constexpr int kFirstMinute = 60 * 60, kLongest = 5 * 60 * 60;
  for ([[maybe_unused]] auto _ : state) {
    const auto start = Clock::now();
    Fight fight(level, true, true);
    MakeReady(level, {"Tuvrik", "Quenmar"});
    state.counters["load ms"] = Micros(Clock::now() - start).count() / 1000;
    for (int row = 0; row < kRows; ++row) {
      sandbox::PlaceChar("Tuvrik", row, 0);
      for (const int column : {1, 2}) sandbox::PlaceChar("Quenmar", row, column);
    }
    Crowd::MakeCharactersUndying();
    FrameLog log;
    for (int frame = 0; frame < kLongest && LevelManager::Fighting(); ++frame) {
      log.Time(fight, frame >= kFirstMinute);
    }
    log.Report(state);
    state.counters["uploads after 1 min"] = log.LateUploads();
    state.counters["textures"] = fight.TextureCount();
  }
}

const bool kDrawnFightsRegistered = [] {
  for (const std::string level :
       {"1-30", "Quarvenne11-3", "Membrosi-3", "1-20", "蚀梦", "Membrosi-10", "Hamzukel-7"}) {
    benchmark::RegisterBenchmark(("DrawnFight/" + level).c_str(), DrawnFight, level)
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
  }
  return true;
}();

// Brings each one into a drawn fight of 1-4 for the first time, and times that frame and the two
// seconds that follow. Each `bring` returns what clears it away. The label names the worst.
using Comings = std::vector<std::pair<std::string, std::function<Step()>>>;
void FirstComings(benchmark::State& state, const std::function<Comings()>& list) {
  Fight fight("1-4", false, true);
  for (int i = 0; i < 60; ++i) fight.Frame();
  const Comings comings = list();  // the tables are the booted game's
  FrameLog log;
  double worst = 0;
  std::string worstName;
  for ([[maybe_unused]] auto _ : state) {
    for (const auto& [name, bring] : comings) {
      const Step clear = bring();
      for (int i = 0; i < 120; ++i) log.Time(fight);
      if (log.Worst() > worst) worst = log.Worst(), worstName = name;
      clear();
      for (int i = 0; i < 30; ++i) fight.Frame();
    }
  }
  log.Report(state);
  state.SetLabel(worstName);
}

// Every card placed for the first time, against a monster to strike; its unit was made ready as
// the card entered the bar.
Comings Placements() {
  Comings comings;
  // One that nothing kills, so that no unit's delayed blow finds its target gone.
  const auto target = std::make_shared<Ref<魔物基类>>();
  for (const CharInfoItem& row : CharRows()) {
    if (row.Id < 0 || row.Id >= Count(Conf().Character) || !Conf().Character[row.Id]) continue;
    comings.emplace_back(row.Name, [&row, target]() -> Step {
      MakeReady("1-4", {row.Name});
      if (!*target) {
        *target = sandbox::SpawnAkuma(AkumaRows().front().Name, 2, 6);
        (*target)->maxHp = kUndying;
        (*target)->SetHp(kUndying);
      }
      const Ref<角色基类> unit = sandbox::PlaceChar(row.Name, 2, 1);
      ShowEffect(Conf().放置特效, unit->Position());
      return [=] {
        if (unit) unit->Dead(false);
      };
    });
  }
  return comings;
}
void DrawnFirstPlacements(benchmark::State& state) { FirstComings(state, Placements); }
BENCHMARK(DrawnFirstPlacements)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// Every monster kind coming for the first time, made ready as the loading of a level that has it
// among its kinds or as its boss would.
Comings MonsterComings() {
  Comings comings;
  for (const AkumaInfoItem& row : AkumaRows()) {
    if (row.Id < 0 || row.Id >= Count(Conf().Akuma) || !Conf().Akuma[row.Id]) continue;
    comings.emplace_back(row.Name, [&row]() -> Step {
      const auto level = std::ranges::find_if(LevelRows(), [&](const LevelInfoItem& info) {
        const char* boss = LevelManager::BossOf(info.Name);
        return Contains(Split(info.AkumaTypesStr, "|"), row.Name) || (boss && row.Name == boss);
      });
      if (level != LevelRows().end()) MakeReady(level->Name, {});
      const Ref<魔物基类> akuma = sandbox::SpawnAkuma(row.Name, 2, 8);
      return [=] {
        if (akuma) akuma->object()->Destroy();
      };
    });
  }
  return comings;
}
void DrawnFirstMonsters(benchmark::State& state) { FirstComings(state, MonsterComings); }
BENCHMARK(DrawnFirstMonsters)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// Each kind of monster, brought in alone to a quiet fight: the worst frame that brings one in
// for the first time, beside the usual frame.
void FirstMonsters(benchmark::State& state) {
  Crowd crowd(10, 0, 0);
  for (int i = 0; i < 120; ++i) crowd.Frame();
  std::vector<double> usual;
  double worst = 0;
  std::string worstKind;
  for ([[maybe_unused]] auto _ : state) {
    for (const std::string& kind : crowd.Kinds()) {
      const auto start = Clock::now();
      sandbox::SpawnAkuma(kind, 2, 8);
      crowd.Frame();
      const double first = Micros(Clock::now() - start).count();
      if (first > worst) worst = first, worstKind = kind;
      for (int i = 0; i < 3; ++i) {
        const auto again = Clock::now();
        crowd.Frame();
        usual.push_back(Micros(Clock::now() - again).count());
      }
    }
  }
  state.counters["worst first us"] = worst;
  state.counters["median us"] = Percentile(usual, 0.5);
  state.SetLabel(worstKind);
}
BENCHMARK(FirstMonsters)->Iterations(1)->Unit(benchmark::kMillisecond);

// The work that the first play of each sound of the content does in the frame that asks for it.
void FirstSounds(benchmark::State& state) {
  const Engine engine({.contentDir = DefaultContentFolder()});
  const Names sounds = Content::List("音频", ".ogg");
  double worst = 0, total = 0;
  for ([[maybe_unused]] auto _ : state) {
    for (const std::string& path : sounds) {
      const auto start = Clock::now();
      benchmark::DoNotOptimize(LoadResource<AudioClip>(path)->Length());
      const double took = Micros(Clock::now() - start).count();
      worst = std::max(worst, took);
      total += took;
    }
  }
  state.counters["sounds"] = static_cast<double>(sounds.size());
  state.counters["worst us"] = worst;
  state.counters["mean us"] = total / static_cast<double>(std::max<std::size_t>(sounds.size(), 1));
}
BENCHMARK(FirstSounds)->Iterations(1)->Unit(benchmark::kMillisecond);

// A paused fight in real time, as the game runs it: the share of one core that it takes.
void PausedFight(benchmark::State& state) {
  Fight fight("1-5", true);
  Window window("bench", Window::Kind::Offscreen);
  Time::SetScale(0);
  for ([[maybe_unused]] auto _ : state) {
    timespec cpu{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu);
    const double cpuBefore = double(cpu.tv_sec) + double(cpu.tv_nsec) / 1e9;
    const auto start = Clock::now();
    FramePacer pacer(FramePacer::Clock::now());
    while (Clock::now() - start < std::chrono::seconds(2)) {
      std::this_thread::sleep_until(pacer.NextFrame());
      window.PumpEvents();
      for (int due = pacer.TakeDueFrames(FramePacer::Clock::now()); due > 0; --due) {
        fight.GetEngine().Frame();
      }
      window.Present();
    }
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu);
    const double cpuAfter = double(cpu.tv_sec) + double(cpu.tv_nsec) / 1e9;
    state.counters["core %"] =
        100 * (cpuAfter - cpuBefore) / std::chrono::duration<double>(Clock::now() - start).count();
  }
  Time::SetScale(1);
}
BENCHMARK(PausedFight)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace tupsanor
