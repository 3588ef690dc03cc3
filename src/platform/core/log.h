// The engine log, and the guard that confines a failure to the callback it happened in.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include <fmt/core.h>

namespace tupsanor {

enum class LogLevel { Info, Warning, Error, Silent };  // Silent is for SetLogEcho only

// May be called from any thread. Tests and tools count every error as a failure.
void WriteLog(LogLevel level, std::string_view message);

template <class... A>
void LogInfo(fmt::format_string<A...> format, A&&... args) {
  WriteLog(LogLevel::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}
template <class... A>
void LogWarning(fmt::format_string<A...> format, A&&... args) {
  WriteLog(LogLevel::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}
template <class... A>
void LogError(fmt::format_string<A...> format, A&&... args) {
  WriteLog(LogLevel::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

// Lines below this level reach the listeners but not the terminal.
void SetLogEcho(LogLevel lowest);

// Hears every line for as long as it lives, on the thread that wrote the line.
class LogListener {
 public:
  using Callback = std::function<void(LogLevel, std::string_view)>;
  explicit LogListener(Callback callback);
  LogListener(const LogListener&) = delete;
  LogListener& operator=(const LogListener&) = delete;
  ~LogListener();

 private:
  Callback callback_;
};

class Tracked;
// Logs the exception being handled as an error in `what` of `owner`, which may be null.
void ReportException(const Tracked* owner, std::string_view what);

template <class F>
void Guarded(const Tracked* owner, std::string_view what, F&& callback) {
  try {
    callback();
  } catch (...) {
    ReportException(owner, what);
  }
}

}  // namespace tupsanor
