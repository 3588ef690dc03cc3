/*
 * Moves the trick flowers cell by cell, and ties their armour to their ability to shoot. Move and
 * the shooting methods are registered by name, while a change in armour arrives through
 * OnArmorValueChange.
 */
#include "monsters/beasts/trick_flower.h"

#include "battle/grid.h"
#include "battle/level_manager.h"
#include "platform/platform.h"
#include "services/audio/audio_manager.h"
#include "services/game_conf.h"

namespace tupsanor {

REGISTER_TYPE(Dezmolt基类, 魔物基类);
REGISTER_TYPE(冰霜Dezmolt, Dezmolt基类);

void Dezmolt基类::Describe(Type<Dezmolt基类>& type) {
  type.Field("armour", &Dezmolt基类::armour)
      .Method("Move", &Dezmolt基类::Move)
      .Method("StartShootAnimation", &Dezmolt基类::StartShootAnimation);
}

const AudioClip* Dezmolt基类::AttackAudioClip() const { return Conf().Tobrunk人攻击; }

void Dezmolt基类::OnInit() {
  maxArmorValue = 40;
  repulseResistanceProportion = 0.8f;
  if (LevelManager::Fighting()) PlayClip("出土", 0);
}

void Dezmolt基类::Move() {
  PlayEFAudio(Conf().Dezmolt钻地, 0.9f);
  const Ref<网格管理器> grid = 网格管理器::Instance();
  // Taken before the hop, so the harm is dealt by a flower that already stood in column 0.
  const Ref<网格> here = grid->GetGridByWorldPos(Position());
  if (here && here->Column() == 0) After(0.5f, &Dezmolt基类::HurtTupsanor);
  // Without a cell 1.4 to the left the flower stays where it is.
  if (const Ref<网格> next = grid->GetGridByWorldPos(Position() + Vec2{-1.4f, 0})) {
    SetPosition(next->position + OffsetPos());
  }
  if (ArmorValue() > 0) return;
  SetArmor(Element_A(), maxArmorValue);
  // Counterpart of the -0.5 added when the armour breaks; the two must stay equal.
  AddLastingBonus(0, 0.5f);
}

void Dezmolt基类::OnArmorValueChange() {
  armour->SetActive(ArmorValue() > 0);
  if (ArmorValue() > 0) return;
  PlayClip("眩晕", 0.2f);
  AddLastingBonus(0, -0.5f);
}

void Dezmolt基类::StartShootAnimation() {
  // Finding no target keeps the old value, which is null once a ball has flown.
  if (const Ref<网格> target = TakeAim()) targetGrid_ = target;
}

void Dezmolt基类::ShootBall() {
  if (ArmorValue() <= 0) return;
  // Without a target cell the ball goes 5 units straight ahead.
  const Vec2 target =
      targetGrid_ ? targetGrid_->position + Vec2{0.1f, 0} : Position() + Vec2{-5, 0};
  Fire(Ball(), {.atk = BallAtk(), .from = Position() + CreateArrowOffsetPos(), .target = target});
  targetGrid_ = nullptr;
}

void 冰霜Dezmolt::Describe(Type<冰霜Dezmolt>& type) {
  type.Field("冰弹伤害", &冰霜Dezmolt::冰弹伤害).Method("Shoot", &冰霜Dezmolt::Shoot);
}

const Template* 冰霜Dezmolt::Ball() const { return Conf().冰Mabrezzo的冰弹; }

Routine 冰霜Dezmolt::Shoot() {
  // The stream lasts about 4 seconds. Armour is checked per ball, so a break silences the rest
  // until it is restored.
  for (int ball = 0; ball < 20; ++ball) {
    ShootBall();
    co_await Seconds(0.2f);
  }
}

}  // namespace tupsanor
