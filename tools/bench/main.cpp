// bench: measures the platform and the game. Run it from the release build on a quiet machine.
#include <benchmark/benchmark.h>

#include "platform/core/log.h"

int main(int argc, char** argv) {
  tupsanor::SetLogEcho(tupsanor::LogLevel::Warning);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
}
