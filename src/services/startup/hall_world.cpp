/*
 * Opens the hall window on each entry to the hall, followed by the map window if that was asked
 * for beforehand.
 */
#include "services/startup/hall_world.h"

#include "menus/hall_window.h"
#include "menus/map_window.h"
#include "platform/platform.h"
#include "services/windows/ui_module.h"

namespace tupsanor {

[[maybe_unused]] static const bool registered = TypeManager::Register<HallLogicCtrl>();

void HallWorld::OnCreate() { LogInfo("HallWorld  OnCreate >>>"); }
void HallWorld::OnDestroy() { LogInfo("HallWorld  OnDestroy >>>"); }
void HallWorld::OnDestroyPostProcess(const std::string&) {
  LogInfo("HallWorld  OnDestroyPostProcess >>>");
}

void HallLogicCtrl::InitHall() {
  UIModule::Ins().PopUpWindow<HallWindow>();
  // The exchange clears the request before the map opens, so one NeedOpenMap() leads to one map.
  if (std::exchange(openMap_, false)) OpenMap();
}

void HallLogicCtrl::OpenMap() { UIModule::Ins().PopUpWindow<MapWindow>(); }

}  // namespace tupsanor
