// GalleryWindow: the characters, monsters, weapons and artifacts that the player knows.
#pragma once

#include "services/windows/window_base.h"

namespace tupsanor {

class GalleryWindow final : public WindowBase {
 public:
  void ShowCharacter();
  void ShowMonster();
  void ShowWeapon();
  void ShowArtifact();
};

}  // namespace tupsanor
