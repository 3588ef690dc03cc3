// Bindings: calls of described methods that a layout wires to a control's event.
#pragma once

#include <memory>
#include <vector>

#include "platform/assets/type.h"
#include "platform/core/event.h"

namespace tupsanor {

// In YAML `[target, Method]` or `[target, Method, argument]`, or a list of those. The target is a
// path, or else the name of a class, meaning its first instance in the scene. Without an argument,
// a method that takes one gets the event's value.
class Bindings {
 public:
  void Load(const Data& data, Object* owner, bool eventHasValue);
  void Remap(const Copier& copier);
  void Call(const Data& eventValue) const;
  std::string Show() const;
  // Hands each binding's method and argument, as written, to `visit`.
  template <class Visit>
  void ForEachCall(Visit&& visit) const {
    for (const Binding& binding : bindings_) visit(binding.method, binding.argument);
  }

 private:
  struct Binding {
    Ref<Object> target;
    const TypeInfo* targetType = nullptr;
    std::string method;
    Data argument;
  };
  std::vector<Binding> bindings_;
};

// An event that a layout can bind. Clear drops the listeners added by code and keeps the bindings;
// copying the object copies the bindings and not the listeners.
template <class... Args>
requires(sizeof...(Args) <= 1) class BindableEvent : public Event<Args...> {
 public:
  BindableEvent() = default;
  BindableEvent(const BindableEvent& other) : Event<Args...>(), bindings(other.bindings) {}
  BindableEvent& operator=(const BindableEvent& other) {
    bindings = other.bindings;
    return *this;
  }

  void Raise(Args... args) {
    Data value;
    ((value = Data::Scalar(ShowValue(args))), ...);
    bindings.Call(value);
    Event<Args...>::Raise(args...);
  }

  Bindings bindings;
};

template <class... Args>
struct Coding<BindableEvent<Args...>> {
  using Value = BindableEvent<Args...>;
  static void Load(Value& event, const Data& data, Object* owner) {
    event.bindings.Load(data, owner, sizeof...(Args) > 0);
  }
  static void Remap(Value& event, const Copier& copier) { event.bindings.Remap(copier); }
  static std::string Show(const Value& event) { return event.bindings.Show(); }
};

}  // namespace tupsanor
