// Entities: game objects that are not behaviours. The update driver steps them through their
// manager.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "services/entities/component.h"
#include "services/startup/main_manager.h"

namespace tupsanor {

class EntityViewBase;

class iEntity {
 public:
  virtual ~iEntity() = default;
  virtual void Init() = 0;
  virtual void Update(float dt) = 0;
  virtual void FixedUpdate(float dt) = 0;
  virtual void LateUpdate() = 0;
  virtual void Dispose() = 0;
};

// Each step goes to the components first, and then to the entity's own hook.
class Entity : public iEntity {
 public:
  void Init() override;
  void Update(float dt) override;
  void FixedUpdate(float dt) override;
  void LateUpdate() override;
  // Ends its components and its view, and marks it for removal.
  void Dispose() override;

  virtual Ref<EntityViewBase> EntityView() const { return view_; }
  virtual void SetEntityView(Ref<EntityViewBase> view) { view_ = view; }

  int ID = 0;              // from 1, given by Init
  bool isDispose = false;  // the manager skips it, and drops it in its next fixed step
  Composite components;

 protected:
  virtual void OnInit() {}
  virtual void OnUpdate(float /*dt*/) {}
  virtual void OnFixedUpdate(float /*dt*/) {}
  virtual void OnLateUpdate() {}
  virtual void OnDispose() {}  // once, on Dispose or on being dropped

 private:
  friend class EntityManager;
  void TellDisposed();

  Ref<EntityViewBase> view_;
  bool toldDisposed_ = false;
};

class EntityManager final : public BaseManager {
 public:
  // Made on first use, together with the driver if need be.
  static EntityManager& Instance();

  void AddEntity(std::shared_ptr<Entity> entity);
  // Null, with an error, for an unknown id.
  std::shared_ptr<Entity> GetEntity(int id) const;
  int GetNewID() { return ++lastId_; }

 private:
  void OnInit() override;
  void OnUpdate(float dt) override;
  void OnFixedUpdate(float dt) override;
  void OnLateUpdate() override;
  void OnReset() override;
  void OnDispose() override;
  void Drop(const std::shared_ptr<Entity>& entity);

  std::vector<std::shared_ptr<Entity>> entities_;  // in the order of their steps
  std::map<int, std::shared_ptr<Entity>> byId_;
  int lastId_ = 0;
};

}  // namespace tupsanor
