// How each kind of field is read from YAML, copied with its object, and shown to a play script.
//
// A new kind specialises Coding with Load and Show, and Remap when it holds references.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/assets/data.h"
#include "platform/assets/resources.h"
#include "platform/core/behaviour.h"
#include "platform/core/event.h"

namespace tupsanor {

class Copier;
// The copy of something inside the tree being copied; anything outside it is returned as it is.
Tracked* Counterpart(const Copier& copier, Tracked* original);
// Looks for the path's first name below `owner`, then below each of its ancestors; null if absent.
Object* FindNear(Object* owner, std::string_view path);
Object& ResolvePath(Object* owner, const Data& path);

template <class T>
concept Described = requires(Type<T>& type) {
  T::Describe(type);
};

// An enum lists its names, from 0 and separated by blanks, in a function beside it:
//   constexpr std::string_view EnumNames(Side) { return "Left Right"; }
template <class T>
concept NamedEnum = std::is_enum_v<T> && requires(T value) {
  EnumNames(value);
};
int ReadEnum(const Data& data, std::string_view names);
std::string NameOfEnum(int value, std::string_view names);
template <NamedEnum T>
std::string ToString(T value) {
  return NameOfEnum(static_cast<int>(value), EnumNames(value));
}

template <class V>
struct Coding;

#define TUPSANOR_PLAIN_CODING(V)                           \
  template <>                                              \
  struct Coding<V> {                                       \
    static void Load(V& value, const Data& data, Object*); \
    static std::string Show(const V& value);               \
  }
TUPSANOR_PLAIN_CODING(bool);
TUPSANOR_PLAIN_CODING(int);
TUPSANOR_PLAIN_CODING(float);
TUPSANOR_PLAIN_CODING(std::string);
TUPSANOR_PLAIN_CODING(Vec2);   // [x, y], or one number for both
TUPSANOR_PLAIN_CODING(Color);  // "#rrggbb", "#rrggbbaa", [r, g, b] or [r, g, b, a]
#undef TUPSANOR_PLAIN_CODING

template <class V>
concept Remappable = requires(V& value, const Copier& copier) {
  Coding<V>::Remap(value, copier);
};

template <class V>
V ReadValue(const Data& data, Object* owner = nullptr) {
  V value{};
  Coding<V>::Load(value, data, owner);
  return value;
}
template <class V>
std::string ShowValue(const V& value) {
  return Coding<V>::Show(value);
}

template <NamedEnum V>
struct Coding<V> {
  static void Load(V& value, const Data& data, Object*) {
    value = static_cast<V>(ReadEnum(data, EnumNames(value)));
  }
  static std::string Show(V value) { return ToString(value); }
};

// An object, or a behaviour on it, by path.
template <class T>
struct Coding<Ref<T>> {
  static void Load(Ref<T>& value, const Data& data, Object* owner) {
    if (data.IsNull()) return;
    Object& target = ResolvePath(owner, data);
    if constexpr (std::is_same_v<T, Object>) {
      value = &target;
    } else {
      value = target.Get<T>();
      if (!value) data.Fail("'" + target.name + "' has no " + ClassName(typeid(T)));
    }
  }
  static void Remap(Ref<T>& value, const Copier& copier) {
    value = static_cast<T*>(Counterpart(copier, value.get()));
  }
  static std::string Show(const Ref<T>& value) {
    if (!value) return "null";
    if constexpr (std::is_same_v<T, Object>) {
      return value->name;
    } else {
      return value->ObjectName();
    }
  }
};

// A template, picture, sound or other resource, by path.
template <std::derived_from<Resource> T>
struct Coding<const T*> {
  static void Load(const T*& value, const Data& data, Object*) {
    if (data.IsNull()) return;
    value = LoadResource<T>(data.AsText());
    if (!value) FailMissingResource(data, typeid(T));
  }
  static std::string Show(const T* value) { return value ? value->Path() : "null"; }
};

template <class V>
struct Coding<std::vector<V>> {
  static void Load(std::vector<V>& list, const Data& data, Object* owner) {
    list.clear();
    for (const Data& item : data.AsList()) list.push_back(ReadValue<V>(item, owner));
  }
  static void Remap(std::vector<V>& list, const Copier& copier) requires Remappable<V> {
    for (V& item : list) Coding<V>::Remap(item, copier);
  }
  static std::string Show(const std::vector<V>& list) {
    Names shown;
    for (const V& item : list) shown.push_back(ShowValue<V>(item));
    return "[" + Join(shown, ", ") + "]";
  }
};

template <class K, class V, class Less>
struct Coding<std::map<K, V, Less>> {
  static void Load(std::map<K, V, Less>& map, const Data& data, Object* owner) {
    map.clear();
    for (const Data& item : data.AsMap()) {
      map[ReadValue<K>(item.KeyAsValue())] = ReadValue<V>(item, owner);
    }
  }
  static void Remap(std::map<K, V, Less>& map, const Copier& copier) requires Remappable<V> {
    for (auto& entry : map) Coding<V>::Remap(entry.second, copier);
  }
  static std::string Show(const std::map<K, V, Less>& map) {
    Names shown;
    for (const auto& [key, value] : map) shown.push_back(ShowValue(key) + ": " + ShowValue(value));
    return "{" + Join(shown, ", ") + "}";
  }
};

template <class V>
struct Coding<Observable<V>> {
  static std::string Show(const Observable<V>& value) { return ShowValue(value.Value()); }
};

// A Coding with its type erased.
struct Codec {
  void (*load)(void* value, const Data& data, Object* owner);
  void (*remap)(void* value, const Copier& copier);  // null when it holds no references
  std::string (*show)(const void* value);
};

template <class V>
inline constexpr Codec kCodec = {
    [](void* value, const Data& data, Object* owner) {
      Coding<V>::Load(*static_cast<V*>(value), data, owner);
    },
    []() -> void (*)(void*, const Copier&) {
      if constexpr (Remappable<V>) {
        return [](void* value, const Copier& c) { Coding<V>::Remap(*static_cast<V*>(value), c); };
      } else {
        return nullptr;
      }
    }(),
    [](const void* value) { return ShowValue(*static_cast<const V*>(value)); },
};

}  // namespace tupsanor
