// Importing a level code, which must answer within a frame or two whatever the code holds.
#include "menus/level_code.h"

#include <benchmark/benchmark.h>

#include "platform/core/log.h"

namespace tupsanor {
namespace {

constexpr char kPassPhrase[] = "benchmark!";

// A run of one letter compresses a thousandfold, so a long name makes a small hostile code.
void ImportLevelCode(benchmark::State& state) {
  SetLogEcho(LogLevel::Error);
  const SecureLevelData level{.Akumas = Names(50, "Tobrunk人"),
                              .levelName = std::string(state.range(0), 'a')};
  const std::string code = level.ToCompactSecureString(kPassPhrase).value();
  for ([[maybe_unused]] auto _ : state) {
    benchmark::DoNotOptimize(SecureLevelData::FromCompactSecureString(code, kPassPhrase));
  }
}
BENCHMARK(ImportLevelCode)->Arg(16)->Arg(1'000'000)->Arg(50'000'000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tupsanor
