// Particles: a simple emitter of small pictures. It draws from a generator of its own, so adding or
// changing one never changes a run.
#pragma once

#include <random>
#include <vector>

#include "platform/render/sorting.h"
#include "platform/render/visual.h"

namespace tupsanor {

// It plays from the beginning whenever it is enabled. Without a sprite, particles are soft dots.
class Particles final : public Visual, public Drawable {
 public:
  static void Describe(Type<Particles>& type);

  int burst = 0;       // emitted at once
  float rate = 0;      // and then so many a second
  float duration = 0;  // of the emission; 0 for no end
  Vec2 area;           // the box around the object in which they appear
  float direction = 90;
  float spread = 360;  // the whole fan, in degrees
  // Each of these is drawn from [least, most]; one number gives both.
  Vec2 life{1, 1};
  Vec2 speed{1, 1};
  Vec2 size{0.2f, 0.2f};  // the width in world units
  Vec2 spin;              // degrees a second

  Vec2 gravity;
  float drag = 0;      // the share of its speed that a particle loses in a second
  float endScale = 1;  // at the end of its life
  Color endTint{1, 1, 1, 0};
  bool aligned = false;  // the picture's right side points the way it flies
  bool additive = false;
  bool worldSpace = true;  // otherwise they move, turn and scale with the object

  void Play();
  // Emits no more; those in flight live on.
  void Stop() { emitting_ = false; }
  void Emit(int count);
  int Alive() const { return static_cast<int>(particles_.size()); }

  void OnEnable() override { Play(); }
  void OnDisable() override { particles_.clear(); }
  void LateUpdate() override;
  void Draw(Painter& painter) override;

 private:
  struct Particle {
    Vec2 pos, velocity;
    float size, angle, spin, life, age;
  };

  float Between(Vec2 range);
  void EmitDue(float seconds);

  std::vector<Particle> particles_;
  std::minstd_rand random_;
  float elapsed_ = 0;
  float owed_ = 0;
  bool emitting_ = false;
  bool burstDue_ = false;
};

}  // namespace tupsanor
