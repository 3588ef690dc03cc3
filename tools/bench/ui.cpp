// The cost of numbers and health bars that follow their units, and of a UI that stands still.
#include "platform/ui/ui.h"

#include <benchmark/benchmark.h>

#include "platform/platform.h"
#include "platform/render/painter.h"
#include "platform/render/textures.h"
#include "platform/system/engine.h"
#include "platform/system/files.h"
#include "platform/system/window.h"

namespace tupsanor {
namespace {

// Without a parent the object is made at the root, as the canvases below are.
Ref<Object> Make(std::string_view name, Ref<Object> parent = nullptr) {
  return Instantiate(LoadResource<Template>(name), {parent, {}});
}

std::vector<Ref<Object>> MakeMany(std::string_view name, int count, Ref<Object> parent) {
  std::vector<Ref<Object>> made;
  made.reserve(count);
  for (int i = 0; i < count; ++i) made.push_back(Make(name, parent));
  return made;
}

// Counts the layouts and, when it draws, the texture uploads of a steady frame.
void RunFrames(benchmark::State& state, Engine& engine, const std::function<void()>& change) {
  std::optional<Window> window;
  // The benchmark's argument decides: with 0 there is no window, and a frame is the engine's work
  // alone; with 1 each frame is also presented.
  if (state.range(0)) window.emplace("bench", Window::Kind::Offscreen);
  const auto frame = [&] {
    change();
    engine.Frame();
    if (window) window->Present();
  };
  const auto uploads = [&] { return window ? window->GetPainter().GetTextures().Uploads() : 0; };
  // The first frames lay out and upload everything that was just made. Running them before the
  // counters are read keeps that out of both the counts and the time.
  for (int i = 0; i < 30; ++i) frame();
  const std::int64_t layoutsBefore = Rect::LayoutCount();
  const int uploadsBefore = uploads();
  for ([[maybe_unused]] auto _ : state) frame();
  // Both counters are differences over the whole timed loop, so they grow with the number of
  // iterations: 2 layouts a frame over 500 iterations show as 1000.
  state.counters["layouts"] = static_cast<double>(Rect::LayoutCount() - layoutsBefore);
  state.counters["uploads"] = uploads() - uploadsBefore;
}

EngineOptions WithContent() {
  EngineOptions options;
  options.contentDir = DefaultContentFolder();
  return options;
}

Vec2 AnywhereOnField() { return {RandomFloat(-9, 9), RandomFloat(-5, 5)}; }

void ChangingNumbers(benchmark::State& state) {
  Engine engine(WithContent());
  const auto numbers = MakeMany("ui/outlined", 200, Make("ui/canvas"));
  RunFrames(state, engine, [&] {
    for (const Ref<Object>& number : numbers) {
      // A number gets both a new text and a new place in each frame, so neither can be carried
      // over from the frame before.
      number->Get<Text>()->SetText(ToInt(RandomFloat(1, 9999)));
      number->SetPosition(AnywhereOnField());
    }
  });
}

void FollowingBars(benchmark::State& state) {
  Engine engine(WithContent());
  const auto bars = MakeMany("ui/bar", 300, Make("ui/canvas"));
  RunFrames(state, engine, [&] {
    for (const Ref<Object>& bar : bars) {
      // The fill is a share of the bar, from 0 for empty to 1 for full.
      bar->Child("Fill")->Get<Image>()->SetFill(RandomFloat(0, 1));
      bar->SetPosition(AnywhereOnField());
    }
  });
}

void UnchangedList(benchmark::State& state) {
  Engine engine(WithContent());
  const Ref<Object> list = Make("ui/scroll", Make("ui/dialog", Make("ui/canvas")));
  // The entries go under the scroll view's Content, not under the view itself. Their labels are
  // set once, ahead of the warm-up frames, and the empty change below then leaves them alone.
  for (const Ref<Object>& entry : MakeMany("ui/entry", 200, list->Descendant("Content"))) {
    entry->Get<Button>()->SetLabel("元素反应·蒸发");
  }
  RunFrames(state, engine, [] {});
}

void DrawnAndNot(benchmark::internal::Benchmark* run) {
  run->ArgName("drawn")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
}
BENCHMARK(ChangingNumbers)->Apply(DrawnAndNot);
BENCHMARK(FollowingBars)->Apply(DrawnAndNot);
BENCHMARK(UnchangedList)->Apply(DrawnAndNot);

}  // namespace
}  // namespace tupsanor
