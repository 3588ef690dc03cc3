#include "characters/melee/melee.h"

#include "battle/run_buffs.h"
#include "hitboxes/effect.h"
#include "platform/platform.h"
#include "services/audio/audio_manager.h"

namespace tupsanor {

Ref<效果物体基类> MeleeCharacter::Deal(HurtType kind, const Stroke& stroke) {
  PlayEFAudio(stroke.sound, stroke.volume);
  return Strike(stroke.effect, {.pos = stroke.offset,
                                .atk = stroke.damage,
                                .rows = stroke.rows,
                                .maxHits = stroke.maxHits,
                                .hurtTypes = {kind}});
}

void MeleeCharacter::NormalHit(const Stroke& stroke) {
  Deal(HurtType::Skl_A, stroke);
  AfterA();
}

void MeleeCharacter::Swing(std::string_view suffix) {
  constexpr float kWoundUp = 0.32f;
  if (!IsHeld()) animator->PlayFrom(ObjectName() + std::string(suffix), kWoundUp, 0.03f);
}

float MeleeCharacter::UnhastenedCooldown() const {
  return Buff管理器::Has("迟滞之水") ? 2 * E冷却 : E冷却;
}

float MeleeCharacter::ShieldValue(float plain) const {
  return artifact == "Brumvex" ? plain + plain / 5 : plain;
}

// Height does not count, since either of the two may be raised on a flower.
std::vector<Ref<角色基类>> MeleeCharacter::AlliesOnNextCell() const {
  const float ahead = Position().x + 1.4f;
  std::vector<Ref<角色基类>> allies = AlliesAround();
  std::erase_if(allies, [&](const Ref<角色基类>& ally) {
    return ally->Row() != Row() || std::abs(ally->Position().x - ahead) >= 0.2f;
  });
  return allies;
}

// The end of a level takes every effect back, and by now this one may be another unit's.
void MeleeCharacter::EndOwn(Ref<效果物体基类> effect) {
  if (effect && effect->character.get() == this) effect->Destroy();
}

}  // namespace tupsanor
