/*
 * Turns a target into a point to shoot at and launches the shots that archers share. AimCarefully
 * and CastWide do their work at once, while ShootVolley and ShootRain are routines that wait
 * between shots and must be run or awaited. Both take their settings by value, so these outlast
 * the caller's own copy.
 */
#include "characters/ranged/shooter.h"

#include "battle/grid.h"
#include "hitboxes/effect.h"
#include "hitboxes/projectile.h"
#include "monsters/monster.h"
#include "platform/platform.h"
#include "services/audio/audio_manager.h"
#include "services/game_conf.h"

namespace tupsanor {

Shooter::Aim Shooter::AimCarefully(const Target& target) const {
  Aim aim{target.Position(Position() + Vec2{10, 0})};
  // Without a monster the aim stays on the target's position, or ten units ahead as the fallback.
  if (!target.akuma) return aim;
  if (const Ref<Object> weakPoint = target.akuma->WeakPoint()) {
    aim.point = weakPoint->Position();
    aim.hurtTypes.Add(HurtType::Weakness);
  }
  // Raises whichever point was chosen, so y = 2 becomes 2.5.
  if (target.akuma->isFlying) aim.point.y += 0.5f;
  return aim;
}

Ref<效果物体基类> Shooter::CastWide(const Template* effect, Vec2 pos, float atk, HurtType kind) {
  return Cast(effect, {.pos = pos, .character = this, .atk = atk, .rows = 3, .hurtTypes = {kind}});
}

Routine Shooter::ShootVolley(Volley volley) {
  for (int i = 0; i < volley.count; ++i) {
    PlayEFAudio(Conf().射击, kShotVolume);
    const Vec2 from = Position() + Vec2{RandomFloat(-0.3f, 0.3f), RandomFloat(-0.5f, 0.5f)};
    Fire(volley.shot, {.atk = volley.atk,
                       .pos = from,
                       .vx = 500,
                       .targetPos = from + Vec2{1, 0},
                       .hurtTypes = volley.hurtTypes});
    // The pause also follows the last shot.
    co_await Seconds(volley.pause);
  }
}

Routine Shooter::ShootRain(Rain rain) {
  constexpr int kArrows = 60;
  constexpr float kSky = 15;
  // Aim and row are fixed once, so the rain does not follow a monster that moves.
  const Vec2 aim = BurstAim(true);
  const int row = 网格管理器::Instance()->GetGridByWorldPos(aim)->Row();
  for (int i = 0; i < kArrows; ++i) {
    PlayEFAudio(rain.sound, kShotVolume);
    // Start and target share this x, so each arrow falls straight down.
    const float x = aim.x + RandomFloat(-2, 2);
    Launch(rain.arrow, {.atk = rain.atk,
                        .pos = {x, kSky},
                        .vx = 800,
                        .lineNum = row,
                        .targetPos = {x, aim.y},
                        .character = this,
                        .hurtTypes = {HurtType::Skl_Q}});
    co_await Seconds(rain.pause);
  }
}

}  // namespace tupsanor
