// The cost of an idle frame, of a trigger step and of an instantiation.
#include <benchmark/benchmark.h>

#include "bench/allocations.h"
#include "platform/platform.h"
#include "platform/system/engine.h"

namespace tupsanor {
namespace {

class BenchSleeper final : public Behaviour {
 public:
  Routine Doze(float seconds) {
    for (;;) co_await Seconds(seconds);
  }
};
REGISTER_TYPE(BenchSleeper, Behaviour);

// Flies right and comes round again.
class BenchShot final : public Behaviour {
 public:
  float fieldWidth = 0;
  int hits = 0;

  bool Senses(std::string_view tag) const override { return tag == "Target"; }
  void OnTriggerEnter(Collider&) override { ++hits; }
  void Update() override {
    if (Position().x > fieldWidth) SetPosition({0, Position().y});
  }
};
REGISTER_TYPE(BenchShot, Behaviour);

// The warm-up lets every list reach the size it keeps.
void RunFrames(benchmark::State& state, Engine& engine, int warmUp = 600) {
  for (int i = 0; i < warmUp; ++i) engine.Frame();
  const std::int64_t before = AllocationCount();
  for ([[maybe_unused]] auto _ : state) engine.Frame();
  state.counters["allocations"] = benchmark::Counter(
      static_cast<double>(AllocationCount() - before), benchmark::Counter::kAvgIterations);
}

void IdleFrame(benchmark::State& state) {
  Engine engine({});
  for (int i = 0; i < 10'000; ++i) {
    const auto sleeper = Object::Create("sleeper")->Add<BenchSleeper>();
    if (i < 2'000) sleeper->Run(sleeper->Doze(RandomFloat(1, 10)));
  }
  RunFrames(state, engine);
}
BENCHMARK(IdleFrame)->Unit(benchmark::kMicrosecond);

// The argument multiplies the 300 targets and 600 shots, and the length of their five rows.
void TriggerStep(benchmark::State& state) {
  Engine engine({});
  const int times = static_cast<int>(state.range(0));
  const float width = 15.f * static_cast<float>(times);
  for (int i = 0; i < 900 * times; ++i) {
    const Ref<Object> object = Object::Create("thing");
    object->SetPosition({RandomFloat(0, width), 1.45f * static_cast<float>(i % 5)});
    const auto collider = object->Add<Collider>();
    if (i % 3 == 0) {
      object->SetTag("Target");
      continue;
    }
    collider->size = {0.5f, 0.2f};
    object->Add<Body>()->velocity = {8, 0};
    object->Add<BenchShot>()->fieldWidth = width;
  }
  // Each shot meets the most targets it ever will on its first pass down the row.
  const int lap = ToInt(width / 8 * 60);
  RunFrames(state, engine, lap + 60);
}
BENCHMARK(TriggerStep)->Arg(1)->Arg(10)->Unit(benchmark::kMicrosecond);

void InstantiateTwelveNodes(benchmark::State& state) {
  Engine engine({});
  std::string yaml = "unit:\n  Body: {}\n  Collider: {}\n  children:\n";
  for (int i = 0; i < 11; ++i) yaml += fmt::format("    part{}: {{SpriteRenderer: {{}}}}\n", i);
  const auto prototype = BuildPrototype(Data::Parse(yaml, "bench").items[0]);
  int made = 0;
  for ([[maybe_unused]] auto _ : state) {
    Instantiate(*prototype)->Destroy();
    if (++made % 100 == 0) engine.Frame();
  }
}
BENCHMARK(InstantiateTwelveNodes)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tupsanor
