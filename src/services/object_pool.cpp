/*
 * Hands out instances of templates and takes them back for reuse. Spawn goes through the manager
 * to the template's ObjectPool, which reuses an idle instance or makes one. Release finds the way
 * back through the Poolable marker that CreateNew adds. The flag handedOut_ tells an instance in
 * use from an idle one, and made_ lists both kinds so that Clear can reach them.
 */
#include "services/object_pool.h"

#include "platform/platform.h"

namespace tupsanor {

REGISTER_TYPE(Poolable, Behaviour);
REGISTER_TYPE(ObjectPoolManager, Behaviour);

Ref<Object> ObjectPool::Get() {
  Ref<Poolable> instance;
  while (!instance && !inactive_.empty()) {
    // Its last user may have destroyed it after the release.
    if (inactive_.front() && !inactive_.front()->object()->Doomed()) instance = inactive_.front();
    inactive_.pop_front();
  }
  if (!instance) instance = CreateNew();
  // Set before the activation, so that a release made while the object is being activated already
  // counts.
  instance->handedOut_ = true;
  instance->SetActive(true);
  return instance->object();
}

void ObjectPool::Release(Poolable& instance) {
  // Tests and clears the flag in one step, so a repeated release, even one made during the
  // deactivation below, cannot queue the instance twice.
  if (!std::exchange(instance.handedOut_, false)) return;
  Object& object = *instance.object();
  object.SetActive(false);
  if (object.Doomed()) return;
  ResetObject(object);
  // With 100 instances idle, the next one released is destroyed instead of queued. Prewarm does
  // not apply this limit.
  if (Count(inactive_) >= kMaxIdle) return object.Destroy();
  inactive_.push_back(&instance);
}

void ObjectPool::Prewarm(int count) {
  for (int i = 0; i < count; ++i) {
    const Ref<Poolable> instance = CreateNew();
    instance->SetActive(false);
    inactive_.push_back(instance);
  }
}

void ObjectPool::Clear() {
  inactive_.clear();
  // Destroys the instances still in use along with the idle ones. The list is detached first, so
  // made_ is already empty while the objects are being destroyed.
  for (const Ref<Poolable>& instance : std::exchange(made_, {})) {
    if (instance) instance->object()->Destroy();
  }
}

Ref<Poolable> ObjectPool::CreateNew() {
  const Ref<Poolable> instance = Instantiate(prefab_, {.parent = home_})->Add<Poolable>();
  instance->OriginalPrefab = prefab_;
  // Entries of destroyed instances are swept out only when the vector is full. At capacity 8 with
  // 3 of them gone, it shrinks to 5 and the push needs no new memory.
  if (made_.size() == made_.capacity()) std::erase(made_, nullptr);
  made_.push_back(instance);
  return instance;
}

void ObjectPool::ResetObject(Object& instance) {
  // Only the parent, the position and the rotation are reset here; whatever else a user changed
  // has to be set again after the next Spawn.
  if (instance.RawParent() != home_) instance.SetParent(home_, /*keepWorldPose=*/false);
  instance.SetLocalPosition({});
  instance.SetLocalRotation(0);
}

void ObjectPoolManager::OnDestroy() {
  for (auto& [prefab, pool] : pools_) pool.Clear();
  pools_.clear();
}

Ref<Object> ObjectPoolManager::GetObject(const Template* prefab) { return PoolOf(prefab).Get(); }

void ObjectPoolManager::ReleaseObject(Ref<Object> instance) {
  if (!instance) return;
  if (Poolable* marker = instance->Peek<Poolable>()) {
    const auto pool = pools_.find(marker->OriginalPrefab);
    if (pool != pools_.end()) return pool->second.Release(*marker);
  }
  // Reached by an object without a marker, or with one whose template has no pool here.
  instance->Destroy();
}

void ObjectPoolManager::PrewarmPool(const Template* prefab, int count) {
  PoolOf(prefab).Prewarm(count);
}

ObjectPool& ObjectPoolManager::PoolOf(const Template* prefab) {
  if (!prefab) throw std::invalid_argument("the pool was asked for a template that is not set");
  // Makes the pool on the first request, with the manager's own object as its home. References
  // into a std::map stay valid when other pools are added, so the result can be used while that
  // happens.
  return pools_.try_emplace(prefab, prefab, object()).first->second;
}

Ref<Object> Spawn(const Template* prefab) {
  return ObjectPoolManager::Instance()->GetObject(prefab);
}

void Release(Ref<Object> instance) { ObjectPoolManager::Instance()->ReleaseObject(instance); }

}  // namespace tupsanor
