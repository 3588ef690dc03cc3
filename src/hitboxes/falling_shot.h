// FallingShot: a projectile that drops from the sky, and ends at the height it was aimed at.
#pragma once

#include "hitboxes/projectile.h"

namespace tupsanor {

class FallingShot : public 子弹基类 {
 public:
  void Update() override {
    子弹基类::Update();
    if (isShoot && Position().y < targetPos.y) Stop();
  }

 protected:
  void OnHandOut() override { canHurtAir = true; }
};

}  // namespace tupsanor
