/*
 * Steps the game's plain callbacks and managers from one persistent FrameUpdater. Initialize
 * creates the updater and the MainManager and registers the manager's three steps as ordinary
 * callbacks, so a frame runs from the engine through the updater's lists to the managers. Driver
 * holds both objects and the pause count, and the static GameWatch functions work on it. Adding
 * callbacks, managers or routines needs Initialize first; after Dispose it can be called again.
 */
#include "services/startup/game_watch.h"

#include "platform/platform.h"
#include "platform/render/camera.h"
#include "services/entities/event_bus.h"
#include "services/run_state.h"

namespace tupsanor {
namespace {

struct Driver {
  Ref<FrameUpdater> updater;
  std::unique_ptr<MainManager> mainManager;
  PauseCounter pause;
};

Driver& TheDriver() { return RunState<Driver>(); }

// Null, with an error, before the initialisation.
FrameUpdater* Updater() {
  FrameUpdater* updater = TheDriver().updater;
  if (!updater) LogError("尚未初始化，请先初始化");
  return updater;
}

}  // namespace

REGISTER_TYPE(FrameUpdater, Behaviour);

void FrameUpdater::Wake() {
  object()->Keep();
  Scenes::Loaded().Add(this, &FrameUpdater::OnSceneLoaded);
}

void FrameUpdater::Update() {
  if (GameWatch::IsRunning()) renderCallBacks_(Time::Delta());
}

void FrameUpdater::FixedUpdate() {
  if (!GameWatch::IsRunning()) return;
  Guarded(this, "FixedUpdate", [this] { fixedCallBacks_(Time::kStep); });
  // Added after the callbacks, so in the third step they read two steps' worth of time. A callback
  // that pauses the driver does not undo the step under way: its time still counts.
  runningTime_ += Time::kStep;
}

void FrameUpdater::LateUpdate() {
  if (GameWatch::IsRunning()) lateCallBacks_();
}

void FrameUpdater::OnSceneLoaded(const std::string&) { SetMainCamera(Camera::Main()); }

Ref<Camera> FrameUpdater::MainCamera() {
  if (!mainCamera_) SetMainCamera(Camera::Main());
  return mainCamera_;
}

void FrameUpdater::SetMainCamera(Ref<Camera> camera) {
  if (camera == mainCamera_) return;
  // Stored before the callbacks run, so one that asks for MainCamera() gets the new camera.
  mainCamera_ = camera;
  onCameraMainChange_(camera);
}

void FrameUpdater::Dispose() {
  Scenes::Loaded().RemoveAll(this);
  StopRoutines();
  // Runs while the other lists are still filled and before GameWatch::Dispose reaches the
  // managers, so a dispose callback still finds them undisposed.
  Guarded(this, "Dispose", disposeCallBacks_);
  fixedCallBacks_.Clear();
  renderCallBacks_.Clear();
  lateCallBacks_.Clear();
  disposeCallBacks_.Clear();
  object()->Destroy();
}

MainManager* MainManager::Instance() { return TheDriver().mainManager.get(); }

void GameWatch::Initialize() {
  Driver& driver = TheDriver();
  if (driver.updater) return;
  EventMain::AwakeEvent();
  // The updater must be stored before the Add calls below, which look it up through Updater() and
  // would otherwise log an error and add nothing.
  driver.updater = Object::Create("FrameUpdater")->Add<FrameUpdater>();
  driver.mainManager = std::make_unique<MainManager>();
  AddUpdateCallBack({MainManager::Instance(), &MainManager::Update});
  AddFixedUpdateCallBack({MainManager::Instance(), &MainManager::FixedUpdate});
  AddLateUpdateCallBack({MainManager::Instance(), &MainManager::LateUpdate});
  SetMainCamera(Camera::Main());
  LogInfo("游戏核心加载完成");
}

void GameWatch::Dispose() {
  Driver& driver = TheDriver();
  if (!driver.updater) return;
  driver.updater->Dispose();
  driver.mainManager->Dispose();
  EventMain::Dispose();
  // The step that asked for this may still be walking the managers.
  Engine::AtShutdown([retired = std::shared_ptr(std::move(driver.mainManager))] {});
  // The move above has emptied mainManager, so MainManager::Instance() is null from here on, and
  // clearing the updater lets Initialize build a new pair.
  driver.updater = nullptr;
}

void GameWatch::AddManager(std::shared_ptr<BaseManager> manager) {
  if (Updater()) MainManager::Instance()->AddManager(std::move(manager));
}

std::shared_ptr<LoadPress> GameWatch::LoadManager(std::function<void()> complete) {
  auto press = std::make_shared<LoadPress>();
  // Before Initialize the caller still gets a LoadPress, but its Complete stays false and the
  // callback is not called.
  if (Updater()) StartRoutine(MainManager::Instance()->LoadDatas(press, std::move(complete)));
  return press;
}

void GameWatch::Reset(const std::function<void()>& complete) {
  if (!Updater()) return;
  MainManager::Instance()->Reset();
  if (complete) complete();
}

void GameWatch::AddUpdateCallBack(const UpdateCallBack& callback) {
  if (auto* updater = Updater()) updater->renderCallBacks_.AppendOnce(callback);
}
void GameWatch::RemoveUpdateCallBack(const UpdateCallBack& callback) {
  if (auto* updater = Updater()) updater->renderCallBacks_.Remove(callback);
}

void GameWatch::AddFixedUpdateCallBack(const UpdateCallBack& callback) {
  if (auto* updater = Updater()) updater->fixedCallBacks_.AppendOnce(callback);
}
void GameWatch::RemoveFixedUpdateCallBack(const UpdateCallBack& callback) {
  if (auto* updater = Updater()) updater->fixedCallBacks_.Remove(callback);
}

void GameWatch::AddLateUpdateCallBack(const UpdateCallBackNoTime& callback) {
  if (auto* updater = Updater()) updater->lateCallBacks_.Append(callback);
}
void GameWatch::RemoveLateUpdateCallBack(const UpdateCallBackNoTime& callback) {
  if (auto* updater = Updater()) updater->lateCallBacks_.Remove(callback);
}

void GameWatch::AddDisposeCallBack(const UpdateCallBackNoTime& callback) {
  if (auto* updater = Updater()) updater->disposeCallBacks_.Append(callback);
}
void GameWatch::RemoveDisposeCallBack(const UpdateCallBackNoTime& callback) {
  if (auto* updater = Updater()) updater->disposeCallBacks_.Remove(callback);
}

void GameWatch::AddCameraMainChangeCallBack(const CameraCallBack& callback) {
  if (auto* updater = Updater()) updater->onCameraMainChange_.Append(callback);
}
void GameWatch::RemoveCameraMainChangeCallBack(const CameraCallBack& callback) {
  if (auto* updater = Updater()) updater->onCameraMainChange_.Remove(callback);
}

RoutineHandle GameWatch::StartRoutine(Routine routine) {
  auto* updater = Updater();
  return updater ? updater->Run(std::move(routine)) : nullptr;
}

void GameWatch::StopRoutine(RoutineHandle routine) {
  if (Updater()) routine.Stop();
}

void GameWatch::StopAllRoutines() {
  // This also ends an unfinished load begun by LoadManager, since it runs on the same updater, and
  // its Complete then stays false.
  if (auto* updater = Updater()) updater->StopRoutines();
}

Ref<Camera> GameWatch::MainCamera() {
  // Falls back without logging, as mUpdater() gives a plain null where Updater() would report an
  // error.
  return mUpdater() ? mUpdater()->MainCamera() : Camera::Main();
}

void GameWatch::SetMainCamera(Ref<Camera> camera) {
  if (!mUpdater()) return LogError("未初始化GameWatch");
  mUpdater()->SetMainCamera(camera);
}

Ref<FrameUpdater> GameWatch::mUpdater() { return TheDriver().updater; }
float GameWatch::mRunningTime() { return mUpdater() ? mUpdater()->runningTime_ : 0; }
bool GameWatch::IsRunning() { return TheDriver().pause.IsRunning(); }
// The count is kept in Driver, so it works without an updater. After two pauses, one resumption
// leaves it at 1 and the driver still idle.
void GameWatch::SetRunning(bool running) { TheDriver().pause.SetRunning(running); }

}  // namespace tupsanor
