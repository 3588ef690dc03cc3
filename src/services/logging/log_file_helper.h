// LogFileHelper: copies every line of the log into a file, from a thread of its own.
#pragma once

#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>
#include <thread>

#include "platform/core/behaviour.h"
#include "platform/core/log.h"

namespace tupsanor {

struct LogData {
  std::string log;    // the time and the message
  std::string trace;  // empty, since the log keeps no call stacks
  LogLevel type;
};

class LogFileHelper final : public Behaviour {
 public:
  ~LogFileHelper() override { Close(); }

  void InitLogFileModule(const std::filesystem::path& savePath, const std::string& fileName);
  void OnQuit() override { Close(); }

 private:
  void Enqueue(LogLevel level, std::string_view message);
  void WriteUntilStopped(std::stop_token stop);
  // Returns once every line has been written.
  void Close();

  std::ofstream file_;  // the writer's while that runs
  std::mutex mutex_;
  std::condition_variable_any arrived_;
  std::vector<LogData> queue_;
  std::optional<LogListener> listener_;
  std::jthread writer_;
};

}  // namespace tupsanor
