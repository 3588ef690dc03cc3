/*
 * Supplies the bandits' attack sound and the shot shared by those who fight from afar. Shoot takes
 * damage, projectile and flight path from the subclass, so a new kind only has to override those
 * hooks.
 */
#include "monsters/bandits/bandits.h"

#include "platform/platform.h"
#include "services/game_conf.h"

namespace tupsanor {

REGISTER_TYPE(Wuzzarin基类, 魔物基类);
REGISTER_TYPE(普通Wuzzarin, Wuzzarin基类);
REGISTER_TYPE(Wuzzarin药剂师基类, Wuzzarin基类);
REGISTER_TYPE(冰之药剂师, Wuzzarin药剂师基类);
REGISTER_TYPE(火之药剂师, Wuzzarin药剂师基类);
REGISTER_TYPE(神射手, Wuzzarin药剂师基类);

const AudioClip* Wuzzarin基类::AttackAudioClip() const { return Conf().Tobrunk人攻击; }

// Without a grid cell there is no shot, and the state stays as it is.
void Wuzzarin药剂师基类::Shoot() {
  if (!currGrid) return;
  Fire(Arrow(), {.atk = ATK(),
                 .from = Position() + createArrowOffsetPos,
                 .vx = -500,
                 .target = AimPoint(),
                 .parabolic = ArrowParabolic()});
  Recover();
  SetCurrState(AkumaState::Walk);
}

Routine Wuzzarin药剂师基类::DoRepulsed(float time, float speed, Ref<角色基类> chara) {
  // Breaks off the aim before the knockback starts, so the bandit is walking again afterwards.
  if (currState == AkumaState::Aim) SetCurrState(AkumaState::Walk);
  return 魔物基类::DoRepulsed(time, speed, chara);
}

const Template* 冰之药剂师::Arrow() const { return Conf().冰之药剂师的冰瓶; }
const Template* 火之药剂师::Arrow() const { return Conf().火之药剂师的燃烧瓶; }
const Template* 神射手::Arrow() const { return Conf().射手Tobrunk人的箭; }

}  // namespace tupsanor
