// MonsterTest: BattleTest with what the tests of every monster family need.
#pragma once

#include "characters/character.h"
#include "monsters/monster.h"
#include "monsters/monster_registry.h"
#include "monsters/shield.h"
#include "support/game/battle_test.h"

namespace tupsanor {

class MonsterTest : public BattleTest {
 protected:
  static constexpr float kDummyHp = 1'000'000;

  // A character who draws fire, never strikes back and outlasts any test.
  static Ref<角色基类> PlaceDummy(int row, int column) {
    const Ref<角色基类> dummy = PlaceChar("Tuvrik", row, column);
    dummy->StopRoutines();
    dummy->CancelCalls();
    dummy->actMaxHp = kDummyHp;
    dummy->SetHp(kDummyHp);
    return dummy;
  }
  static float Lost(Ref<角色基类> dummy) { return kDummyHp - dummy->Hp(); }
  static float Lost(Ref<魔物基类> akuma) { return std::trunc(akuma->maxHp) - akuma->Hp(); }

  // The active objects, anywhere in the scene, that were made from that template.
  static std::vector<Ref<Object>> Made(std::string_view name) {
    std::vector<Ref<Object>> made;
    for (std::vector<Ref<Object>> open = Object::Roots(); !open.empty();) {
      const Ref<Object> object = open.back();
      open.pop_back();
      if (!object->Active()) continue;
      if (WithoutClone(object->name) == name) made.push_back(object);
      std::ranges::copy(object->Children(), std::back_inserter(open));
    }
    return made;
  }

  // How far right it moves in that time.
  float Travel(Ref<魔物基类> akuma, float seconds) {
    const float start = akuma->Position().x;
    Pass(seconds);
    return akuma->Position().x - start;
  }
};

}  // namespace tupsanor
