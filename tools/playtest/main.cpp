// playtest: plays the real game from a script, without a display, and reports in one line of JSON.

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "platform/system/files.h"
#include "playtest/battle_commands.h"
#include "playtest/bot/campaign.h"
#include "playtest/monkey.h"
#include "playtest/playthrough.h"
#include "playtest/probe.h"
#include "playtest/script.h"

namespace tupsanor {
namespace {

// Makes a uniquely named folder for the life of the object and removes it with all it holds. The
// one in main() outlasts Play(), so no engine is still using the saves when they go.
class ThrowAwayFolder {
 public:
  ThrowAwayFolder() {
    // mkdtemp fills in the six X's in place, so the name has to be a writable string that ends in
    // them.
    std::string name = std::filesystem::temp_directory_path() / "playtest-XXXXXX";
    if (!mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), name);
    path = name;
  }
  ~ThrowAwayFolder() {
    // With an error code remove_all reports a failure instead of throwing, and a throw from a
    // destructor would end the process.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }

  std::filesystem::path path;
};

// Requests for a state that an animator lacks, as "OBJECT: STATE", each with the reason why the
// state need not be there. Any other such request fails the run.
struct HarmlessRequest {
  // Compared whole, so it must be spelled just as Playthrough records it: the object's name
  // without its clone mark, a colon, a space and the state.
  std::string_view request;
  std::string_view reason;
};
// None is known today: every state that the code asks for is in its template.
constexpr std::array<HarmlessRequest, 0> kHarmlessMissingStates{};

bool IsHarmlessMissingState(std::string_view request) {
  return std::ranges::count(kHarmlessMissingStates, request, &HarmlessRequest::request) > 0;
}

// CLI11's own check of this would quote its range up to the largest double.
const CLI::Validator kAboveZero(
    [](const std::string& text) -> std::string {
      // strtod leaves `end` at the first character it could not use: "5x" stops at the x and is
      // refused. Empty text does reach its end, but yields 0 and fails the second test. To CLI11
      // an empty answer means that the value is valid.
      char* end = nullptr;
      const double number = std::strtod(text.c_str(), &end);
      return *end == '\0' && number > 0 ? "" : "wanted a number above 0, not " + text;
    },
    "ABOVE 0");

// A lost level is played again so many times before the campaign gives up.
constexpr int kCampaignRetries = 3;

// Runs what the command line asked for, prints the report, and tells whether all went well. The
// script may add fields to the report, each beginning with a comma.
bool Play(const PlayOptions& options,
          const std::function<void(Playthrough&, std::string& fields)>& script) {
  const auto began = std::chrono::steady_clock::now();
  Playthrough play(options);
  int failures = 0;
  std::string fields, reason;
  try {
    script(play, fields);
    // A script may never have started the game, or may have stopped it, as RunMonkey does.
    // Starting it here gives the hash a live engine to read, and inside the try a failed start is
    // reported like any other failure.
    play.EnsureStarted();
  } catch (const std::exception& error) {
    fmt::print("FAILED {}\n", error.what());
    reason = error.what();
    ++failures;
  }
  // Both read the running game, so they come before Stop(). If the game could not start, the hash
  // stays 0 and the result is left out.
  const std::uint64_t hash = play.Started() ? StateHash() : 0;
  const std::string result = play.Started() ? LevelResult() : "";
  play.Stop();

  // The lists belong to the Playthrough and outlive its engine; read after Stop(), they also hold
  // what was recorded during the shutdown.
  for (const std::string& state : play.MissingStates()) {
    fmt::print("missing state: {}\n", state);
    if (IsHarmlessMissingState(state)) continue;
    fmt::print("FAILED no state {} is known to be harmless\n", state);
    ++failures;
  }
  const Names errors = play.Errors();
  if (!errors.empty()) fmt::print("FAILED the first unexpected error: {}\n", errors.front());
  // What the script threw takes precedence as the reason; a logged error only fills the gap.
  if (reason.empty() && !errors.empty()) reason = "an error was logged: " + errors.front();
  // The total adds one for a thrown exception, one for each missing state not known to be harmless
  // and one for each logged error: an exception and two errors make "errors": 3.
  failures += Count(errors);
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - began;
  if (!result.empty()) fields += fmt::format(R"(, "result": "{}")", result);
  // A logged error may quote bytes that are not UTF-8.
  const auto quoted = [](const std::string& text) {
    // The replace handler puts U+FFFD in place of bad bytes, where the default one would throw and
    // lose the report. The result brings its own quotation marks, so the format above adds none.
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  };
  if (!reason.empty()) fields += fmt::format(R"(, "reason": {})", quoted(reason));
  // `fields` follows the hash directly, which is why each addition must begin with a comma.
  // Doubled braces print as single ones.
  fmt::print(R"({{"ok": {}, "frames": {}, "seconds": {:.3f}, "errors": {}, "hash": "{:016x}"{}}})"
             "\n",
             failures == 0, play.FrameCount(), took.count(), failures, hash, fields);
  return failures == 0;
}

}  // namespace
}  // namespace tupsanor

