#include "battle/level_manager.h"
#include "monsters/monster.h"
#include "platform/platform.h"
#include "services/audio/audio_manager.h"
#include "services/game_conf.h"

namespace tupsanor {

// The whirl orb: flies until it tires or is shot down, then walks. Wind does it no harm.
class 旋风球 final : public 魔物基类 {
 public:
  static void Describe(Type<旋风球>& type) {
    type.Method("Recover", &旋风球::Recover).Method("Fly", &旋风球::Fly);
  }

  void Hurt(const Hit& incoming) override {
    if (IsDead()) return;
    Hit hit = incoming;
    hit.value = ElementalLifeOnHurt(hit.element, hit.value);
    if (Hp() - hit.value <= maxHp * ByMode(0.75f, 0.5f)) Fall_();
    魔物基类::Hurt(hit);
  }

 private:
  Vec2 OffsetPos() const override { return {0, 0.3f}; }
  const AudioClip* AttackAudioClip() const override { return Conf().Tobrunk人攻击; }
  Element Element_A() const override { return Element::风; }

  void OnInit() override {
    if (!LevelManager::Fighting()) return;
    repulseResistanceProportion = 1.2f;
    isFlying = true;
    After(70, &旋风球::Fall_);
  }

  void Fall_() {
    if (!isFlying || falled_) return;
    PlayEFAudio(Conf().旋风球坠落, 0.7f);
    Collapse("坠落");
    WalkAnimation = ObjectName() + "地面行走";
    isFlying = false;
    falled_ = true;
  }

  void Recover() { SetCurrState(AkumaState::Walk); }

  // Takes off for good: it falls only once.
  void Fly() {
    PlayClip("起飞");
    WalkAnimation = ObjectName();
    isFlying = true;
    currState = AkumaState::Walk;
  }

  bool falled_ = false;
};
REGISTER_TYPE(旋风球, 魔物基类);

}  // namespace tupsanor
