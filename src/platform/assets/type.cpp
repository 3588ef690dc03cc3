/*
 * Keeps the registered behaviour classes and finds their fields, methods and watched values by
 * name. Static registration only stores an entry; the first Find or Of completes it, base first,
 * by copying the base's lists and letting the class append its own. Loading YAML and checking
 * calls by name then work from those lists.
 */
#include "platform/assets/type.h"

#include <map>
#include <typeindex>
#include <unordered_map>

namespace tupsanor {
namespace {

struct Entry {
  TypeInfo info;
  const std::type_info* base = nullptr;
  void (*describe)(TypeInfo&) = nullptr;  // null once it has run
};

struct Registry {
  std::unordered_map<std::type_index, Entry> byType;
  // Points into byType, whose elements keep their addresses when the table grows.
  std::map<std::string_view, Entry*> byName;
};

// A local static, so it exists as soon as the first registration asks for it, whichever source
// file that is in.
Registry& registry() {
  static Registry instance;
  return instance;
}

// On first use, because static registration runs in no particular order.
const TypeInfo& Complete(Entry& entry) {
  if (!entry.describe) return entry.info;
  TypeInfo& info = entry.info;
  // Behaviour is registered as its own base, so looking up its base would recurse without end.
  if (info.name != "Behaviour") {
    info.base = &TypeInfo::Of(*entry.base);
    info.fields = info.base->fields;
    info.references = info.base->references;
    info.watches = info.base->watches;
    info.methods = info.base->methods;
  }
  // The pointer is cleared before the call, so a lookup of this class from within its description
  // does not run it again.
  std::exchange(entry.describe, nullptr)(info);
  return info;
}

template <class Info>
const Info* FindLast(const std::vector<Info>& list, std::string_view name) {
  // Searches from the back: a base's "speed" at 0 loses to the class's own "speed" at 1.
  const auto found = std::ranges::find(list.rbegin(), list.rend(), name, &Info::name);
  return found == list.rend() ? nullptr : &*found;
}

template <class Info>
void AppendNames(const std::vector<Info>& list, Names& names) {
  for (const Info& info : list) names.emplace_back(info.name);
}

}  // namespace

REGISTER_TYPE(Behaviour, Behaviour);

detail::Registration::Registration(std::string_view name, const std::type_info& type,
                                   const std::type_info& base, void (*describe)(TypeInfo&)) {
  Entry& entry = registry().byType[type];
  entry.info.name = name;
  // The lookup above has already added the entry, so the first class gets 1 - 1 = 0 and the second
  // 1.
  entry.info.number = registry().byType.size() - 1;
  entry.base = &base;
  entry.describe = describe;
  // On a clash the name stays with the class registered first; the other can still be found by its
  // type.
  if (!registry().byName.emplace(name, &entry).second) {
    LogError("two behaviours are registered as {}", name);
  }
}

const TypeInfo* TypeInfo::Find(std::string_view name) {
  const auto found = registry().byName.find(name);
  return found == registry().byName.end() ? nullptr : &Complete(*found->second);
}

const TypeInfo& TypeInfo::Of(const std::type_info& type) {
  const auto found = registry().byType.find(type);
  if (found == registry().byType.end()) {
    throw std::logic_error(ClassName(type) + " lacks its REGISTER_TYPE");
  }
  return Complete(found->second);
}

Names TypeInfo::AllNames() {
  Names names;
  for (const auto& entry : registry().byName) names.emplace_back(entry.first);
  return names;
}

bool TypeInfo::IsA(const TypeInfo& other) const {
  // Comparing addresses is enough, as each registered class has one TypeInfo, held in the
  // registry.
  return this == &other || (base && base->IsA(other));
}

const FieldInfo* TypeInfo::FindField(std::string_view wanted) const {
  return FindLast(fields, wanted);
}

const MethodInfo* TypeInfo::FindMethod(std::string_view wanted) const {
  return FindLast(methods, wanted);
}

std::optional<std::string> TypeInfo::Show(const void* self, std::string_view wanted) const {
  // A watched value hides a field of the same name.
  if (const WatchInfo* watch = FindLast(watches, wanted)) {
    return watch->show(const_cast<void*>(self), watch->member);
  }
  if (const FieldInfo* field = FindField(wanted)) return field->codec->show(field->In(self));
  return std::nullopt;
}

// Fields that the data does not mention keep the values they had.
void TypeInfo::Load(void* self, const Data& data, Object* owner) const {
  for (const Data& item : data.AsMap()) {
    const FieldInfo* field = FindField(item.key);
    if (!field) {
      Names known;
      AppendNames(fields, known);
      // Plain records have no name here, so their error says "field", where a behaviour's says
      // "Bomb field".
      item.FailUnknown(name.empty() ? "field" : fmt::format("{} field", name), item.key, known);
    }
    field->codec->load(field->In(self), item, owner);
  }
}

// When several behaviours have the method, the first in the object's order is taken.
BoundMethod FindMethod(const Object& object, std::string_view name) {
  for (const auto& behaviour : object.Behaviours()) {
    if (const MethodInfo* method = behaviour->type().FindMethod(name)) {
      return {behaviour.get(), method};
    }
  }
  return {};
}

std::vector<const TypeInfo*> TypesOn(const Object& object) {
  std::vector<const TypeInfo*> types;
  for (const auto& behaviour : object.Behaviours()) types.push_back(&behaviour->type());
  return types;
}

void CheckCall(const std::vector<const TypeInfo*>& types, const Data& name, const Data& argument,
               bool callerSuppliesArgument) {
  Names known;
  for (const TypeInfo* type : types) {
    // The first type with the method settles the matter, in the order that TypesOn gives, so the
    // check meets the same method that FindMethod finds on the object.
    const MethodInfo* method = type->FindMethod(name.AsText());
    if (!method) {
      AppendNames(type->methods, known);
      continue;
    }
    if (!method->checkArgument) {
      if (!argument.IsNull()) name.Fail(name.text + " takes no argument; leave it out");
    } else if (!argument.IsNull()) {
      // Reads the argument and discards the result, for the sake of the error if it does not fit.
      method->checkArgument(argument);
    } else if (!callerSuppliesArgument) {
      name.Fail(name.text + " needs an argument; put it after the name");
    }
    return;
  }
  // Reached only when no type had the method, so by now `known` holds the names from all of them.
  name.FailUnknown("method", name.text, known);
}

}  // namespace tupsanor
