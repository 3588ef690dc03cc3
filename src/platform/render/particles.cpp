/*
 * Moves, ages, emits and draws the particles of one emitter. Play only resets the clocks and marks
 * the burst as due; LateUpdate then moves those in flight, removes the expired and lets EmitDue
 * add new ones through Emit. Draw reads that state and leaves it as it is, so it can run more than
 * once for a frame.
 */
#include "platform/render/particles.h"

#include "platform/assets/type.h"
#include "platform/core/time.h"
#include "platform/render/painter.h"

namespace tupsanor {
namespace {

// For one emitter at a time: with 990 alive, a call for 50 adds 10.
constexpr int kMostParticles = 1000;

}  // namespace

REGISTER_TYPE(Particles, Visual);
void Particles::Describe(Type<Particles>& type) {
  DescribeSorting(type);
  type.Field("burst", &Particles::burst)
      .Field("rate", &Particles::rate)
      .Field("duration", &Particles::duration)
      .Field("area", &Particles::area)
      .Field("direction", &Particles::direction)
      .Field("spread", &Particles::spread)
      .Field("life", &Particles::life)
      .Field("speed", &Particles::speed)
      .Field("size", &Particles::size)
      .Field("spin", &Particles::spin)
      .Field("gravity", &Particles::gravity)
      .Field("drag", &Particles::drag)
      .Field("endScale", &Particles::endScale)
      .Field("endTint", &Particles::endTint)
      .Field("aligned", &Particles::aligned)
      .Field("additive", &Particles::additive)
      .Field("worldSpace", &Particles::worldSpace);
  type.Method("Emit", &Particles::Emit).Watch("alive", &Particles::Alive);
}

// The burst waits for the late update: a pooled object is enabled before it is placed.
void Particles::Play() {
  // Particles still in flight stay; this restarts the emission alone.
  elapsed_ = 0;
  owed_ = 0;
  emitting_ = true;
  burstDue_ = true;
}

// Takes one number from the generator even when both ends are equal.
float Particles::Between(Vec2 range) {
  const float largest = static_cast<float>(std::minstd_rand::max());
  return Lerp(range.x, range.y, static_cast<float>(random_()) / largest);
}

void Particles::Emit(int count) {
  // World particles are placed by the object once, at birth; the others stay in its units and Draw
  // places them.
  const Affine space = worldSpace ? object()->Transform() : Affine{};
  // Emitters that start together must not all look alike.
  random_.seed(random_() + static_cast<unsigned>(Time::Frame()) +
               static_cast<unsigned>(ToInt(Dot(Position(), {7919, 104729}))));
  for (count = std::min(count, kMostParticles - Alive()); count > 0; --count) {
    const Vec2 offset{Between({-0.5f, 0.5f}), Between({-0.5f, 0.5f})};
    // A direction of 90 with a spread of 60 gives headings from 60 to 120.
    const Vec2 heading = Direction(direction + Between({-spread / 2, spread / 2}));
    // Normalizing after the transform keeps the object's scale out of the speed. Life is held to
    // at least a step, since Draw divides by it.
    particles_.push_back({.pos = space.Point(offset * area),
                          .velocity = space.Vector(heading).Normalized() * Between(speed),
                          .size = Between(size),
                          .angle = spin == Vec2{} ? 0 : Between({0, 360}),
                          .spin = Between(spin),
                          .life = std::max(Between(life), Time::kStep)});
  }
}

void Particles::EmitDue(float seconds) {
  if (std::exchange(burstDue_, false)) Emit(burst);
  elapsed_ += seconds;
  if (duration > 0 && elapsed_ > duration) emitting_ = false;
  if (!emitting_) return;
  // The fraction is carried over: at a rate of 30 and steps of 0.05 seconds, 1.5 are owed, one is
  // emitted and 0.5 stays, so the next step emits two.
  owed_ += rate * seconds;
  const int due = ToInt(owed_);
  owed_ -= static_cast<float>(due);
  if (due > 0) Emit(due);
}

void Particles::LateUpdate() {
  const float seconds = Time::Delta();
  // An exponential slows equally however time is cut into frames; a drag of 1 leaves about 37% of
  // the speed after a second.
  const float slowing = std::exp(-drag * seconds);
  for (Particle& particle : particles_) {
    particle.age += seconds;
    particle.velocity = (particle.velocity + gravity * seconds) * slowing;
    particle.pos += particle.velocity * seconds;
    particle.angle += particle.spin * seconds;
  }
  // Before the emission, so that the dead free their places under the cap. New particles are first
  // drawn at age 0, where they appeared.
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life; });
  EmitDue(seconds);
}

void Particles::Draw(Painter& painter) {
  const Affine space = worldSpace ? Affine{} : object()->Transform();
  // One unit wide and as high as the sprite's shape asks, so that one scale sets the size: 40 by
  // 20 becomes 1 by 0.5.
  const Bounds box = Bounds::Around({}, {1, sprite ? sprite->size.y / sprite->size.x : 1});
  const Brush brush{.sprite = sprite, .additive = additive, .soft = true};
  for (const Particle& particle : particles_) {
    const float t = particle.age / particle.life;
    const float width = particle.size * Lerp(1, endScale, t);
    const float angle = aligned ? particle.velocity.Angle() : particle.angle;
    painter.SetTransform(space * Affine::From({particle.pos, angle, {width, width}}));
    // The tint comes on late, so that a particle is seen for most of its life.
    painter.Quad(brush, box, color * clipTint * Lerp(kWhite, endTint, t * t));
  }
}

}  // namespace tupsanor
