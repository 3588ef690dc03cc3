/*
 * Sends a line to stderr and then to the registered listeners under one mutex, so that lines from
 * different threads do not mix. A listener registers the address of its own callback and takes it
 * out again when it is destroyed. ReportException words the exception being handled and sends it
 * down the same path as an error.
 */
#include "platform/core/log.h"

#include <cstdio>
#include <mutex>
#include <vector>

#include "platform/core/behaviour.h"

namespace tupsanor {
namespace {

struct LogState {
  // Recursive, since a callback runs under the lock and may log in turn on the same thread.
  std::recursive_mutex mutex;
  std::vector<const LogListener::Callback*> listeners;
  LogLevel echo = LogLevel::Info;
};

LogState& state() {
  // Never freed, so that destructors of static objects can still log.
  static auto* const instance = new LogState;
  return *instance;
}

std::string CurrentExceptionText() {
  try {
    // Rethrows the exception being handled to learn its type; outside a catch block this would end
    // the program.
    throw;
  } catch (const std::exception& error) {
    return error.what();
  } catch (...) {
    return "unknown exception";
  }
}

}  // namespace

void WriteLog(LogLevel level, std::string_view message) {
  constexpr const char* kPrefixes[] = {"", "warning: ", "error: "};
  const std::scoped_lock lock(state().mutex);
  if (level >= state().echo) {
    std::fprintf(stderr, "%s%.*s\n", kPrefixes[static_cast<int>(level)],
                 static_cast<int>(message.size()), message.data());
  }
  // By index, as a callback may add a listener and so reallocate the list.
  for (std::size_t i = 0; i < state().listeners.size(); ++i) {
    (*state().listeners[i])(level, message);
  }
}

void SetLogEcho(LogLevel lowest) {
  const std::scoped_lock lock(state().mutex);
  state().echo = lowest;
}

LogListener::LogListener(Callback callback) : callback_(std::move(callback)) {
  const std::scoped_lock lock(state().mutex);
  state().listeners.push_back(&callback_);
}

LogListener::~LogListener() {
  const std::scoped_lock lock(state().mutex);
  std::erase(state().listeners, &callback_);
}

void ReportException(const Tracked* owner, std::string_view what) {
  std::string where(what);
  if (owner) where += " of " + ClassName(typeid(*owner));
  const auto* behaviour = dynamic_cast<const Behaviour*>(owner);
  if (behaviour && behaviour->object()) where += " on '" + behaviour->object()->Path() + "'";
  LogError("{} (in {})", CurrentExceptionText(), where);
}

}  // namespace tupsanor
