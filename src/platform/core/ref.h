// Ref: the weak, checked handle by which everything refers to objects and behaviours.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <typeinfo>

namespace tupsanor {

namespace detail {
// One generation counter for each slot; it moves on when the slot's occupant ends.
extern std::uint32_t* generations;
[[noreturn]] void ThrowDeadRef(const char* mangledPointerType);
}  // namespace detail

// As written in the code, without its namespace.
std::string ClassName(const std::type_info& type);

// Anything a Ref can point at.
class Tracked {
 public:
  Tracked();
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;
  virtual ~Tracked();

  // How many are alive now; a count that keeps growing is a leak.
  static std::size_t LiveCount();

 private:
  template <class T>
  friend class Ref;
  std::uint32_t slot_;
};

// Tests false, and equals nullptr, once its target is destroyed. Using it then throws, which ends
// the running callback with a logged error. T may be incomplete wherever a Ref is only stored.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : target_(target) {
    if (!target) return;
    slot_ = static_cast<const Tracked*>(target)->slot_;
    generation_ = detail::generations[slot_];
  }
  template <class U>
  requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
      : Ref(other.get()) {}

  T* get() const {
    return target_ && detail::generations[slot_] == generation_ ? target_ : nullptr;
  }
  operator T*() const { return get(); }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    T* target = get();
    if (!target) detail::ThrowDeadRef(typeid(T*).name());
    return target;
  }

  // The same target as a subclass, or null when it is not one.
  template <class U>
  Ref<U> As() const {
    return dynamic_cast<U*>(get());
  }

 private:
  T* target_ = nullptr;
  std::uint32_t slot_ = 0;
  std::uint32_t generation_ = 0;
};

}  // namespace tupsanor
