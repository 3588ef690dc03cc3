/*
 * Carries a trigger from EventMain through the global dispatcher to the bridge of its id, which
 * calls the listeners. The dispatcher and the pool of spare contexts share one Bus, held by
 * RunState. Adding or removing a listener makes the dispatcher when there is none; a trigger
 * without one does nothing.
 */
#include "services/entities/event_bus.h"

#include "platform/platform.h"
#include "services/run_state.h"

namespace tupsanor {
namespace {

struct Bus {
  std::shared_ptr<EventDispatcher> dispatcher;
  std::vector<std::shared_ptr<EventContext>> spares;
};

Bus& TheBus() { return RunState<Bus>(); }

}  // namespace

std::shared_ptr<EventContext> EventContext::Get() {
  auto& spares = TheBus().spares;
  if (spares.empty()) return std::make_shared<EventContext>();
  std::shared_ptr<EventContext> context = std::move(spares.back());
  spares.pop_back();
  // Only this flag is reset. A caller that relies on type or data has to set them, as Trigger does
  // with data.
  context->defaultPrevented = false;
  return context;
}

void EventContext::Return(EventContext& context) {
  // A caller's own context goes in as a copy; one from Get goes back itself, and only once, or
  // two triggers would share it.
  auto& spares = TheBus().spares;
  // For a context that no shared_ptr owns, such as one on the stack, this gives null, where
  // shared_from_this would throw.
  std::shared_ptr<EventContext> spare = context.weak_from_this().lock();
  if (!spare) spare = std::make_shared<EventContext>(context);
  if (!Contains(spares, spare)) spares.push_back(std::move(spare));
}

void EventBridge::Clear() {
  plain_.Clear();
  withContext_.Clear();
}

void EventBridge::CallInternal(EventContext& context) {
  dispatching_ = true;
  try {
    withContext_(context);
    // This list is read only after the listeners with a context have run, so a plain listener that
    // one of them removes is not called. If one of them throws, no plain listener is reached.
    plain_();
  } catch (...) {
    dispatching_ = false;
    throw;
  }
  dispatching_ = false;
}

void EventDispatcher::AddEventListener(int id, const EventCallback& listener) {
  GetEventBridge(id).Add(listener);
}
void EventDispatcher::AddEventListener(int id, const EventCallbackWithContext& listener) {
  GetEventBridge(id).Add(listener);
}
void EventDispatcher::RemoveEventListener(int id, const EventCallback& listener) {
  if (EventBridge* bridge = TryGetEventBridge(id)) bridge->Remove(listener);
}
void EventDispatcher::RemoveEventListener(int id, const EventCallbackWithContext& listener) {
  if (EventBridge* bridge = TryGetEventBridge(id)) bridge->Remove(listener);
}

void EventDispatcher::RemoveEventListeners(int id) {
  for (auto& [bridgeId, bridge] : bridges_) {
    // Bridges are emptied but stay in the map, because a listener may call this while CallInternal
    // is still running on one of them.
    if (id == kEveryId || id == bridgeId) bridge.Clear();
  }
}

bool EventDispatcher::hasEventListeners(int id) {
  const EventBridge* bridge = TryGetEventBridge(id);
  return bridge && !bridge->isEmpty();
}

void EventDispatcher::Trigger(int id, EventContext& context) {
  if (EventBridge* bridge = TryGetEventBridge(id)) bridge->CallInternal(context);
}

// Unlike GetEventBridge it creates nothing, so a query or a removal for an unknown id leaves no
// empty bridge behind.
EventBridge* EventDispatcher::TryGetEventBridge(int id) {
  const auto found = bridges_.find(id);
  return found == bridges_.end() ? nullptr : &found->second;
}

std::shared_ptr<EventDispatcher> EventMain::Event() { return TheBus().dispatcher; }

void EventMain::AwakeEvent() { TheBus().dispatcher = std::make_shared<EventDispatcher>(); }

EventDispatcher& EventMain::Awake() {
  if (!Event()) AwakeEvent();
  return *Event();
}

void EventMain::Dispose() {
  // The bus lets go of the dispatcher before its listeners are cleared; the next Add makes a new
  // one.
  if (const auto dispatcher = std::exchange(TheBus().dispatcher, nullptr)) dispatcher->Dispose();
}

void EventMain::Trigger(EventId id, std::vector<std::any> objs) {
  if (!Event()) return;
  const std::shared_ptr<EventContext> context = EventContext::Get();
  context->data = std::move(objs);
  Trigger(id, *context);
}

void EventMain::Trigger(EventId id, EventContext& context) {
  // Held, because a listener may replace the dispatcher.
  if (const auto dispatcher = Event()) dispatcher->Trigger(id.value, context);
}

}  // namespace tupsanor
