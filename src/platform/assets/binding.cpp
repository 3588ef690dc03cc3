/*
 * Resolves the calls that a layout lists for an event, and makes them when the event is raised.
 * Load settles each target once: either an object, which Remap later redirects into a copied tree,
 * or a class, whose instance Call searches for afresh each time. So a class binding can be loaded
 * before any instance exists, and a call that finds no method is logged while the others go on.
 */
#include "platform/assets/binding.h"

namespace tupsanor {
namespace {

// An active instance if there is one, since panels may be bound while they are hidden.
Behaviour* FindInstance(const Object& object, const TypeInfo& type, bool activeOnly) {
  // Returning here skips the whole subtree, children included.
  if (object.Doomed() || (activeOnly && !object.Active())) return nullptr;
  for (const auto& behaviour : object.Behaviours()) {
    if (behaviour->type().IsA(type)) return behaviour.get();
  }
  for (const Object* child : object.RawChildren()) {
    if (Behaviour* found = FindInstance(*child, type, activeOnly)) return found;
  }
  return nullptr;
}

BoundMethod FindInScene(const TypeInfo& type, std::string_view method) {
  // The hidden instances get their turn only after all roots have been searched for an active one.
  for (const bool activeOnly : {true, false}) {
    for (const Ref<Object>& root : Object::Roots()) {
      if (Behaviour* found = FindInstance(*root, type, activeOnly)) {
        return {found, found->type().FindMethod(method)};
      }
    }
  }
  return {};
}

}  // namespace

void Bindings::Load(const Data& data, Object* owner, bool eventHasValue) {
  bindings_.clear();
  // In a lone `[target, Method]` the first item is a scalar; in a list of calls it is itself a
  // list.
  const bool single = !data.AsList().empty() && data.items[0].IsScalar();
  for (const Data& call : single ? std::vector{data} : data.items) {
    const std::vector<Data>& parts = call.AsList();
    if (parts.size() != 2 && parts.size() != 3) {
      call.Fail("expected [target, Method] or [target, Method, argument]");
    }
    Binding binding{.method = parts[1].AsText(), .argument = parts.size() == 3 ? parts[2] : Data{}};
    // An object found by path wins over a class of the same name. If neither is found, ResolvePath
    // throws and names the unknown object.
    if (!FindNear(owner, parts[0].AsText())) binding.targetType = TypeInfo::Find(parts[0].text);
    if (!binding.targetType) binding.target = &ResolvePath(owner, parts[0]);
    CheckCall(binding.target ? TypesOn(*binding.target) : std::vector{binding.targetType}, parts[1],
              binding.argument, eventHasValue);
    bindings_.push_back(std::move(binding));
  }
}

void Bindings::Remap(const Copier& copier) {
  for (Binding& binding : bindings_) Coding<Ref<Object>>::Remap(binding.target, copier);
}

void Bindings::Call(const Data& eventValue) const {
  for (const Binding& binding : bindings_) {
    BoundMethod bound;
    if (binding.target) bound = FindMethod(*binding.target, binding.method);
    if (binding.targetType) bound = FindInScene(*binding.targetType, binding.method);
    if (!bound.method) {
      LogError("nothing in the scene answers the binding {}", binding.method);
      continue;
    }
    Guarded(bound.behaviour, binding.method, [&] {
      bound.method->Call(*bound.behaviour,
                         binding.argument.IsNull() ? eventValue : binding.argument);
    });
  }
}

std::string Bindings::Show() const {
  Names methods;
  for (const Binding& binding : bindings_) methods.push_back(binding.method);
  return ShowValue(methods);
}

}  // namespace tupsanor
