// The update driver. FrameUpdater is a persistent behaviour that hands the steps of a frame to
// plain callbacks and follows the main camera from scene to scene; GameWatch is the way to it.
#pragma once

#include "platform/core/behaviour.h"
#include "services/callbacks.h"
#include "services/startup/main_manager.h"

namespace tupsanor {

class Camera;

using UpdateCallBack = Callback<float>;  // gets the length of the step
using UpdateCallBackNoTime = Callback<>;
using CameraCallBack = Callback<Ref<Camera>>;

class FrameUpdater final : public Behaviour {
 public:
  void Wake() override;
  void Update() override;
  void FixedUpdate() override;
  void LateUpdate() override;

  Ref<Camera> MainCamera();
  void SetMainCamera(Ref<Camera> camera);
  // Calls the dispose callbacks, and ends.
  void Dispose();

 private:
  friend class GameWatch;
  void OnSceneLoaded(const std::string& scene);

  CallbackList<Ref<Camera>> onCameraMainChange_;
  CallbackList<float> fixedCallBacks_, renderCallBacks_;
  CallbackList<> lateCallBacks_, disposeCallBacks_;
  Ref<Camera> mainCamera_;
  float runningTime_ = 0;
};

// Before Initialize, whatever would change the driver logs an error and does nothing.
class GameWatch {
 public:
  static void Initialize();
  static void Dispose();

  static void AddManager(std::shared_ptr<BaseManager> manager);
  // Begins to load the managers' data.
  static std::shared_ptr<LoadPress> LoadManager(std::function<void()> complete = {});
  static void Reset(const std::function<void()>& complete = {});

  // In these two lists a callback stands only once.
  static void AddUpdateCallBack(const UpdateCallBack& callback);
  static void RemoveUpdateCallBack(const UpdateCallBack& callback);
  static void AddFixedUpdateCallBack(const UpdateCallBack& callback);
  static void RemoveFixedUpdateCallBack(const UpdateCallBack& callback);

  static void AddLateUpdateCallBack(const UpdateCallBackNoTime& callback);
  static void RemoveLateUpdateCallBack(const UpdateCallBackNoTime& callback);
  static void AddDisposeCallBack(const UpdateCallBackNoTime& callback);
  static void RemoveDisposeCallBack(const UpdateCallBackNoTime& callback);
  static void AddCameraMainChangeCallBack(const CameraCallBack& callback);
  static void RemoveCameraMainChangeCallBack(const CameraCallBack& callback);

  // Routines that outlive the scene.
  static RoutineHandle StartRoutine(Routine routine);
  static void StopRoutine(RoutineHandle routine);
  static void StopAllRoutines();

  static Ref<Camera> MainCamera();
  static void SetMainCamera(Ref<Camera> camera);
  static Ref<FrameUpdater> mUpdater();
  // The fixed steps taken while running, in seconds.
  static float mRunningTime();
  // While paused the driver calls nothing. Pauses nest.
  static bool IsRunning();
  static void SetRunning(bool running);
};

}  // namespace tupsanor
