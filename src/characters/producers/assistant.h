// 助战Tuvrik: the assistant beside the stone, who drops currency all through the fight. It is no
// character: nothing can hit it.
#pragma once

#include "platform/core/behaviour.h"

namespace tupsanor {

class Sprite;
class SpriteRenderer;

class 助战Tuvrik final : public Behaviour {
 public:
  static void Describe(Type<助战Tuvrik>& type);

  const Sprite* tuvrik = nullptr;
  const Sprite* bigtuvrik = nullptr;  // with the shop's upgrade

  void Init();
  void GoToPool();

  void Wake() override;

 private:
  void BornTirrak();
  Routine Light(float duration);

  Ref<SpriteRenderer> sp_;
  bool isBig_ = false;
};

}  // namespace tupsanor
