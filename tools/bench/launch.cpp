// What a player waits for before the hall shows, beside a bare SDL window, and what the hall holds
// in memory. Run it with SDL_VIDEODRIVER=offscreen LIBGL_ALWAYS_SOFTWARE=1 for the software GL
// figures. The process's own start (loading the program and its libraries) is not counted.
#include <chrono>
#include <fstream>
#include <future>

#include <SDL.h>
#include <benchmark/benchmark.h>

#include "menus/hall_window.h"
#include "platform/assets/scenes.h"
#include "platform/audio/audio_device.h"
#include "platform/platform.h"
#include "platform/system/engine.h"
#include "platform/system/files.h"
#include "platform/system/window.h"
#include "platform/text/font.h"
#include "services/game_manager.h"
#include "services/saves/save_system.h"

namespace tupsanor {
namespace {

using Clock = std::chrono::steady_clock;

double MebibytesResident() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmRSS:")) return std::stod(line.substr(6)) / 1024;
  }
  return 0;
}

double SecondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// What the window costs by itself: SDL, a GL renderer and one presented frame.
void EmptyWindow(benchmark::State& state) {
  for ([[maybe_unused]] auto _ : state) {
    const auto start = Clock::now();
    SDL_Init(SDL_INIT_VIDEO);
    SDL_Window* window = SDL_CreateWindow("bench", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                                          1280, 720, SDL_WINDOW_OPENGL);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer) state.SkipWithError(SDL_GetError());
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    Uint32 pixel = 0;
    const SDL_Rect corner{0, 0, 1, 1};
    SDL_RenderReadPixels(renderer, &corner, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
    state.SetIterationTime(SecondsSince(start));
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
  }
}
BENCHMARK(EmptyWindow)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

// As the game starts: the window, the sound, the engine and the hall scene, until the first frame
// that shows the hall has been drawn. A named player in slot 0 keeps the new-game choice away.
void LaunchToHall(benchmark::State& state) {
  const std::filesystem::path data = std::filesystem::temp_directory_path() / "tupsanor-bench-hall";
  double resident = 0;
  int frames = 0;
  for ([[maybe_unused]] auto _ : state) {
    std::filesystem::remove_all(data);
    {
      const Engine seed({.contentDir = DefaultContentFolder(), .dataDir = data});
      SaveSystem::SaveByJson(0, {.playerName = "小石", .isTheLast = true});
    }
    const auto start = Clock::now();
    // As the game does.
    Content::SetFolder(DefaultContentFolder());
    GameManager::PrefetchTables();
    auto font = std::async(std::launch::async, RequireFont);
    Window window("bench", Window::Kind::Offscreen);
    font.get();
    AudioDevice audio;
    Engine engine({.contentDir = DefaultContentFolder(), .dataDir = data});
    Scenes::Load(kHallScene);
    for (frames = 1; frames < 600; ++frames) {
      window.PumpEvents();
      engine.Frame();
      window.Present();
      const Ref<HallWindowDataComponent> hall = Object::FindWith<HallWindowDataComponent>();
      if (hall && hall->object()->Active()) break;
    }
    const SDL_Rect corner{0, 0, 1, 1};
    Uint32 pixel = 0;  // reading it back waits until the frame is really drawn
    SDL_RenderReadPixels(window.Renderer(), &corner, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
    state.SetIterationTime(SecondsSince(start));
    // A second of the hall, for the pictures and sounds that it loads after its first frame.
    for (int i = 0; i < 60; ++i) {
      engine.Frame();
      window.Present();
    }
    resident = std::max(resident, MebibytesResident());
  }
  std::filesystem::remove_all(data);
  state.counters["frames"] = frames;
  state.counters["resident MiB"] = resident;
}
BENCHMARK(LaunchToHall)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tupsanor
