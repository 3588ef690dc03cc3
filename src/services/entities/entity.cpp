/*
 * Steps entities through their manager and ends them in two stages. Each pass calls the entities
 * not yet marked, which step their components and then their own hook. Dispose ends the components
 * and the view and marks the entity; a fixed pass of the manager later takes it out of both the
 * list and the id map.
 */
#include "services/entities/entity.h"

#include "platform/platform.h"
#include "services/entities/entity_view.h"
#include "services/run_state.h"
#include "services/startup/game_watch.h"

namespace tupsanor {
namespace {

std::shared_ptr<EntityManager>& TheManager() { return RunState<std::shared_ptr<EntityManager>>(); }

}  // namespace

void Entity::Init() {
  ID = EntityManager::Instance().GetNewID();
  isDispose = toldDisposed_ = false;
  OnInit();
}

void Entity::Update(float dt) {
  components.OnUpdate(dt);
  if (!toldDisposed_) OnUpdate(dt);
}

void Entity::FixedUpdate(float dt) {
  components.OnFixedUpdate(dt);
  if (!toldDisposed_) OnFixedUpdate(dt);
}

void Entity::LateUpdate() {
  components.OnLateUpdate();
  if (!toldDisposed_) OnLateUpdate();
}

void Entity::Dispose() {
  if (toldDisposed_) return;
  components.OnDestroy();
  // Say the first of two components calls Dispose from its hook: that inner call removes the
  // second, ends the view and tells the entity. Without this return the outer call would dispose
  // of the view again.
  if (toldDisposed_) return;  // by a component's destroy hook
  isDispose = true;
  if (const Ref<EntityViewBase> view = EntityView()) view->Dispose();
  TellDisposed();
}

void Entity::TellDisposed() {
  if (!std::exchange(toldDisposed_, true)) OnDispose();
}

EntityManager& EntityManager::Instance() {
  if (!TheManager()) {
    GameWatch::Initialize();
    TheManager() = std::make_shared<EntityManager>();
    GameWatch::AddManager(TheManager());
  }
  return *TheManager();
}

void EntityManager::AddEntity(std::shared_ptr<Entity> entity) {
  // Init comes first, because it gives the ID under which the map stores the entity.
  entity->Init();
  byId_[entity->ID] = entity;
  entities_.push_back(std::move(entity));
}

std::shared_ptr<Entity> EntityManager::GetEntity(int id) const {
  if (const auto found = byId_.find(id); found != byId_.end()) return found->second;
  LogError("不存在ID为{}的对象", id);
  return nullptr;
}

void EntityManager::OnInit() { LogInfo("对象管理系统加载完成"); }

void EntityManager::OnUpdate(float dt) {
  for (const auto& entity : Snapshot(entities_)) {
    if (!entity->isDispose) entity->Update(dt);
  }
}

void EntityManager::OnLateUpdate() {
  for (const auto& entity : Snapshot(entities_)) {
    if (!entity->isDispose) entity->LateUpdate();
  }
}

void EntityManager::OnFixedUpdate(float dt) {
  std::vector<std::shared_ptr<Entity>> marked;
  for (const auto& entity : Snapshot(entities_)) {
    if (entity->isDispose) {
      marked.push_back(entity);
    } else {
      entity->FixedUpdate(dt);
    }
  }
  // If entity 2 disposes of 1 and 3 in its step, 3 is found marked later in the same pass and
  // dropped here, while 1 waits for the next fixed step.
  for (const auto& entity : marked) Drop(entity);
}

void EntityManager::OnReset() {
  entities_.clear();
  for (const auto& [id, entity] : Snapshot(byId_)) Drop(entity);
  lastId_ = 0;
}

void EntityManager::OnDispose() {
  OnReset();
  TheManager() = nullptr;
}

void EntityManager::Drop(const std::shared_ptr<Entity>& entity) {
  // This does not run Dispose, so components and view are not ended here; an entity that was told
  // before is not told again.
  entity->isDispose = true;
  entity->TellDisposed();
  byId_.erase(entity->ID);
  RemoveFirst(entities_, entity);
}

}  // namespace tupsanor
