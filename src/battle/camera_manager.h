// 镜头管理器: pans the level's camera between the stone and the monsters' side, and shakes it.
#pragma once

#include <optional>

#include "services/singleton.h"

namespace tupsanor {

class 镜头管理器 final : public SceneSingleton<镜头管理器> {
 public:
  static void Describe(Type<镜头管理器>& type);

  float baseShakeIntensity = 0.01f;
  float baseShakeDuration = 0.2f;
  float dampingSpeed = 1;
  float shakeGain = 1;      // widens every shake alike; the bare intensities are under a pixel
  bool use3DShake = false;  // jitter within a ball rather than a square

  void StartMove();
  // Pans back to begin the fight; `ByButton` when the player has confirmed a team.
  void MoveForLVStartBack(bool ByButton);
  void TriggerShake(std::optional<float> customDuration = {},
                    std::optional<float> customIntensity = {});

  void Wake() override;
  void OnEnable() override;
  void Update() override;

 private:
  void Pan(float targetX, bool isToRight);
  Routine DoMove(float targePosX, float speed, bool isToRight);
  void ArriveAtMonsters();
  Vec2 Jitter() const;

  RoutineHandle pan_;
  float shakeDurationRemaining_ = 0;
  float maxShakeIntensity_ = 0;
  Vec2 originalLocalPosition_;
};

}  // namespace tupsanor
