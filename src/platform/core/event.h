// Event lists and observable values.
#pragma once

#include <functional>
#include <limits>
#include <memory>
#include <type_traits>
#include <vector>

#include "platform/core/log.h"
#include "platform/core/member_key.h"
#include "platform/core/ref.h"

namespace tupsanor {

// An ordered list of callbacks. A raise runs over the list as it stood when the raise began; a
// callback added twice is called twice; one whose owner is destroyed is dropped.
template <class... Args>
class Event {
 public:
  template <class Owner, class T>
  void Add(Owner* owner, void (T::*method)(Args...)) {
    Push({.owner = static_cast<T*>(owner),
          .method = method,
          .call = [](const Listener& self, Args... args) {
            auto* target = static_cast<T*>(self.owner.get());
            (target->*self.method.template As<void (T::*)(Args...)>())(args...);
          }});
  }
  // With a null owner the callback stays until Clear.
  void Add(Tracked* owner, std::function<void(Args...)> callback) {
    Push({.owner = owner,
          .ownerless = owner == nullptr,
          .callback = std::make_shared<std::function<void(Args...)>>(std::move(callback)),
          .call = [](const Listener& self, Args... args) { (*self.callback)(args...); }});
  }

  // Takes away the latest matching subscription.
  template <class T>
  void Remove(const Tracked* owner, void (T::*method)(Args...)) {
    const MemberKey key = method;
    for (auto i = listeners_.size(); i-- > 0;) {
      if (listeners_[i].owner.get() != owner || listeners_[i].method != key) continue;
      listeners_.erase(listeners_.begin() + static_cast<std::ptrdiff_t>(i));
      return;
    }
  }
  void RemoveAll(const Tracked* owner) {
    std::erase_if(listeners_, [owner](const Listener& l) { return l.owner.get() == owner; });
  }
  void Clear() { listeners_.clear(); }

  void Raise(Args... args) {
    DropDead();
    const std::vector<Listener> snapshot = listeners_;
    for (const Listener& listener : snapshot) {
      if (listener.Dead()) continue;
      Guarded(listener.owner, "an event", [&] { listener.call(listener, args...); });
    }
  }

  int Size() {
    DropDead();
    return static_cast<int>(listeners_.size());
  }

 private:
  struct Listener {
    Ref<Tracked> owner;
    bool ownerless = false;
    MemberKey method;
    std::shared_ptr<std::function<void(Args...)>> callback;
    void (*call)(const Listener&, Args...) = nullptr;

    bool Dead() const { return !ownerless && !owner; }
  };

  void Push(Listener listener) {
    if (listeners_.size() == listeners_.capacity()) DropDead();
    listeners_.push_back(std::move(listener));
  }
  void DropDead() {
    std::erase_if(listeners_, [](const Listener& l) { return l.Dead(); });
  }

  std::vector<Listener> listeners_;
};

// A value that announces its changes.
template <class T>
class Observable {
 public:
  Observable() = default;
  explicit Observable(T value) : value_(value) {}

  T Value() const { return value_; }
  void Set(T value) {
    if (value == value_) return;
    value_ = value;
    changed.Raise(value);
  }
  // An integer stops at the limit of its type rather than wrapping around.
  void Add(T amount) {
    if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
      T sum;
      if (__builtin_add_overflow(value_, amount, &sum)) {
        sum = amount > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
      }
      Set(sum);
    } else {
      Set(value_ + amount);
    }
  }

  Event<T> changed;

 private:
  T value_{};
};

}  // namespace tupsanor
