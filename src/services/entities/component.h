// The plain components of an entity, which are not behaviours, and the composite that holds them.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/strings.h"

namespace tupsanor {

class Component {
 public:
  virtual ~Component() = default;

  // Wakes and starts it, if it is active and has not been. This does not enable it.
  void Init();
  virtual void SetActive(bool active);
  virtual bool IsActive() const { return active_; }

  virtual void OnWake() {}
  virtual void OnEnable() {}
  virtual void OnStart() {}
  virtual void OnUpdate(float /*dt*/) {}
  virtual void OnFixedUpdate(float /*dt*/) {}
  virtual void OnLateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  std::string Name;

 protected:
  explicit Component(std::string name = {}, bool active = true)
      : Name(std::move(name)), active_(active) {}

 private:
  bool active_;
  bool initialised_ = false;
};

// Steps its active children in order. A child may remove itself, or another, in mid-step.
class Composite : public Component {
 public:
  using Children = std::vector<std::shared_ptr<Component>>;

  void OnUpdate(float dt) override;
  void OnFixedUpdate(float dt) override;
  void OnLateUpdate() override;
  void OnDestroy() override { RemoveAll(); }

  void Add(std::shared_ptr<Component> child);
  template <class T>
  std::shared_ptr<T> Add() {
    auto child = std::make_shared<T>();
    Add(child);
    return child;
  }

  // The first T, or null.
  template <class T>
  std::shared_ptr<T> Get() const {
    const auto all = GetAll<T>();
    return all.empty() ? nullptr : all.front();
  }
  const Children& GetAll() const { return children_; }
  template <class T>
  std::vector<std::shared_ptr<T>> GetAll() const {
    std::vector<std::shared_ptr<T>> all;
    for (const auto& child : children_) {
      if (auto found = std::dynamic_pointer_cast<T>(child)) all.push_back(found);
    }
    return all;
  }

  // Each calls the destroy hook of what it removes.
  void Remove(std::shared_ptr<Component> child);
  template <class T>
  void Remove() {
    Remove(Get<T>());
  }
  void RemoveAll();
  // From the last to the first.
  template <class T>
  void RemoveAll() {
    const auto all = GetAll<T>();
    for (auto child = all.rbegin(); child != all.rend(); ++child) Remove(*child);
  }

 private:
  template <class... Args>
  void Step(void (Component::*step)(Args...), Args... args);

  Children children_;
};

}  // namespace tupsanor
