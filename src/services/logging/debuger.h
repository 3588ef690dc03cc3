// Debuger: a front end to the log that heads each line with a prefix, the time and the thread, and
// can colour it.
#pragma once

#include <string>

#include <fmt/core.h>

#include "platform/core/log.h"

namespace tupsanor {

enum class LogColor {
  None,
  Blue,
  Cyan,
  Darkblue,
  Green,
  Grey,
  Orange,
  Purple,
  Magenta,
  Red,
  Yellow
};
constexpr std::string_view EnumNames(LogColor) {
  return "None Blue Cyan Darkblue Green Grey Orange Purple Magenta Red Yellow";
}

struct LogConfig {
  bool openLog = true;  // when false, nothing is written
  std::string logHeadFix = "###";
  bool openTime = true;
  bool showThreadID = true;
  bool logSave = true;
  bool showFPS = true;
  bool showColorName = true;

  static std::string logFileSavePath();
  static std::string logFileName();
};

// The local time, in a format of strftime; "%f" stands for the milliseconds.
std::string FormatLocalTime(std::string_view format);

class Debuger {
 public:
  static void InitLog(const LogConfig& config = {}) { cfg = config; }

  // The arguments are joined without a gap; a null one adds nothing.
  template <class... A>
  static void Log(const A&... args) {
    Write(LogLevel::Info, LogColor::None, (TextOf(args) + ...));
  }
  template <class... A>
  static void LogWarning(const A&... args) {
    Write(LogLevel::Warning, LogColor::None, (TextOf(args) + ...));
  }
  template <class... A>
  static void LogError(const A&... args) {
    Write(LogLevel::Error, LogColor::None, (TextOf(args) + ...));
  }
  static void ColorLog(LogColor color, const auto& value) {
    Write(LogLevel::Info, color, TextOf(value));
  }
  static void LogGreen(const auto& value) { ColorLog(LogColor::Green, value); }
  static void LogYellow(const auto& value) { ColorLog(LogColor::Yellow, value); }
  static void LogOrange(const auto& value) { ColorLog(LogColor::Orange, value); }
  static void LogRed(const auto& value) { ColorLog(LogColor::Red, value); }
  static void LogBlue(const auto& value) { ColorLog(LogColor::Blue, value); }
  static void LogMagenta(const auto& value) { ColorLog(LogColor::Magenta, value); }
  static void LogCyan(const auto& value) { ColorLog(LogColor::Cyan, value); }

  static std::string GenerateLog(std::string_view text, LogColor color = LogColor::None);
  static std::string GetColorTag(std::string_view text, LogColor color);

  static inline LogConfig cfg;

 private:
  static void Write(LogLevel level, LogColor color, std::string_view text);
  static std::string TextOf(const auto& value) { return fmt::format("{}", value); }
  static std::string TextOf(const char* text) { return text ? text : ""; }
  static std::string TextOf(std::nullptr_t) { return {}; }
};

}  // namespace tupsanor
