/*
 * Wakes each component at most once, and passes a composite's steps down to its active children.
 */
#include "services/entities/component.h"

#include "platform/platform.h"

namespace tupsanor {

void Component::Init() {
  // An inactive component leaves the flag down, so its first SetActive(true) still wakes and
  // starts it.
  if (!active_ || std::exchange(initialised_, true)) return;
  OnWake();
  OnStart();
}

void Component::SetActive(bool active) {
  if (std::exchange(active_, active) == active) return;
  if (!active) return OnDisable();
  Init();
  OnEnable();
}

template <class... Args>
void Composite::Step(void (Component::*step)(Args...), Args... args) {
  if (!IsActive()) return;
  for (const auto& child : Snapshot(children_)) {
    // Both are checked at the child's turn, since an earlier one may have switched it off or
    // removed it in this same step.
    if (child->IsActive() && Contains(children_, child)) ((*child).*step)(args...);
  }
}

void Composite::OnUpdate(float dt) { Step(&Component::OnUpdate, dt); }
void Composite::OnFixedUpdate(float dt) { Step(&Component::OnFixedUpdate, dt); }
void Composite::OnLateUpdate() { Step(&Component::OnLateUpdate); }

void Composite::Add(std::shared_ptr<Component> child) {
  children_.push_back(child);
  child->Init();
}

void Composite::Remove(std::shared_ptr<Component> child) {
  // Taken out first, because its hook may dispose of the entity, and so come back here.
  if (RemoveFirst(children_, child)) child->OnDestroy();
}

void Composite::RemoveAll() {
  for (const auto& child : Snapshot(children_)) Remove(child);
}

}  // namespace tupsanor
