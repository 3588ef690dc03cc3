/*
 * Checks how lines are decorated under each log configuration, and that the log file holds every
 * line once the application has quit. The configuration is global, so the fixture's destructor
 * sets it back to the defaults for later tests.
 */
#include "platform/system/files.h"
#include "services/logging/json_dump.h"
#include "services/logging/log_file_helper.h"
#include "support/engine_test.h"

namespace tupsanor {
namespace {

class LoggingTest : public EngineTest {
 protected:
  ~LoggingTest() override { Debuger::InitLog(); }
};

TEST_F(LoggingTest, DecoratesLinesAsConfigured) {
  EXPECT_TRUE(testing::internal::RE::FullMatch(
      Debuger::GenerateLog("hi"),
      "### [0-9]{2}:[0-9]{2}:[0-9]{2}-[0-9]{3} ThreadID [0-9]+: None hi"));

  Names lines;
  const LogListener listener([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
  Debuger::InitLog({.openTime = false, .showThreadID = false, .showColorName = false});
  Debuger::Log("a", 1, nullptr, "b");
  Debuger::ColorLog(LogColor::Darkblue, "c");
  Debuger::ColorLog(LogColor::Purple, "d");
  JsonDump::ToJson(std::vector{1, 2});
  Debuger::InitLog({.openLog = false});
  Debuger::LogError("unheard");
  // The null argument adds nothing to "a1b", Purple gets no colour tag while Darkblue does, and
  // "unheard" is missing because openLog was off by then.
  EXPECT_EQ(lines, (Names{"### a1b", "<color=#8FBC8F>### c</color>", "### d", "### [1,2]"}));
}

TEST_F(LoggingTest, TheFileHasEveryLineInOrderAfterTheQuit) {
  constexpr int kLines = 2000;
  Object::Create("log")->Add<LogFileHelper>()->InitLogFileModule(scratch, "game.log");
  std::jthread([] {
    for (int i = 0; i < kLines; ++i) LogInfo("line {}", i);
  }).join();
  Restart();

  const Names entries = Split(ReadTextFile(scratch / "game.log"), "\r\n");
  // Every line is followed by a separator, so 2000 lines split into 2001 pieces, the last being
  // what follows the final separator.
  ASSERT_EQ(Count(entries), kLines + 1);
  for (int i = 0; i < kLines; ++i) {
    ASSERT_TRUE(entries[i].starts_with("Log >>> "));
    ASSERT_TRUE(entries[i].ends_with(fmt::format(" line {}\n\n", i)));
  }
}

}  // namespace
}  // namespace tupsanor
