// Type descriptions. A class names its fields and callable methods once, next to its code; loading,
// copying, clip events, button bindings and play scripts all work from that.
//
//   void Bomb::Describe(Type<Bomb>& type) {
//     type.Field("radius", &Bomb::radius).Method("Boom", &Bomb::Boom);
//   }
//   REGISTER_TYPE(Bomb, Behaviour);
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "platform/assets/codec.h"
#include "platform/core/behaviour.h"

namespace tupsanor {

// In these, `self` points at the Behaviour base of a behaviour, or at the whole of a plain record.
struct FieldInfo {
  std::string_view name;
  MemberKey member;
  void* (*reach)(void* self, MemberKey);
  void (*copy)(void* to, const void* from, MemberKey);  // in one call, for it runs by the thousand
  const Codec* codec;

  void* In(const void* self) const { return reach(const_cast<void*>(self), member); }
  void Copy(void* to, const void* from) const { copy(to, from, member); }
};

struct WatchInfo {
  std::string_view name;
  MemberKey member;
  std::string (*show)(void* self, MemberKey);
};

struct MethodInfo {
  std::string_view name;
  MemberKey member;
  void (*call)(Behaviour& self, MemberKey, const Data& argument);
  void (*checkArgument)(const Data& argument);  // null when it takes none

  void Call(Behaviour& self, const Data& argument) const { call(self, member, argument); }
};

class TypeInfo {
 public:
  // The optional callbacks that a class overrides.
  enum Callback { kFixed = 1, kUpdate = 2, kLate = 4, kEnter = 8, kStay = 16, kExit = 32 };

  static const TypeInfo* Find(std::string_view name);
  static const TypeInfo& Of(const std::type_info& type);  // throws when not registered
  static Names AllNames();

  std::string_view name;
  std::size_t number = 0;  // among the behaviours' classes, counting from 0
  const TypeInfo* base = nullptr;
  Behaviour* (*create)() = nullptr;  // null for an abstract class
  unsigned callbacks = 0;
  // The base's come first; lookups prefer the class's own.
  std::vector<FieldInfo> fields;
  std::vector<FieldInfo> references;  // those of `fields` that a copy points into itself
  std::vector<WatchInfo> watches;
  std::vector<MethodInfo> methods;

  bool IsA(const TypeInfo& other) const;
  const FieldInfo* FindField(std::string_view name) const;
  const MethodInfo* FindMethod(std::string_view name) const;
  // A field or watched value as text; empty when there is none of that name.
  std::optional<std::string> Show(const void* self, std::string_view name) const;
  void Load(void* self, const Data& data, Object* owner) const;
};

namespace detail {

// Where a behaviour of one class keeps its T, from its Behaviour base, if it is one.
struct BaseOffset {
  bool known = false;
  bool found = false;
  std::ptrdiff_t offset = 0;
};

}  // namespace detail

// The same as dynamic_cast<T*>, and quicker for the units that every contact asks after: the
// library's walk up the bases compares type names, so each class's answer is kept by its number.
template <class T>
T* CastByClass(Behaviour& behaviour) {
  static std::vector<detail::BaseOffset> offsets;
  const std::size_t number = behaviour.type().number;
  if (number >= offsets.size()) offsets.resize(number + 1);
  detail::BaseOffset& entry = offsets[number];
  char* const start = reinterpret_cast<char*>(&behaviour);
  if (!entry.known) {
    T* const cast = dynamic_cast<T*>(&behaviour);
    entry = {.known = true,
             .found = cast != nullptr,
             .offset = cast ? reinterpret_cast<char*>(cast) - start : 0};
  }
  return entry.found ? reinterpret_cast<T*>(start + entry.offset) : nullptr;
}

// Object::Peek by CastByClass.
template <class T>
T* PeekByClass(const auto& object) {
  for (const auto& behaviour : object.Behaviours()) {
    if (T* found = CastByClass<T>(*behaviour)) return found;
  }
  return nullptr;
}

// The described method of that name on one of the object's behaviours.
struct BoundMethod {
  Behaviour* behaviour = nullptr;
  const MethodInfo* method = nullptr;
};
BoundMethod FindMethod(const Object& object, std::string_view name);
// Fails at `name` unless one of the types has that method and `argument` suits it. A null argument
// is right for a method without one, and for any when the caller supplies it.
void CheckCall(const std::vector<const TypeInfo*>& types, const Data& name, const Data& argument,
               bool callerSuppliesArgument = false);
std::vector<const TypeInfo*> TypesOn(const Object& object);

template <class T>
class Type {
 public:
  explicit Type(TypeInfo& info) : info_(info) {}

