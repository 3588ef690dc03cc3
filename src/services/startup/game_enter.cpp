// GameEnter: the hall scene's entry. The first one starts the game and stays for the whole run;
// each one shows the hall.
#include "platform/platform.h"
#include "platform/render/camera.h"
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
    UIModule::Ins().Init();
    GameWatch::AddCameraMainChangeCallBack({&UIModule::Ins(), &UIModule::SetCanvasCamera});
    WorldManager::CreatWorld<HallWorld>();
  }

  static inline Ref<GameEnter> first_;
};

REGISTER_TYPE(GameEnter, Behaviour);

}  // namespace tupsanor
