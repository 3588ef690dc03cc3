#include "menus/screen_manager.h"

#include "platform/platform.h"
#include "platform/system/preferences.h"
#include "platform/system/screen.h"

namespace tupsanor {
namespace {

constexpr int kDefaultWidth = 1280;
constexpr int kLeastWidth = 320;
constexpr int kGreatestWidth = 16384;

}  // namespace

REGISTER_TYPE(ScreenManager, Behaviour);

void ScreenManager::Wake() {
  // A later visit to the hall must not take the full screen's width for the window's.
  if (!IsCopy()) LoadSettings();
  Singleton::Wake();
}

void ScreenManager::LoadSettings() { OnWindowToggleChanged(GetCurrentWindowMode()); }

void ScreenManager::OnWindowToggleChanged(bool isWindowed) {
  Screen::SetFullScreen(!isWindowed);
  SetPreference("WindowedMode", isWindowed ? 1 : 0);
  if (!isWindowed) return SaveSettings(Screen::Size());

  const int width =
      std::clamp(GetPreference("WindowWidth", kDefaultWidth), kLeastWidth, kGreatestWidth);
  Screen::SetWindowed(width, RoundToInt(float(width) / TARGET_ASPECT));
  // The screen takes that size only after this frame.
  SaveSettings(Screen::WindowedSize());
}

bool ScreenManager::GetCurrentWindowMode() { return GetPreference("WindowedMode", 0) == 1; }

void ScreenManager::SaveSettings(Vec2 size) {
  SetPreference("WindowWidth", ToInt(size.x));
  SetPreference("WindowHeight", ToInt(size.y));
}

}  // namespace tupsanor
