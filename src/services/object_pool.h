// The object pool, which recycles what a battle makes by the hundred.
//
//   Ref<Arrow> arrow = Spawn<Arrow>(Conf().普通箭);
//   Release(arrow->object());
#pragma once

#include <deque>
#include <map>
#include <vector>

#include "platform/assets/template.h"
#include "services/singleton.h"

namespace tupsanor {

// Marks an object as made by the pool.
class Poolable final : public Behaviour {
 public:
  const Template* OriginalPrefab = nullptr;

 private:
  friend class ObjectPool;
  bool handedOut_ = false;
};

// The instances of one template. They are made, and rest, below `home`.
class ObjectPool {
 public:
  static constexpr int kMaxIdle = 100;

  ObjectPool(const Template* prefab, Ref<Object> home) : prefab_(prefab), home_(home) {}

  Ref<Object> Get();
  void Release(Poolable& instance);
  void Prewarm(int count);
  void Clear();

 private:
  Ref<Poolable> CreateNew();
  void ResetObject(Object& instance);

  const Template* prefab_;
  Ref<Object> home_;
  std::deque<Ref<Poolable>> inactive_;
  std::vector<Ref<Poolable>> made_;  // idle or handed out
};

class ObjectPoolManager final : public Singleton<ObjectPoolManager> {
 public:
  void OnDestroy() override;

  // The instance that has been idle longest, or a new one. It is activated, and otherwise as its
  // last use left it.
  Ref<Object> GetObject(const Template* prefab);
  // Deactivates an instance and puts it back. Anything that the pool did not make is destroyed, and
  // a second release does nothing.
  void ReleaseObject(Ref<Object> instance);
  void PrewarmPool(const Template* prefab, int count);

 private:
  ObjectPool& PoolOf(const Template* prefab);

  std::map<const Template*, ObjectPool> pools_;
};

Ref<Object> Spawn(const Template* prefab);
void Release(Ref<Object> instance);

// Gives the instance's behaviour.
template <class T>
Ref<T> Spawn(const Template* prefab) {
  return Spawn(prefab)->Get<T>();
}

}  // namespace tupsanor
