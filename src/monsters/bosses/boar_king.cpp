// 雪猪首领: the great snow boar king. He stands on two rows, charges down the lower one, throws
// snowballs and ices columns over; at half health he learns to set the frozen boars loose.
#include "battle/grid.h"
#include "battle/hazards.h"
#include "battle/obstacle.h"
#include "monsters/bosses/boss.h"
#include "platform/platform.h"
#include "services/audio/audio_manager.h"
#include "services/game_conf.h"

namespace tupsanor {

class 雪猪首领 final : public Boss {
 public:
  static void Describe(Type<雪猪首领>& type) {
    using Self = 雪猪首领;
    type.Field("雪球伤害", &Self::雪球伤害)
        .Method("CheckSkl", &Self::CheckSkl)
        .Method("CreateAkuma", &Self::CreateAkuma)
        .Method("SKL1", &Self::SKL1)
        .Method("Skl1_hurt", &Self::Attack)
        .Method("Move", &Self::Move)
        .Method("ThrowSnowBall", &Self::ThrowSnowBall)
        .Method("WarnOfSKL3", &Self::WarnOfSKL3)
        .Method("SKL3", &Self::SKL3)
        .Method("WarnOfSKL6", &Self::WarnOfSKL6)
        .Method("SKL4", &Self::SKL4)
        .Method("SKL6", &Self::SKL6);
  }

  int 雪球伤害 = 0;

  void StartFight() override {
    Boss::StartFight();
    lineNums = {Row(), Row() + 1};
  }

  void Hurt(const Hit& hit) override {
    if (HealthAtMost(0.5f)) stage = 2;
    Boss::Hurt(hit);
  }

  void CheckSkl() {
    if (CanAct()) PlayClip(fmt::format("技能{}", RandomInt(1, stage == 1 ? 4 : 6)));
  }

  void CreateAkuma() { CallWave(5 * stage); }

  // The charge.
  void SKL1() {
    PlayEFAudio(Conf().雪猪首领冲撞);
    Run(DoPush());
    WarnRow(currGrid, 1);
  }

  // Back to the right edge, on a random pair of rows.
  void Move() {
    const int targetLine = RandomInt(0, 3);
    const Ref<网格> cell = 网格管理器::Instance()->GetGridByVector(8, targetLine);
    if (cell) Run(DoMove({7, cell->position.y}));
  }

  void ThrowSnowBall() {
    PlayEFAudio(Conf().雪猪首领投掷, 0.7f);
    targetGrid = RandomCell(1, 5);
    WarnCell(targetGrid, 0.5f, true);
    Lob(Conf().雪猪首领的雪球, static_cast<float>(雪球伤害), -500, targetGrid);
  }

  // The frost takes a column at once, so its cells are rung while he draws breath.
  void WarnOfSKL3() {
    frostColumn_ = RandomColumn();
    WarnColumns(frostColumn_, frostColumn_, kFrostWarning);
  }

  void SKL3() {
    const int column = frostColumn_ ? std::exchange(frostColumn_, 0) : RandomColumn();
    IceOver(column, column);
  }

  void WarnOfSKL6() { WarnColumns(7, 9, kGreatFrostWarning); }

  void SKL6() { IceOver(7, 9); }

  // The stamp that breaks every ice boar.
  void SKL4() {
    Shake();
    const auto barriers = Snapshot(障碍物管理器::Instance()->barriers);
    for (auto barrier = barriers.rbegin(); barrier != barriers.rend(); ++barrier) {
      if (*barrier && (*barrier)->IsIceBoar()) (*barrier)->Dead(false);
    }
  }

 private:
  // Ring speeds that last from the breath to the blow of the frost clips.
  static constexpr float kFrostWarning = 0.65f;
  static constexpr float kGreatFrostWarning = 0.46f;

  Vec2 OffsetPos() const override { return {0, 1.85f}; }

  void OnSlain() override {
    PlayClip("死亡");
    After(3, &Boss::AfterDead);
  }

  Routine DoPush() {
    co_await Seconds(1);
    const Vec2 target = Position() - Vec2{14, 0};
    co_await Glide(target, 5);
  }

  Routine DoMove(Vec2 ground) {
    const Vec2 target = ground + OffsetPos();
    co_await Glide(target, 0.1f);
    currGrid = 网格管理器::Instance()->GetGridByWorldPos(ground);
    SetSortingOrder(450 - 100 * Row());
    lineNums = {Row(), Row() + 1};
  }

  static int RandomColumn() { return RandomInt(4, 7); }

  // A cell that holds an obstacle takes no ice, and so no ring.
  void WarnColumns(int firstColumn, int lastColumn, float speed) {
    for (const Ref<网格>& cell : CellsOf(firstColumn, lastColumn)) {
      if (cell->currBarrier.empty()) WarnCell(cell, speed);
    }
  }

  static void IceOver(int firstColumn, int lastColumn) {
    for (const Ref<网格>& cell : CellsOf(firstColumn, lastColumn)) {
      场地机关管理器::Instance()->CreateOneIce(cell);
    }
  }

  int frostColumn_ = 0;  // rung, and not yet iced over
};
REGISTER_TYPE(雪猪首领, Boss);

}  // namespace tupsanor
