// The event bus: listeners by string or integer id. EventMain is the way to the global dispatcher.
#pragma once

#include <any>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "services/callbacks.h"

namespace tupsanor {

class EventContext : public std::enable_shared_from_this<EventContext> {
 public:
  // A spare context, with its data as it was left, or else a new one.
  static std::shared_ptr<EventContext> Get();
  // Makes a context a spare. A trigger does not do this.
  static void Return(EventContext& context);

  int type = 0;
  std::vector<std::any> data;  // the arguments of the trigger
  bool defaultPrevented = false;
};

using EventCallback = Callback<>;
using EventCallbackWithContext = Callback<EventContext&>;

// The listeners of one id. Each stands once.
class EventBridge {
 public:
  void Add(const EventCallback& listener) { plain_.AppendOnce(listener); }
  void Add(const EventCallbackWithContext& listener) { withContext_.AppendOnce(listener); }
  void Remove(const EventCallback& listener) { plain_.Remove(listener); }
  void Remove(const EventCallbackWithContext& listener) { withContext_.Remove(listener); }
  void Clear();
  bool isEmpty() const { return plain_.Empty() && withContext_.Empty(); }
  bool Dispatching() const { return dispatching_; }

  // Those with a context first.
  void CallInternal(EventContext& context);

 private:
  CallbackList<> plain_;
  CallbackList<EventContext&> withContext_;
  bool dispatching_ = false;
};

class IEventDispatcher {
 public:
  virtual ~IEventDispatcher() = default;
  virtual void AddEventListener(int id, const EventCallback& listener) = 0;
  virtual void RemoveEventListener(int id, const EventCallback& listener) = 0;
  virtual void AddEventListener(int id, const EventCallbackWithContext& listener) = 0;
  virtual void RemoveEventListener(int id, const EventCallbackWithContext& listener) = 0;
};

class EventDispatcher final : public IEventDispatcher {
 public:
  static constexpr int kEveryId = -1;

  void AddEventListener(int id, const EventCallback& listener) override;
  void RemoveEventListener(int id, const EventCallback& listener) override;
  void AddEventListener(int id, const EventCallbackWithContext& listener) override;
  void RemoveEventListener(int id, const EventCallbackWithContext& listener) override;
  void RemoveEventListeners(int id = kEveryId);
  bool hasEventListeners(int id);
  void Trigger(int id, EventContext& context);
  void Dispose() { RemoveEventListeners(); }

  EventBridge* TryGetEventBridge(int id);
  EventBridge& GetEventBridge(int id) { return bridges_[id]; }

 private:
  std::map<int, EventBridge> bridges_;
};

// An integer, or the hash of a string.
struct EventId {
  EventId(int id) : value(id) {}
  template <std::convertible_to<std::string_view> Text>
  EventId(const Text& name) : value(static_cast<int>(std::hash<std::string_view>()(name))) {}

  int value;
};

class EventMain {
 public:
  // The global dispatcher; null until it is made.
  static std::shared_ptr<EventDispatcher> Event();
  // Replaces it by a new one.
  static void AwakeEvent();
  static void Dispose();
  // One for private use.
  static EventDispatcher GetEventDispatcher() { return {}; }

  // For listeners with or without a context. Both make the global dispatcher if need be.
  static void Add(EventId id, const auto& listener) {
    Awake().AddEventListener(id.value, listener);
  }
  static void Remove(EventId id, const auto& listener) {
    Awake().RemoveEventListener(id.value, listener);
  }

  static void Trigger(EventId id, std::vector<std::any> objs = {});
  static void Trigger(EventId id, EventContext& context);

 private:
  static EventDispatcher& Awake();
};

}  // namespace tupsanor