  // Read from YAML, and copied when the object is. Fields that are not described start afresh.
  template <class V, class Owner>
  Type& Field(std::string_view name, V Owner::*member) {
    info_.fields.push_back({name, member, &Reach<V, Owner>, &Duplicate<V, Owner>, &kCodec<V>});
    if (kCodec<V>.remap) info_.references.push_back(info_.fields.back());
    return *this;
  }

  // Run-time state that play scripts may read: a data member or a getter.
  template <class M, class Owner>
  Type& Watch(std::string_view name, M Owner::*member) {
    info_.watches.push_back({name, member, [](void* self, MemberKey key) {
                               return ShowValue(std::invoke(key.As<M Owner::*>(), Self(self)));
                             }});
    return *this;
  }

  // Callable from clips and buttons, with no argument or one. A routine is started.
  template <class R, class Owner, class... A>
  requires(sizeof...(A) <= 1) Type& Method(std::string_view name, R (Owner::*method)(A...)) {
    MethodInfo info{name, method, &Call<R, Owner, A...>, nullptr};
    ((info.checkArgument = [](const Data& data) { ReadValue<std::decay_t<A>>(data); }), ...);
    info_.methods.push_back(info);
    return *this;
  }

 private:
  static T& Self(void* self) {
    if constexpr (std::derived_from<T, Behaviour>) {
      return static_cast<T&>(*static_cast<Behaviour*>(self));
    } else {
      return *static_cast<T*>(self);
    }
  }
  template <class V, class Owner>
  static void* Reach(void* self, MemberKey key) {
    return &(Self(self).*key.As<V Owner::*>());
  }
  template <class V, class Owner>
  static void Duplicate(void* to, const void* from, MemberKey key) {
    const auto member = key.As<V Owner::*>();
    Self(to).*member = Self(const_cast<void*>(from)).*member;
  }
  template <class R, class Owner, class... A>
  static void Call(Behaviour& self, MemberKey key, [[maybe_unused]] const Data& argument) {
    const auto method = key.As<R (Owner::*)(A...)>();
    if constexpr (std::is_same_v<R, Routine>) {
      self.Run((static_cast<T&>(self).*method)(ReadValue<std::decay_t<A>>(argument)...));
    } else {
      (static_cast<T&>(self).*method)(ReadValue<std::decay_t<A>>(argument)...);
    }
  }

  TypeInfo& info_;
};

namespace detail {

struct Registration {
  Registration(std::string_view name, const std::type_info& type, const std::type_info& base,
               void (*describe)(TypeInfo&));
};

// An override has another class in its pointer's type, or is out of reach.
#define TUPSANOR_OVERRIDES(method) \
  (!requires { requires std::is_same_v<decltype(&T::method), decltype(&Behaviour::method)>; })

template <class T, class Base>
void DescribeBehaviour(TypeInfo& info) {
  static_assert(std::derived_from<T, Base> && std::derived_from<Base, Behaviour>);
  if constexpr (std::is_default_constructible_v<T>) {
    info.create = []() -> Behaviour* { return new T(); };
  }
  info.callbacks = TUPSANOR_OVERRIDES(FixedUpdate) * TypeInfo::kFixed |
                   TUPSANOR_OVERRIDES(Update) * TypeInfo::kUpdate |
                   TUPSANOR_OVERRIDES(LateUpdate) * TypeInfo::kLate |
                   TUPSANOR_OVERRIDES(OnTriggerEnter) * TypeInfo::kEnter |
                   TUPSANOR_OVERRIDES(OnTriggerStay) * TypeInfo::kStay |
                   TUPSANOR_OVERRIDES(OnTriggerExit) * TypeInfo::kExit;
  if constexpr (Described<T>) {
    Type<T> type(info);
    T::Describe(type);
  }
}

#undef TUPSANOR_OVERRIDES

}  // namespace detail

// The description of a plain record, such as a table row.
template <Described T>
const TypeInfo& RecordType() {
  static const TypeInfo info = [] {
    TypeInfo made;
    Type<T> type(made);
    T::Describe(type);
    return made;
  }();
  return info;
}

template <class T>
requires Described<T>
struct Coding<T> {
  static void Load(T& record, const Data& data, Object* owner) {
    RecordType<T>().Load(&record, data, owner);
  }
  static void Remap(T& record, const Copier& copier) {
    for (const FieldInfo& field : RecordType<T>().references) {
      field.codec->remap(field.In(&record), copier);
    }
  }
  static std::string Show(const T& record) {
    return RecordType<T>().Show(&record, "Name").value_or("{}");
  }
};

}  // namespace tupsanor

// Makes a behaviour known by name; `Base` is its nearest registered base. Once, in its .cpp.
#define REGISTER_TYPE(Class, Base)                                    \
  static const ::tupsanor::detail::Registration registration_##Class( \
      #Class, typeid(Class), typeid(Base), &::tupsanor::detail::DescribeBehaviour<Class, Base>)
