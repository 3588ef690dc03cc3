// 伤害数字: the number that a hit or a heal throws up.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/core/behaviour.h"

namespace tupsanor {

class Template;
class Text;

class 伤害数字 final : public Behaviour {
 public:
  static void Describe(Type<伤害数字>& type);
  // A number at that place in the world, ready for ShowHurtNum.
  static Ref<伤害数字> Create(Vec2 position);

  Ref<Text> text;
  const Template* shieldMark = nullptr;  // goes beside the share that shields took

  // A heal has the element "治疗" and a negative value. `UpOrDown` is true for up.
  void ShowHurtNum(int hurtValue, std::string_view element, bool UpOrDown, bool isShield,
                   bool crit);

  void Update() override;

 private:
  // A burst throws up hundreds of numbers in one step, so each lives by the Update that it has
  // anyway for its drift, rather than by a routine of its own. Every frame after the one it came in
  // takes it one step on through these.
  enum class Phase { Popping, Holding, Fading };

  void Age();
  void Hold(float seconds);
  void Fade(int framesLeft);

  Vec2 driftTarget_;
  float drifted_ = 0;  // seconds
  Phase phase_ = Phase::Holding;
  std::int64_t shownIn_ = 0;  // the frame
  float popped_ = 0;          // seconds
  std::int64_t fadesAt_ = 0;  // in game ticks
  int fadeFramesLeft_ = 0;
};

}  // namespace tupsanor
