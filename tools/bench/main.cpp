// bench: measures the platform and the game. Run it from the release build on a quiet machine.
#include <atomic>

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "platform/core/log.h"

int main(int argc, char** argv) {
  tupsanor::SetLogEcho(tupsanor::LogLevel::Warning);
  // A figure taken while the game fails measures the failure: like every tool, bench then fails.
  std::atomic<int> errors = 0;
  const tupsanor::LogListener listener([&errors](tupsanor::LogLevel level, std::string_view) {
    if (level == tupsanor::LogLevel::Error) ++errors;
  });
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  if (errors == 0) return 0;
  fmt::print(stderr, "FAILED: {} errors were logged\n", errors.load());
  return 1;
}
