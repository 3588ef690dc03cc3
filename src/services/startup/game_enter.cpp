// GameEnter: the hall scene's entry. The first one starts the game and stays for the whole run;
// each one shows the hall.
#include "platform/platform.h"
#include "platform/render/camera.h"
#include "platform/system/engine.h"
#include "services/logging/debuger.h"
#include "services/startup/game_watch.h"
#include "services/startup/hall_world.h"
#include "services/windows/ui_module.h"

namespace tupsanor {

class GameEnter final : public Behaviour {
 public:
  static void Describe(Type<GameEnter>& type) { type.Field("UIRoot", &GameEnter::UIRoot); }

  void Wake() override {
    if (first_) {
      UIRoot->Destroy();  // the first entry's stays, with the windows below it
    } else {
      StartUp();
    }
    if (Engine::Failed()) return;
    if (auto* hall = World::GetLogicCtrl<HallLogicCtrl>()) hall->InitHall();
  }

  void OnQuit() override { WorldManager::DestoryWorld<HallWorld>(); }

  Ref<Object> UIRoot;

 private:
  void StartUp() {
    first_ = this;
    object()->Keep();
    Debuger::InitLog();
    GameWatch::Initialize();
    // Without its windows the hall would stay black.
    try {
      UIModule::Ins().Init();
    } catch (const ContentError& error) {
      return Engine::Fail(error.what());
    }
    GameWatch::AddCameraMainChangeCallBack({&UIModule::Ins(), &UIModule::SetCanvasCamera});
    WorldManager::CreatWorld<HallWorld>();
  }

  static inline Ref<GameEnter> first_;
};

REGISTER_TYPE(GameEnter, Behaviour);

}  // namespace tupsanor