// The exit code is 0 for a run without failures, 1 for one that Play() found failures in, and 2
// when an exception gets past Play() or comes before it, such as from a bad data folder.
// CLI11_PARSE returns codes of its own.
int main(int argc, char** argv) try {
  using namespace tupsanor;
  // Line buffering lets each finished line through even into a pipe or file, so the output up to a
  // crash is kept.
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  PlayOptions options;
  std::filesystem::path script;
  LevelRun level;
  bool campaign = false;
  std::string size = "1280x720";
  bool verbose = false;
  float monkeySeconds = 0;
  int soakEntries = 0;
  int soakEvery = 10;

  CLI::App app("Plays Tupsanor from a script; docs/playtest.md has the details.");
  app.footer("Commands:\n" + DescribeCommands());
  // Exactly one option of this group must be given, so the order of the tests in `run` below never
  // has to settle a conflict.
  CLI::App* what = app.add_option_group("What to play")->require_option(1);
  what->add_option("script", script, "The script, or - for the standard input");
  what->add_option("--level", level.name, "A level for the bot to play to its end, by name");
  what->add_flag("--campaign", campaign,
                 "The bot plays the whole game from an empty data folder, on normal difficulty");
  what->add_option("--monkey", monkeySeconds,
                   "Random hands for so many seconds of game time, from fresh and finished saves")
      ->check(kAboveZero);
  what->add_option("--soak", soakEntries, "Enter so many levels in turn, and count what lives")
      ->check(kAboveZero);
  app.add_option("--every", soakEvery, "For --soak: the entries between counts")
      ->capture_default_str();
  const std::map<std::string, float> difficulties{{"easy", 1}, {"normal", 2.5f}, {"hard", 4}};
  app.add_option("--difficulty", level.difficulty, "For --level; normal by default")
      ->transform(CLI::CheckedTransformer(difficulties));
  app.add_flag("--challenge", level.challenge, "For --level: the hard variant");
  app.add_flag("--idle", level.idle, "For --level: confirm the panels, but make no move");
  app.add_option("--glance", level.glanceFrames,
                 "For --level: the frames between the bot's glances; a slower hand bursts only "
                 "where the level teaches it")
      ->check(CLI::PositiveNumber)
      ->capture_default_str();
  app.add_option("--content", options.engine.contentDir, "The folder of baked content");
  app.add_option("--data-dir", options.engine.dataDir, "Saves; by default a throw-away folder");
  app.add_option("--seed", options.engine.seed, "The random seed")->capture_default_str();
  app.add_option("--size", size, "The screen, in pixels")->capture_default_str();
  app.add_option("--shots", options.screenshotDir, "The folder for screenshots");
  app.add_flag("--draw", options.drawEveryFrame, "Draw every frame");
  app.add_flag("--dev", options.engine.dev, "Turn on the developer's shortcuts");
  app.add_flag("--verbose", verbose, "Show the whole log, not only warnings and errors");
  CLI11_PARSE(app, argc, argv);

  // Made only after the parse, so a run that ends at --help or a bad option creates no folder.
  const ThrowAwayFolder folder;
  if (options.engine.dataDir.empty()) options.engine.dataDir = folder.path;
  if (options.engine.contentDir.empty()) options.engine.contentDir = DefaultContentFolder();
  options.screenSize = SizeWord(size);
  SetLogEcho(verbose ? LogLevel::Info : LogLevel::Warning);
  // A folder that does not exist yet will do as well as an empty one; is_empty would throw on it,
  // hence the test for existence first.
  if (campaign && std::filesystem::exists(options.engine.dataDir) &&
      !std::filesystem::is_empty(options.engine.dataDir)) {
    throw std::runtime_error("the campaign begins with an empty data folder");
  }
  const auto run = [&](Playthrough& play, std::string& fields) {
    if (monkeySeconds > 0) return RunMonkey(play, monkeySeconds, options.engine.seed);
    // The count is a divisor in RunSoak, so 0 or less is raised to 1.
    if (soakEntries > 0) return RunSoak(play, soakEntries, std::max(soakEvery, 1));
    if (!campaign) return level.name.empty() ? RunScript(play, script) : PlayLevel(play, level);
    // Filled in by reference as the campaign goes, so the sums hold what was reached even when
    // PlayCampaign throws.
    bot::CampaignReport report;
    // Said even when the campaign breaks off.
    const auto sum_up = [&] {
      fmt::print("{} levels won, {} at the first try, in {:.0f} s of fights\n", report.levels,
                 report.firstTries, report.gameSeconds);
      fields = fmt::format(R"(, "levels": {}, "won": {})", report.levels, report.won);
    };
    try {
      bot::PlayCampaign(play, kCampaignRetries, report);
    } catch (...) {
      sum_up();
      throw;
    }
    sum_up();
    // A lost campaign returns normally; the throw makes Play() count it and give the reason.
    if (!report.won) throw Failure("the campaign is lost");
  };
  return Play(options, run) ? 0 : 1;
} catch (const std::exception& error) {
  std::fprintf(stderr, "playtest: %s\n", error.what());
  return 2;
}
