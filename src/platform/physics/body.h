// Body: moves its object by velocity, force and gravity, and hears the colliders below it.
#pragma once

#include "platform/core/behaviour.h"

namespace tupsanor {

class Body final : public Behaviour {
 public:
  static constexpr float kGravity = 9.81f;
  static void Describe(Type<Body>& type);

  Vec2 velocity;
  float angularVelocity = 0;  // degrees a second
  float mass = 1;
  float gravityScale = 0;

  // Acts for the next fixed step: velocity += force x step / mass.
  void AddForce(Vec2 force) { force_ += force; }
  // Drops the velocity and any force not yet applied, as deactivation does.
  void Halt();

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Physics;
  void Step();

  Vec2 force_;
  Vec2 travel_;  // during the latest step
  int place_ = -1;
};

}  // namespace tupsanor
