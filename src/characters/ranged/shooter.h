// Shooter: a character that fights down its row from afar, and what archers have in common.
#pragma once

#include "characters/character.h"

namespace tupsanor {

class AudioClip;

class Shooter : public 角色基类 {
 protected:
  struct Aim {
    Vec2 point;
    HurtTypes hurtTypes{HurtType::Skl_A};
  };

  // A stream of shots straight down the row.
  struct Volley {
    const Template* shot = nullptr;
    float atk = 0;
    int count = 0;
    float pause = 0;
    HurtTypes hurtTypes;
  };

  // Arrows out of the sky, around the nearest monster ahead.
  struct Rain {
    const Template* arrow = nullptr;
    float atk = 0;
    float pause = 0;
    const AudioClip* sound = nullptr;
  };

  static constexpr float kShotVolume = 0.4f;

  std::optional<Target> CheckAttack() override { return FindInRow(); }

  // A careful shot goes for the monster's weak point, and for the body of one that flies.
  Aim AimCarefully(const Target& target) const;
  // Where a skill lands: on the target, or far down the row when that is gone.
  Vec2 SkillAim(const Target& target) const { return target.Position({7, Position().y}); }
  // An effect on all that it touches in three rows.
  Ref<效果物体基类> CastWide(const Template* effect, Vec2 pos, float atk, HurtType kind);
  Routine ShootVolley(Volley volley);
  Routine ShootRain(Rain rain);
};

}  // namespace tupsanor
