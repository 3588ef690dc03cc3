// The game's one world, whose one behaviour opens the windows of the hall.
#pragma once

#include "services/startup/world.h"

namespace tupsanor {

class HallWorld final : public World {
 public:
  static constexpr std::string_view kGroup = "GameLogic.Hall";

  void OnCreate() override;
  void OnDestroy() override;
  void OnDestroyPostProcess(const std::string& args) override;
};

// Reached through `World::GetLogicCtrl<HallLogicCtrl>()`.
class HallLogicCtrl final : public ILogicBehaviour {
 public:
  static constexpr std::string_view kGroup = HallWorld::kGroup;

  void OnCreate() override {}
  void OnDestroy() override {}

  // On every entry to the hall scene.
  void InitHall();
  void OpenMap();
  // Makes the next entry go on to the map.
  void NeedOpenMap() { openMap_ = true; }

 private:
  bool openMap_ = false;
};

class HallWorldScriptExecutionOrder final : public IBehaviourExecution {
 public:
  Names GetLogicBehaviourExecution() const override { return {"HallLogicCtrl"}; }
  Names GetDataBehaviourExecution() const override { return {}; }
  Names GetMsgBehaviourExecution() const override { return {}; }
};

}  // namespace tupsanor
