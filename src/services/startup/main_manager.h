// BaseManager: a plain object that the update driver steps. MainManager: the list of them.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/routine.h"

namespace tupsanor {

// Pauses nest: it takes as many resumptions to run again.
class PauseCounter {
 public:
  bool IsRunning() const { return pauses_ == 0; }
  void SetRunning(bool running) { pauses_ = running ? std::max(pauses_ - 1, 0) : pauses_ + 1; }

 private:
  int pauses_ = 0;
};

// The progress of loading the managers.
struct LoadPress {
  // For the managers to fill.
  std::string Title, Des;
  float Max = 0, CurNum = 0;
  int CurIndex = 0, AllIndex = 0;
  // Kept by the loader.
  int ManagerCount = 0, CurManagerNum = 0;
  bool Complete = false;
};

class BaseManager {
 public:
  virtual ~BaseManager() = default;

  virtual void Init() { OnInit(); }
  virtual void Update(float dt) { OnUpdate(dt); }
  virtual void FixedUpdate(float dt) { OnFixedUpdate(dt); }
  virtual void LateUpdate() { OnLateUpdate(); }
  virtual void Dispose() { OnDispose(); }
  Routine LoadData(std::shared_ptr<LoadPress> press) { return OnLoadData(std::move(press)); }
  void Reset() { OnReset(); }

  bool IgnorePause = false;  // keeps its steps while MainManager is paused

 protected:
  virtual void OnInit() {}
  virtual Routine OnLoadData(std::shared_ptr<LoadPress>) { co_return; }
  virtual void OnReset() {}
  virtual void OnUpdate(float /*dt*/) {}
  virtual void OnFixedUpdate(float /*dt*/) {}
  virtual void OnLateUpdate() {}
  virtual void OnDispose() {}
};

class MainManager final : public Tracked, public PauseCounter {
 public:
  // Null while the driver is not initialised.
  static MainManager* Instance();

  void AddManager(std::shared_ptr<BaseManager> manager);
  void RemoveManager(const BaseManager& manager);
  // One manager after another.
  Routine LoadDatas(std::shared_ptr<LoadPress> press, std::function<void()> complete);
  void Reset();
  void Dispose();

  void Update(float dt);
  void FixedUpdate(float dt);
  void LateUpdate();

 private:
  template <class... Args>
  void Step(void (BaseManager::*step)(Args...), Args... args);

  std::vector<std::shared_ptr<BaseManager>> managers_;
};

}  // namespace tupsanor
