// Scenes: which one is loaded, and the change to another between frames.
#pragma once

#include <string>

#include "platform/core/event.h"

namespace tupsanor {

class Scenes {
 public:
  // At the end of this frame, destroys every object that is not kept and builds scenes/NAME.yaml.
  static void Load(std::string name);
  // True from Load until the new scene has woken.
  static bool Loading();
  static const std::string& ActiveName();
  // How many scenes have been built: it changes with each.
  static int Changes();
  // Raised with the scene's name after its objects have woken and before they start.
  static Event<const std::string&>& Loaded();

  // For the engine's frame. A first scene that cannot be loaded throws a ContentError, since there
  // is no other to stay in; a later one is logged.
  static void ChangeIfAsked();
  static void Reset();
};

}  // namespace tupsanor
