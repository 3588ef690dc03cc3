// check-content: loads all of a baked content folder and reports each fault on one line.
#include <set>

#include <CLI/CLI.hpp>

#include "check_content/check.h"
#include "platform/platform.h"
#include "platform/system/engine.h"
#include "platform/system/files.h"

namespace tupsanor {
namespace {

// The map is a static inside the function because the ContentCheck objects in other files fill it
// before main starts, in no fixed order, and the first call must find it built. Being a std::map,
// it runs the checks in order of name.
std::map<std::string, void (*)(Report&)>& Checks() {
  static std::map<std::string, void (*)(Report&)> checks;
  return checks;
}

}  // namespace

// Each name must be unique, as emplace keeps the entry that is already there.
ContentCheck::ContentCheck(std::string name, void (*run)(Report&)) {
  Checks().emplace(std::move(name), run);
}

// Goes through the log, so the listener in main prints and counts it just like an error that the
// engine logs itself.
void Report::Fault(std::string_view message) { LogError("{}", message); }

void Report::Missing(std::string_view what) {
  ++missing;
  fmt::print("missing: {}\n", what);
}

void Report::Unused(std::string_view file) {
  ++missing;
  fmt::print("unused: {}\n", file);
}

// What is left of a step is dropped when it throws, but the caller goes on to the next one.
void Report::Try(const std::function<void()>& step) {
  try {
    step();
  } catch (const std::exception& error) {
    Fault(error.what());
  }
}

}  // namespace tupsanor

int main(int argc, char** argv) {
  using namespace tupsanor;
  try {
    std::string folder = DefaultContentFolder();
    bool strict = false;
    CLI::App app("Checks a baked content folder.");
    app.add_option("DIR", folder, "The folder")->check(CLI::ExistingDirectory);
    app.add_flag("--strict", strict, "Also fail on what is only missing");
    CLI11_PARSE(app, argc, argv);

    // A fault in a base template comes up once for each template that extends it.
    std::set<std::string, std::less<>> faults;
    SetLogEcho(LogLevel::Silent);
    // Stands before the engine so that errors logged while it starts are counted, and outlives it.
    const LogListener listener([&faults](LogLevel level, std::string_view message) {
      if (level == LogLevel::Error && faults.emplace(message).second) fmt::print("{}\n", message);
    });

    Report report;
    const Engine engine({.contentDir = folder});
    for (const auto& check : Checks()) report.Try([&] { check.second(report); });
    report.Try([&] { CheckContentFiles(report); });
    fmt::print("{} faults, {} missing\n", faults.size(), report.missing);
    // With no faults and 3 missing the exit code is 0, or 1 under --strict.
    return faults.empty() && !(strict && report.missing > 0) ? 0 : 1;
  } catch (const std::exception& error) {
    fmt::print(stderr, "check-content: {}\n", error.what());
    return 1;
  }
}
