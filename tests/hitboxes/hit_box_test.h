// HitBoxTest: a level with targets that stand still and outlast any test.
#pragma once

#include "hitboxes/effect.h"
#include "hitboxes/projectile.h"
#include "platform/platform.h"
#include "services/game_conf.h"
#include "support/game/monster_test.h"

namespace tupsanor {

class HitBoxTest : public MonsterTest {
 protected:
  void SetUp() override {
    MonsterTest::SetUp();
    EnterLevel();
  }

  static Ref<魔物基类> Post(int row, float column, const std::string& kind = "Tobrunk人") {
    const Ref<魔物基类> post = SpawnAkuma(kind, row, column);
    post->SetCurrState(AkumaState::Idle);
    post->ElementDMGRES = {};
    post->maxHp = kDummyHp;
    post->SetHp(kDummyHp);
    return post;
  }

  static const Template* Named(const std::string& name) { return LoadResource<Template>(name); }

  // A shot of 100 from the left end of the row, with no archer behind it.
  static Ref<子弹基类> ShootRight(const Template* shot, int row) {
    const Vec2 from = Cell(row, 0)->position;
    return Launch(
        shot, {.atk = 100, .pos = from, .vx = 900, .lineNum = row, .targetPos = from + Vec2{1, 0}});
  }

  // A monster's shot of 100 from column 7.
  static Ref<子弹基类> ShootLeft(const Template* shot, int row, ObjType side = ObjType::Akuma,
                                 Ref<魔物基类> shooter = nullptr) {
    return Launch(shot, {.atk = 100,
                         .pos = Cell(row, 7)->position,
                         .vx = -900,
                         .lineNum = row,
                         .targetPos = Cell(row, 0)->position,
                         .akuma = shooter,
                         .master = side});
  }
};

}  // namespace tupsanor
