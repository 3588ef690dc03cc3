/*
 * Finds the template path for a window's name, rebuilds that table from the templates below the
 * roots, and hands out the UI settings.
 */
#include "services/windows/window_config.h"

#include "platform/platform.h"

namespace tupsanor {

void WindowData::Describe(Type<WindowData>& type) {
  type.Field("name", &WindowData::name).Field("path", &WindowData::path);
}

void WindowConfig::Describe(Type<WindowConfig>& type) {
  type.Field("windowRootArr", &WindowConfig::windowRootArr);
  type.Field("windowDataList", &WindowConfig::windowDataList);
}

std::string WindowConfig::PathOf(const std::string& name) const {
  // With duplicate names the first entry wins, so the order of the list matters.
  for (const WindowData& window : windowDataList) {
    if (window.name == name) return window.path;
  }
  LogError("{}不存在在配置文件中，请检查预制体存放位置，或配置文件", name);
  return {};
}

void WindowConfig::GeneratorWindowConfig() {
  const Names templates = Template::LeafNames();
  std::vector<WindowData> found;
  for (const std::string& root : windowRootArr) {
    for (const std::string& path : templates) {
      // The added slash keeps the root "Hall" from taking in "Hallway/X". A path
      // "Window/Shop/ShopWindow" is listed under the name "ShopWindow".
      if (path.starts_with(root + "/")) found.push_back({Split(path, "/").back(), path});
    }
  }
  if (found.size() == windowDataList.size())
    return LogInfo("预制体个数没有发生改变，不生成窗口配置");
  windowDataList = std::move(found);
}

void UISetting::Describe(Type<UISetting>& type) {
  type.Field("SINGMASK_SYSTEM", &UISetting::SINGMASK_SYSTEM);
}

// Falls back on the member defaults when the asset cannot be loaded, so callers always get a valid
// reference.
const UISetting& UISetting::Ins() {
  static const UISetting defaults;
  const UISetting* loaded = LoadResource<UISetting>("UISetting");
  return loaded ? *loaded : defaults;
}

}  // namespace tupsanor
