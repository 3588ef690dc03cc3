// Callbacks for plain objects, which unlike behaviours have no Ref to be known by. A Callback
// equals its copies, and any other made from the same object and method, so that it can be removed
// again.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/core/member_key.h"
#include "platform/core/strings.h"

namespace tupsanor {

template <class... Args>
class Callback {
 public:
  template <std::invocable<Args...> F>
  requires(!std::same_as<F, Callback>) Callback(F function)
      : function_(std::make_shared<Function>(std::move(function))), identity_(function_.get()) {}
  template <class T>
  Callback(T* target, void (T::*method)(Args...))
      : function_(std::make_shared<Function>(std::bind_front(method, target))),
        identity_(target),
        method_(method) {}

  void operator()(Args... args) const { (*function_)(args...); }
  bool operator==(const Callback& other) const {
    return identity_ == other.identity_ && method_ == other.method_;
  }

 private:
  using Function = std::function<void(Args...)>;
  std::shared_ptr<Function> function_;
  const void* identity_;
  MemberKey method_;
};

// Called in order, over the list as it stood. An exception skips the rest and reaches the caller.
template <class... Args>
class CallbackList {
 public:
  using Entry = Callback<Args...>;

  void Append(const Entry& entry) { entries_.push_back(entry); }
  // Moves it to the end when it is there already.
  void AppendOnce(const Entry& entry) {
    Remove(entry);
    Append(entry);
  }
  // Takes away the latest match.
  void Remove(const Entry& entry) {
    const auto found = std::find(entries_.rbegin(), entries_.rend(), entry);
    if (found != entries_.rend()) entries_.erase(std::next(found).base());
  }
  void Clear() { entries_.clear(); }
  bool Empty() const { return entries_.empty(); }

  void operator()(Args... args) const {
    for (const Entry& entry : Snapshot(entries_)) entry(args...);
  }

 private:
  std::vector<Entry> entries_;
};

}  // namespace tupsanor
