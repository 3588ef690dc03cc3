// Collider: a trigger shape. Switch it with SetEnabled; others know it by its object's tag.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/behaviour.h"

namespace tupsanor {

class Body;

class Collider final : public Behaviour {
 public:
  static void Describe(Type<Collider>& type);

  // In the object's own space: a box of `size`, or a circle when `radius` is above 0.
  Vec2 offset;
  Vec2 size{1, 1};
  float radius = 0;

  const std::string& Tag() const { return RawObject()->Tag(); }
  Bounds WorldBounds() const;

  void OnEnable() override;
  void OnDisable() override;
  void OnParentChanged() override { examined_ = false; }

 private:
  friend class Physics;

  // The shape as it lies in the world.
  struct Shape {
    Vec2 centre;
    Vec2 half;
    Vec2 axis{1, 0};
    float radius = 0;
    Bounds bounds;
  };
  // One stretch of a collider's being enabled: a reused collider is a new party.
  struct Party {
    Ref<Collider> collider;
    std::uint64_t serial = 0;
  };
  Shape CurrentShape() const;

  // What the trigger step reads of every collider in every step, beside the object and the fields
  // above; then what it reads of a sensor, and last what it reads of one whose contacts change.
  int tagIndex_ = -1;
  bool examined_ = false;
  unsigned callbacks_ = 0;
  std::uint64_t sensedTags_ = 0;
  // Itself as others hold it, made once: a new Ref would read the slot and the table of
  // generations.
  Party party_;  // whose serial is 0 while it is switched off
  Ref<Body> body_;
  std::vector<Party> touching_;  // by serial
  // The behaviours that hear this collider's contacts, gathered from the objects when first
  // needed, and again once a behaviour has been attached anywhere since.
  struct Listeners {
    static constexpr int kRoom = 4;
    std::uint64_t attachments = 0;  // Object::Attachments() when they were gathered
    int count = -1;                 // -1 when there are more than there is room for
    int own = 0;                    // how many of them are on this collider's object
    std::array<Ref<Behaviour>, kRoom> all;
  } listeners_;
  int place_ = -1;
};

// The enabled colliders that touch the box right now, in the order they were enabled.
std::vector<Ref<Collider>> OverlapBox(Vec2 centre, Vec2 size);

}  // namespace tupsanor
