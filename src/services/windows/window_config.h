// The two settings assets of the window framework.
#pragma once

#include <string>
#include <vector>

#include "platform/assets/type.h"

namespace tupsanor {

struct WindowData {
  static void Describe(Type<WindowData>& type);

  std::string name;  // of the window's class
  std::string path;  // the name of its template: a root, "/", and what follows
};

struct WindowConfig final : Resource {
  static void Describe(Type<WindowConfig>& type);

  // Logs an error and gives "" for an unknown window.
  std::string PathOf(const std::string& name) const;
  // For tools: lists afresh the templates below the roots, unless their number is unchanged.
  void GeneratorWindowConfig();

  Names windowRootArr = {"GameLevel", "Hall", "Window", "Common"};
  std::vector<WindowData> windowDataList;
};

struct UISetting final : Resource {
  static void Describe(Type<UISetting>& type);
  static const UISetting& Ins();

  bool SINGMASK_SYSTEM = false;  // only the topmost window dims what is behind it
};

}  // namespace tupsanor
