/*
 * Passes log lines from the listener to a file through a queue, so that whoever logs does not wait
 * for the disk. InitLogFileModule opens the file and starts the listener and the writer thread.
 * Enqueue adds lines under mutex_, and WriteUntilStopped takes them out in batches. Close ends it
 * all in the reverse direction and lets the writer finish what is queued.
 */
#include "services/logging/log_file_helper.h"

#include "platform/platform.h"
#include "services/logging/debuger.h"

namespace tupsanor {
namespace {

std::string Format(const LogData& entry) {
  switch (entry.type) {
    case LogLevel::Error:
      return fmt::format("Error >>> {}\n\n{}\n\r\n", entry.log, entry.trace);
    case LogLevel::Warning:
      return fmt::format("Warning >>> {}\n{}\n\r\n", entry.log, entry.trace);
    default:
      return fmt::format("Log >>> {}\n{}\n\r\n", entry.log, entry.trace);
  }
}

}  // namespace

REGISTER_TYPE(LogFileHelper, Behaviour);

void LogFileHelper::InitLogFileModule(const std::filesystem::path& savePath,
                                      const std::string& fileName) {
  // Ends an earlier session first, so that its writer is done with file_ before that is opened
  // again.
  Close();
  const std::filesystem::path path = savePath / fileName;
  LogInfo("logFilePath:{}", path.string());
  // Binary mode keeps the line ends exactly as Format writes them, on Windows too.
  file_.open(path, std::ios::binary);
  // Checked before the listener and the writer exist, so a failure leaves neither running and the
  // queue cannot grow unread.
  if (!file_) return LogError("cannot open {}", path.string());
  listener_.emplace(std::bind_front(&LogFileHelper::Enqueue, this));
  writer_ = std::jthread(std::bind_front(&LogFileHelper::WriteUntilStopped, this));
}

void LogFileHelper::Enqueue(LogLevel level, std::string_view message) {
  // The line is built before the lock is taken, which keeps the time under the mutex short.
  std::string line = fmt::format("{} {}", FormatLocalTime("%Y:%m:%d %H:%M:%S"), message);
  const std::lock_guard lock(mutex_);
  queue_.push_back({.log = std::move(line), .type = level});
  arrived_.notify_one();
}

void LogFileHelper::WriteUntilStopped(std::stop_token stop) {
  std::unique_lock lock(mutex_);
  // After a stop the wait still succeeds for as long as lines are left.
  while (arrived_.wait(lock, stop, [this] { return !queue_.empty(); })) {
    // Takes the whole queue in one step, then writes without the lock, so that Enqueue can go on
    // adding lines meanwhile.
    const std::vector<LogData> batch = std::exchange(queue_, {});
    lock.unlock();
    for (const LogData& entry : batch) file_ << Format(entry);
    file_.flush();
    lock.lock();
  }
}

void LogFileHelper::Close() {
  // The order matters: the listener goes first so that no more lines are sent, then the writer
  // empties the queue and is joined, and only then is the file it uses closed.
  listener_.reset();
  writer_ = {};  // stops and joins
  file_.close();
}

}  // namespace tupsanor
