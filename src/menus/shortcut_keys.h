// ShortCutKeyManager: the keys for pause and fight speed, and the developer's function keys.
#pragma once

#include "services/singleton.h"

namespace tupsanor {

class ShortCutKeyManager final : public Singleton<ShortCutKeyManager> {
 public:
  static constexpr int kToggleSpeed = 3;

  static void Describe(Type<ShortCutKeyManager>& type);
  void Update() override;

  // 1, 2 or kToggleSpeed; only in a fight.
  void ChangeTimeSpeed(int speed);

 private:
  void ReadLevelKeys();
  void ReadDeveloperKeys();
  void EnterEditor();
};

}  // namespace tupsanor
