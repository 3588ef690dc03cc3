// MeleeCharacter: what the swords, spears and greatswords have in common. Each of their hits is an
// area effect, started at or just ahead of the unit.
#pragma once

#include "characters/character.h"

namespace tupsanor {

class AudioClip;

class MeleeCharacter : public 角色基类 {
 protected:
  // A hit and its sound.
  struct Stroke {
    const AudioClip* sound = nullptr;
    float volume = 1;
    const Template* effect = nullptr;
    Vec2 offset;
    float damage = 0;
    int rows = 1;
    int maxHits = kIntMax;
  };

  Ref<效果物体基类> Deal(HurtType kind, const Stroke& stroke);
  // Deals it, and runs AfterA.
  void NormalHit(const Stroke& stroke);
  // For a hit that lands at once: plays the unit's own state from the top of its wind-up.
  void Swing(std::string_view suffix);
  // E冷却 for a skill that run buffs can slow, but not hasten.
  float UnhastenedCooldown() const;
  // A shield's value after the artifact set.
  float ShieldValue(float plain) const;
  std::vector<Ref<角色基类>> AlliesOnNextCell() const;

  // Ends an effect that this unit keeps, and drops the handle.
  template <class T>
  void End(Ref<T>& kept) {
    EndOwn(std::exchange(kept, nullptr));
  }

 private:
  void EndOwn(Ref<效果物体基类> effect);
};

}  // namespace tupsanor
