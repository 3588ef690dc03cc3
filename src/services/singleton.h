// The bases of the managers, each of which has one instance, reached through Instance().
#pragma once

#include <memory>

#include "platform/core/behaviour.h"

namespace tupsanor {

// A manager that lives for the whole run: found in the scene, or else created on first use.
template <class T>
class Singleton : public Behaviour {
 public:
  static Ref<T> Instance() {
    if (!instance_) instance_ = Object::FindWith<T>();
    if (!instance_) {
      const Ref<Object> holder = Object::Create(ClassName(typeid(T)));
      holder->Keep();
      instance_ = holder->Add<T>();
    }
    return instance_;
  }

  // Keeps the first instance across scene loads and destroys the object of any later one.
  void Wake() override {
    if (IsCopy()) return object()->Destroy();
    instance_ = static_cast<T*>(this);
    object()->Keep();
  }

 protected:
  bool IsCopy() const { return instance_ && instance_.get() != this; }

 private:
  static inline Ref<T> instance_;
};

// A manager that lives and dies with its scene: Instance() is null outside it. A subclass with a
// Wake of its own calls this one first.
template <class T>
class SceneSingleton : public Behaviour {
 public:
  static Ref<T> Instance() { return instance_; }
  void Wake() override { instance_ = static_cast<T*>(this); }

 private:
  static inline Ref<T> instance_;
};

// A lazily made instance of a plain class.
template <class T>
class PlainSingleton {
 public:
  virtual ~PlainSingleton() = default;

  static T& Instance() {
    if (!instance_) instance_ = std::make_unique<T>();
    return *instance_;
  }
  static void SetInstance(std::unique_ptr<T> instance) { instance_ = std::move(instance); }
  virtual void Dispose() { instance_.reset(); }

 private:
  static inline std::unique_ptr<T> instance_;
};

}  // namespace tupsanor
