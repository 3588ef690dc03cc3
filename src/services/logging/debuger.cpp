/*
 * Builds the lines of the front end and hands them to the platform's log. The logging templates in
 * the header turn their arguments into text and end in Write, which adds the heading with
 * GenerateLog, wraps the result with GetColorTag and calls WriteLog. All of them read the one
 * static cfg, so a change to it affects the next line from anywhere.
 */
#include "services/logging/debuger.h"

#include <atomic>
#include <chrono>

#include <fmt/chrono.h>

#include "platform/platform.h"
#include "platform/system/files.h"

namespace tupsanor {
namespace {

// Threads are numbered from 1, in the order in which they first log.
int ThreadNumber() {
  // Atomic, because two threads may log for the first time at once. Each thread takes its number
  // once and keeps it, and a number is not used again after its thread ends.
  static std::atomic<int> count = 0;
  thread_local const int number = ++count;
  return number;
}

const char* HexOf(LogColor color) {
  switch (color) {
    case LogColor::Blue:
      return "0000FF";
    case LogColor::Cyan:
      return "00FFFF";
    case LogColor::Darkblue:
      return "8FBC8F";
    case LogColor::Green:
      return "00FF00";
    case LogColor::Orange:
      return "FFA500";
    case LogColor::Magenta:
      return "FF00FF";
    case LogColor::Red:
      return "FF0000";
    case LogColor::Yellow:
      return "FFFF00";
    // None, Grey and Purple end here, and GetColorTag then returns the text without a tag.
    default:
      return nullptr;
  }
}

}  // namespace

std::string FormatLocalTime(std::string_view format) {
  using namespace std::chrono;
  // Read once, so that the milliseconds belong to the same second as the rest of the time.
  const auto now = system_clock::now();
  const auto millis = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
  // "%f" is replaced before fmt sees the pattern. At 45 ms, "%S-%f" becomes "{:%S-045}". The
  // format itself must not contain a closing brace, which would end the field early.
  const std::string pattern = "{:" + Replace(format, "%f", fmt::format("{:03}", millis)) + "}";
  return fmt::format(fmt::runtime(pattern), fmt::localtime(system_clock::to_time_t(now)));
}

std::string LogConfig::logFileSavePath() { return DataFolder().string() + "/"; }
std::string LogConfig::logFileName() { return "Tupsanor " + FormatLocalTime("%F %H-%M") + ".log"; }

// With the default settings, a green "Hi" from the first thread gives "### 02:07:09-045 ThreadID
// 1: Green Hi".
std::string Debuger::GenerateLog(std::string_view text, LogColor color) {
  std::string line = cfg.logHeadFix;
  if (cfg.openTime) line += " " + FormatLocalTime("%I:%M:%S-%f");
  if (cfg.showThreadID) line += fmt::format(" ThreadID {}:", ThreadNumber());
  if (cfg.showColorName) line += " " + ToString(color);
  return fmt::format("{} {}", line, text);
}

std::string Debuger::GetColorTag(std::string_view text, LogColor color) {
  const char* hex = HexOf(color);
  return hex ? fmt::format("<color=#{}>{}</color>", hex, text) : std::string(text);
}

void Debuger::Write(LogLevel level, LogColor color, std::string_view text) {
  // The tag encloses the heading as well as the text. With openLog off the line is not built,
  // though the caller has already joined its arguments.
  if (cfg.openLog) WriteLog(level, GetColorTag(GenerateLog(text, color), color));
}

// Shows one line of each kind when it wakes.
class LogSystem final : public Behaviour {
 public:
  void Wake() override {
    // Called without a configuration, this puts cfg back to its defaults and drops any settings
    // made earlier.
    Debuger::InitLog();
    Debuger::Log("Log");
    Debuger::LogWarning("LogWarning");
    Debuger::LogError("LogError");
    Debuger::ColorLog(LogColor::Red, "ColorLog");
    Debuger::LogGreen("LogGreen");
    Debuger::LogYellow("LogYellow");
  }
};

REGISTER_TYPE(LogSystem, Behaviour);

}  // namespace tupsanor
