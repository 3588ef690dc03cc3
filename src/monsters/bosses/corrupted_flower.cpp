// 魔化Dezmolt: the corrupted trick flower. Grown tall, it bears fruit and hurls snowballs; at half
// health it shrinks to one cell, hops from row to row and calls waves. Its skills go by cooldowns.
#include "battle/grid.h"
#include "battle/hazards.h"
#include "hitboxes/effect.h"
#include "monsters/bosses/boss.h"
#include "platform/platform.h"
#include "services/audio/audio_manager.h"
#include "services/game_conf.h"

namespace tupsanor {

class 魔化Dezmolt final : public Boss {
 public:
  static void Describe(Type<魔化Dezmolt>& type) {
    using Self = 魔化Dezmolt;
    type.Field("技能1冷却", &Self::技能1冷却)
        .Field("技能2冷却", &Self::技能2冷却)
        .Field("技能3冷却", &Self::技能3冷却)
        .Field("技能4冷却", &Self::技能4冷却)
        .Field("技能5冷却", &Self::技能5冷却)
        .Field("技能6冷却", &Self::技能6冷却)
        .Field("技能2伤害", &Self::技能2伤害)
        .Field("技能3伤害", &Self::技能3伤害)
        .Field("技能5伤害", &Self::技能5伤害)
        .Field("技能6伤害", &Self::技能6伤害)
        .Field("frost", &Self::frost)
        .Method("CheckSkl", &Self::CheckSkl)
        .Method("SKL1", &Self::SKL1)
        .Method("SKL2", &Self::SKL2)
        .Method("SKL3", &Self::SKL3)
        .Method("SKL4", &Self::SKL4)
        .Method("WarnOfSKL5", &Self::WarnOfSKL5)
        .Method("SKL5", &Self::SKL5)
        .Method("SKL6", &Self::SKL6);
  }

  float 技能1冷却 = 0, 技能2冷却 = 0, 技能3冷却 = 0, 技能4冷却 = 0, 技能5冷却 = 0, 技能6冷却 = 0;
  float 技能2伤害 = 0, 技能3伤害 = 0, 技能5伤害 = 0, 技能6伤害 = 0;
  const Template* frost = nullptr;  // the picture of skill 5

  void StartFight() override {
    Boss::StartFight();
    timers_.fill(99);
  }

  void Update() override {
    for (float& timer : timers_) timer += Time::Delta();
    Boss::Update();
  }

  void Hurt(const Hit& hit) override {
    if (stage == 1 && !IsDead() && HealthAtMost(0.5f)) {
      stage = 2;
      PlayClip("体型变小");
      Every(2, 10, &魔化Dezmolt::CallMountingWave);
    }
    Boss::Hurt(hit);
  }

  // Starts the first of its stage's three skills that is ready.
  void CheckSkl() {
    if (!CanAct()) return;
    const std::array cooldowns{技能1冷却, 技能2冷却, 技能3冷却, 技能4冷却, 技能5冷却, 技能6冷却};
    for (int skill = 3 * stage - 2; skill <= 3 * stage; ++skill) {
      if (timers_[skill - 1] <= cooldowns[skill - 1]) continue;
      timers_[skill - 1] = 0;
      if (skill == 3) WarnRow(targetGrid, 0.5f);
      return PlayClip(fmt::format("技能{}", skill));
    }
  }

  void SKL1() {
    for (int i = 0; i < 2; ++i) 场地机关管理器::Instance()->CreateOneFruit(RandomCell(5, 9));
  }

  void SKL2() {
    for (int i = 0; i < 2; ++i) ThrowSnowBall(技能2伤害);
  }

  // Rolls a great snowball down the row of the last throw.
  void SKL3() { SweepRow(Conf().魔化Dezmolt的雪球, 技能3伤害, targetGrid); }

  // Comes up again on another cell.
  void SKL4() {
    const Ref<网格> cell = 网格管理器::Instance()->GetGridByVector(7, RandomInt(1, 4));
    if (!cell) return;
    currGrid = cell;
    SetSortingOrder(450 - 100 * Row());
    lineNums = {Row()};
    SetPosition(cell->position);
  }

  void WarnOfSKL5() { WarnCell(currGrid, 0.6f, true); }

  void SKL5() {
    ShowEffect(frost, currGrid->position);
    Crush(currGrid, 技能5伤害, Element::冰);
  }

  void SKL6() { ThrowSnowBall(技能6伤害); }

 private:
  void OnInit() override {
    Boss::OnInit();
    lineNums = {1, 2, 3};
    AddElement(actualElement_A);
    SetSortingOrder(500 - 100 * Row());
  }

  void OnSlain() override { PlayClip("死亡"); }

  void ThrowSnowBall(float damage) {
    PlayEFAudio(Conf().大型冰史莱姆发射冰弹, 0.5f);
    targetGrid = RandomCell(1, 5);
    WarnCell(targetGrid, 1, true);
    Lob(Conf().雪猪首领的雪球, damage, -300, targetGrid);
  }

  std::array<float, 6> timers_{};  // seconds since each skill last began
};
REGISTER_TYPE(魔化Dezmolt, Boss);

}  // namespace tupsanor
