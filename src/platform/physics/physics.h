// Physics: moves the bodies and reports trigger contacts, once in every fixed step.
#pragma once

#include <vector>

#include "platform/physics/collider.h"

namespace tupsanor {

// Contacts have a direction: a collider whose behaviours have trigger callbacks is a sensor, and
// looks only through the colliders whose tags they sense. Box2D tests the exact shapes.
class Physics {
 public:
  static void Step();
  // Tells the sensors of the colliders that were switched off since the last call.
  static void DeliverExits();
  static void Reset();

 private:
  friend class Body;
  friend class Collider;
  friend std::vector<Ref<Collider>> OverlapBox(Vec2 centre, Vec2 size);

  using Party = Collider::Party;
  using Shape = Collider::Shape;
  struct Contact;
  struct Exact;
  class Lane;
  struct Sensor;
  struct State;

  static State& state();
  static void Examine(Collider& collider);
  static void Track(Collider& collider);
  static void FindContacts(const Sensor& sensor);
  static bool Touch(const Shape& a, const Shape& b);
  static bool TouchOnTheWay(const Shape& sensor, Vec2 travel, const Shape& other);
  static std::vector<Ref<Collider>> Touching(const Shape& shape);
  static bool Present(const Party& party);
  static void Deliver(const Contact& contact);
  template <class F>
  static void ForEachListener(Collider& sensor, F&& visit);
};

}  // namespace tupsanor
