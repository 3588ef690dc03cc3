/*
 * Keeps the managers in the order they were added and loads, steps, resets and disposes them in
 * that order, walking a copy of the list so that a manager may add or remove others meanwhile.
 */
#include "services/startup/main_manager.h"

#include "platform/platform.h"

namespace tupsanor {

void MainManager::AddManager(std::shared_ptr<BaseManager> manager) {
  manager->Init();
  managers_.push_back(std::move(manager));
}

void MainManager::RemoveManager(const BaseManager& manager) {
  for (const auto& known : Snapshot(managers_)) {
    if (known.get() != &manager) continue;
    known->Dispose();
    RemoveFirst(managers_, known);
  }
}

Routine MainManager::LoadDatas(std::shared_ptr<LoadPress> press, std::function<void()> complete) {
  const auto managers = managers_;
  press->ManagerCount = Count(managers);
  for (int i = 0; i < Count(managers); ++i) {
    // Counts from 1 and is set before the wait: with three managers it reads 2 while the second
    // loads.
    press->CurManagerNum = i + 1;
    co_await managers[i]->LoadData(press);
  }
  press->Complete = true;
  if (complete) complete();
}

void MainManager::Reset() {
  for (const auto& manager : Snapshot(managers_)) manager->Reset();
}

void MainManager::Dispose() {
  for (const auto& manager : Snapshot(managers_)) manager->Dispose();
}

template <class... Args>
void MainManager::Step(void (BaseManager::*step)(Args...), Args... args) {
  for (const auto& manager : Snapshot(managers_)) {
    // IgnorePause overrides only MainManager's own pause; while GameWatch is paused, the driver
    // does not call these steps at all.
    if (IsRunning() || manager->IgnorePause) ((*manager).*step)(args...);
  }
}

void MainManager::Update(float dt) { Step(&BaseManager::Update, dt); }
void MainManager::FixedUpdate(float dt) { Step(&BaseManager::FixedUpdate, dt); }
void MainManager::LateUpdate() { Step(&BaseManager::LateUpdate); }

}  // namespace tupsanor
