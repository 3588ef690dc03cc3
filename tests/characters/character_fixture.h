// CharacterTest: a running level with what tests of characters keep needing.
#pragma once

#include "characters/character.h"
#include "characters/character_registry.h"
#include "characters/traveller/traveller.h"
#include "monsters/monster.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "support/game/battle_test.h"

namespace tupsanor {

class CharacterTest : public BattleTest {
 protected:
  static constexpr float kDummyHp = 1'000'000;

  // A monster that stays where it is put, strikes nobody, and outlasts the test.
  static Ref<魔物基类> SpawnDummy(int row, float column) {
    const Ref<魔物基类> dummy = SpawnAkuma("Tobrunk人", row, column);
    dummy->maxHp = dummy->actualHp = kDummyHp;
    dummy->SetEnabled(false);
    return dummy;
  }
  static float DamageTo(Ref<魔物基类> dummy) { return kDummyHp - dummy->Hp(); }

  void ClickAt(Vec2 world) {
    Input::Post(MoveEvent{View::Current().WorldToScreen(world)});
    for (const bool down : {true, false}) {
      Input::Post(ButtonEvent{MouseButton::Left, down});
      Frames();
    }
  }

  static Ref<旅行者> Traveller() { return 角色管理器::Instance()->travller; }
  static float MissingHp(Ref<角色基类> unit) { return unit->actMaxHp - unit->Hp(); }
};

}  // namespace tupsanor
