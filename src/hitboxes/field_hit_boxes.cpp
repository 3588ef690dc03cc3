// What the field and the reactions throw: icicles, meteors, crystal shards and reaction blasts.
#include "hitboxes/field_hit_boxes.h"

#include "battle/grid.h"
#include "battle/hazards.h"
#include "battle/obstacle.h"
#include "battle/run_buffs.h"
#include "characters/character.h"
#include "hitboxes/falling_shot.h"
#include "monsters/monster.h"
#include "platform/platform.h"
#include "services/game_conf.h"

namespace tupsanor {

// Kills everybody on the cell that it lands on, unless an obstacle stands there.
class Crusher : public FallingShot {
  virtual void LeaveBehind(Ref<网格> cell) = 0;

  void OnDead() override {
    const Ref<网格> cell = 网格管理器::Instance()->GetGridByWorldPos(targetPos);
    if (!cell || !cell->currBarrier.empty()) return;
    const std::vector<Ref<角色基类>> victims = cell->currCharacter;
    for (auto victim = victims.rbegin(); victim != victims.rend(); ++victim) {
      if (*victim) (*victim)->Dead(false);
    }
    LeaveBehind(cell);
  }
};

// An icicle.
class 冰锥 final : public Crusher {
  void LeaveBehind(Ref<网格> cell) override { 场地机关管理器::Instance()->CreateOneIce(cell); }
};
REGISTER_TYPE(冰锥, 子弹基类);

// A meteor.
class 流星 final : public Crusher {
  void LeaveBehind(Ref<网格> cell) override { 障碍物基类::Occupy(Conf().陨星碎片, cell); }
};
REGISTER_TYPE(流星, 子弹基类);

// The shard of a crystallize reaction: a shield for the first fighter that it meets.
class 结晶晶片 final : public 子弹基类 {
  bool Accepts(const AuraBearer& target) const override {
    return target.Kind() != ObjType::Character ||
           static_cast<const 角色基类&>(target).HaveElementLogoColumn;
  }
  void OnHitChar(角色基类& target) override {
    target.AddShield({.picture = Conf().结晶盾, .name = "结晶盾", .value = 200, .time = 10});
    CancelHit();
    Stop();
  }
};
REGISTER_TYPE(结晶晶片, 子弹基类);

REGISTER_TYPE(超载特效, 效果物体基类);

float 超载特效::OnHurtAkuma(float hurtValue, 魔物基类& target) {
  float force = chara && Contains(chara->artifact, "Cladrun") ? 1.5f : 1;
  if (Buff管理器::Has("Tenquaro")) force += 0.3f;
  target.AddBreak(1);
  target.Repulsed(0.3f, 0.2f * force, character);
  return hurtValue;
}

// Superconduct.
class 超导特效 final : public 效果物体基类 {
  float OnHurtAkuma(float hurtValue, 魔物基类& target) override {
    target.Superconduct();
    return hurtValue;
  }
};
REGISTER_TYPE(超导特效, 效果物体基类);

REGISTER_TYPE(冲击波特效, 效果物体基类);

float 冲击波特效::OnHurtAkuma(float /*hurtValue*/, 魔物基类& target) {
  return target.maxHp * percent;
}

// Swirl, lightning over water and every explosion are all in their templates.
class 扩散特效 final : public 效果物体基类 {};
class 水面感电特效 final : public 效果物体基类 {};
class 爆炸特效 final : public 效果物体基类 {};
REGISTER_TYPE(扩散特效, 效果物体基类);
REGISTER_TYPE(水面感电特效, 效果物体基类);
REGISTER_TYPE(爆炸特效, 效果物体基类);

}  // namespace tupsanor
