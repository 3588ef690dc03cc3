#include "monsters/monster.h"
#include "platform/platform.h"
#include "services/game_conf.h"

namespace tupsanor {

// The snow boar: a plain walker, who tosses whatever is in its way without breaking its stride.
class 雪猪 final : public 魔物基类 {
  Vec2 OffsetPos() const override { return {0, 0.3f}; }
  const AudioClip* AttackAudioClip() const override { return Conf().Tobrunk人攻击; }
  Element Element_A() const override { return Element::物理; }
  void OnInit() override { AttackAnimation = WalkAnimation; }
};
REGISTER_TYPE(雪猪, 魔物基类);

}  // namespace tupsanor
