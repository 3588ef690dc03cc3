// ScreenManager: full screen or a 16:9 window. The choice is kept in the preferences, and so holds
// for every save slot.
#pragma once

#include "services/singleton.h"

namespace tupsanor {

class ScreenManager final : public Singleton<ScreenManager> {
 public:
  static constexpr float TARGET_ASPECT = 16.f / 9;

  void Wake() override;

  void LoadSettings();
  void OnWindowToggleChanged(bool isWindowed);
  // True when windowed.
  static bool GetCurrentWindowMode();

 private:
  static void SaveSettings(Vec2 size);
};

}  // namespace tupsanor
