// The list windows of the hall on a save that owns everything: the frame that opens one on a tab,
// and a frame of scrolling its list, both drawn.
#include <filesystem>
#include <functional>

#include <benchmark/benchmark.h>

#include "menus/gallery_window.h"
#include "menus/instruction_window.h"
#include "menus/shop_window.h"
#include "platform/platform.h"
#include "platform/system/engine.h"
#include "platform/system/files.h"
#include "platform/system/window.h"
#include "platform/ui/ui.h"
#include "services/bag_manager.h"
#include "services/game_manager.h"
#include "services/saves/save_system.h"
#include "services/windows/ui_module.h"

namespace tupsanor {
namespace {

struct Tab {
  const char* name;
  std::function<Ref<WindowBase>()> open;
};

template <class W>
std::function<Ref<WindowBase>()> Opens(void (W::*show)() = nullptr) {
  return [show] {
    const Ref<W> window = UIModule::Ins().PopUpWindow<W>();
    if (show) ((*window).*show)();
    return window;
  };
}

const Tab kTabs[] = {
    {"shop Ervolath", Opens(&ShopWindow::ShowErvolathShop)},
    {"shop Vumbrico", Opens(&ShopWindow::ShowVumbricoShop)},
    {"shop Obrenik", Opens(&ShopWindow::ShowObrenikShop)},
    {"gallery characters", Opens(&GalleryWindow::ShowCharacter)},
    {"gallery god cards", Opens(&GalleryWindow::ShowArchon)},
    {"gallery monsters", Opens(&GalleryWindow::ShowMonster)},
    {"gallery weapons", Opens(&GalleryWindow::ShowWeapon)},
    {"gallery artifacts", Opens(&GalleryWindow::ShowArtifact)},
    {"tutorials", Opens<InstructionWindow>()},
};

struct ScratchFolder {
  ScratchFolder() { path = mkdtemp(path.data()); }
  ~ScratchFolder() { std::filesystem::remove_all(path); }

  std::string path = std::filesystem::temp_directory_path() / "tupsanor-bench-XXXXXX";
};

// The hall, drawn offscreen, for a player who owns every row of every table.
class Hall {
 public:
  Hall() : engine_({.contentDir = DefaultContentFolder(), .dataDir = saves_.path}) {
    SaveSystem::SaveByJson(0, {.playerName = "小石", .isTheLast = true});
    Scenes::Load(kHallScene);
    for (int i = 0; i < 3; ++i) Frame();
    Bag().AddAll();
    for (const ShopInfoItem* good : AllGoods()) Bag().AddGood(good->name);
    Frame();
  }

  void Frame() {
    engine_.Frame();
    window_.Present();
  }

  // Until its opening animation is over, so that only the list is left to change.
  void Settle() {
    for (int i = 0; i < 60; ++i) Frame();
  }

 private:
  ScratchFolder saves_;
  Engine engine_;
  Window window_{"bench", Window::Kind::Offscreen};
};

void OpenWindow(benchmark::State& state) {
  const Tab& tab = kTabs[state.range(0)];
  state.SetLabel(tab.name);
  Hall hall;
  for ([[maybe_unused]] auto _ : state) {
    const Ref<WindowBase> window = tab.open();
    hall.Frame();
    state.PauseTiming();
    UIModule::Ins().HideWindow(window->name);
    hall.Settle();
    state.ResumeTiming();
  }
}

void ScrollWindow(benchmark::State& state) {
  const Tab& tab = kTabs[state.range(0)];
  state.SetLabel(tab.name);
  Hall hall;
  const Ref<WindowBase> window = tab.open();
  hall.Settle();
  const Ref<ScrollView> list = window->gameObject->GetInChildren<ScrollView>();
  float progress = 0;
  for ([[maybe_unused]] auto _ : state) {
    progress = progress >= 1 ? 0 : progress + 0.02f;
    list->SetProgress({0, progress});
    hall.Frame();
  }
}

void EveryTab(benchmark::internal::Benchmark* run) {
  run->DenseRange(0, std::size(kTabs) - 1)->Unit(benchmark::kMillisecond)->UseRealTime();
}
// A closing takes a second of frames, which the timer does not see but the clock does.
BENCHMARK(OpenWindow)->Apply(EveryTab)->Iterations(10);
BENCHMARK(ScrollWindow)->Apply(EveryTab)->Iterations(120);

}  // namespace
}  // namespace tupsanor
