// 超巨型水史莱姆: the giant water slime. It fills all five rows, deepens the water, throws bubbles
// and slimes, leaps onto the field, and heals the other monsters.
#include <utility>
#include <vector>

#include "battle/grid.h"
#include "hitboxes/effect.h"
#include "monsters/bosses/boss.h"
#include "monsters/monster_registry.h"
#include "platform/platform.h"
#include "services/audio/audio_manager.h"
#include "services/game_conf.h"

namespace tupsanor {

class 超巨型水史莱姆 final : public Boss {
 public:
  static void Describe(Type<超巨型水史莱姆>& type) {
    using Self = 超巨型水史莱姆;
    type.Field("技能2伤害", &Self::技能2伤害)
        .Field("技能3伤害", &Self::技能3伤害)
        .Field("技能4伤害", &Self::技能4伤害)
        .Field("whirlpool", &Self::whirlpool)
        .Field("splash", &Self::splash)
        .Field("healing", &Self::healing)
        .Method("CheckSkl", &Self::CheckSkl)
        .Method("CreateAkuma", &Self::CallMountingWave)
        .Method("WarnOfSKL1", &Self::WarnOfSKL1)
        .Method("SKL1", &Self::SKL1)
        .Method("SKL2", &Self::SKL2)
        .Method("SKL3_Move1", &Self::SKL3_Move1)
        .Method("SKL3_Hurt", &Self::SKL3_Hurt)
        .Method("SKL3_Move2", &Self::SKL3_Move2)
        .Method("SKL4", &Self::SKL4)
        .Method("SKL5", &Self::SKL5);
  }

  float 技能2伤害 = 0, 技能3伤害 = 0, 技能4伤害 = 0;
  // The pictures of skills 1, 3 and 5.
  const Template* whirlpool = nullptr;
  const Template* splash = nullptr;
  const Template* healing = nullptr;

  void Hurt(const Hit& incoming) override {
    Hit hit = incoming;
    hit.value = ElementalLifeOnHurt(hit.element, hit.value);
    Boss::Hurt(hit);
  }

  void CheckSkl() {
    if (!CanAct()) return;
    const int skill = RandomInt(1, 6);
    PlayClip(fmt::format("技能{}", skill), 0.2f);
    if (skill != 3) return;
    targetGrid = RandomCell(1, 5);
    WarnCell(targetGrid, 0.4f, true);  // until it lands
  }

  // The flood takes its cells at the blow, so they are chosen and rung as the slime rears up.
  void WarnOfSKL1() {
    floodCells_.clear();
    for (int i = 0; i < kFloodCells; ++i) {
      floodCells_.push_back(RandomCell(1, 5));
      WarnCell(floodCells_.back(), kFloodWarning, true);
    }
  }

  void SKL1() {
    if (floodCells_.empty()) {
      for (int i = 0; i < kFloodCells; ++i) floodCells_.push_back(RandomCell(1, 5));
    }
    for (const Ref<网格>& cell : std::exchange(floodCells_, {})) {
      targetGrid = cell;
      if (!targetGrid) continue;
      网格管理器::Instance()->SetDeepWaterGrid(targetGrid);
      ShowEffect(whirlpool, targetGrid->position);
    }
  }

  void SKL2() { Volley(RandomInt(3, 5), Conf().水护罩法师的水球, 技能2伤害, 1); }

  void SKL3_Move1() {
    if (!targetGrid) return;
    SetPosition(targetGrid->position);
    SetSortingOrder((4 - targetGrid->Row()) * 100);
  }

  void SKL3_Hurt() {
    if (!targetGrid) return;
    ShowEffect(splash, targetGrid->position);
    Crush(targetGrid, 技能3伤害, Element::水);
  }

  void SKL3_Move2() {
    SetPosition({6, 0});
    currGrid = 网格管理器::Instance()->GetGridByWorldPos({6, -1});
    SetSortingOrder((4 - Row()) * 100);
  }

  void SKL4() { Volley(RandomInt(4, 6), Conf().超巨型水史莱姆的水史莱姆, 技能4伤害, 3); }

  void SKL5() {
    for (int second = 0; second < 10; ++second) {
      After(static_cast<float>(second), &超巨型水史莱姆::RangeTreat);
    }
  }

 private:
  static constexpr int kFloodCells = 3;
  // A ring speed that lasts from the start of the flood clip to its blow.
  static constexpr float kFloodWarning = 0.69f;

  std::vector<Ref<网格>> floodCells_;  // rung, and not yet flooded

  Element Element_A() const override { return Element::水; }

  void OnInit() override {
    Boss::OnInit();
    element_Unabated = {Element::水};
    lineNums = {0, 1, 2, 3, 4};
    SKL3_Move2();
    AddElement(Element::水);
  }

  // The death clip is drawn for its own place, so a leap ends here.
  void OnSlain() override {
    SKL3_Move2();
    PlayClip("死亡");
  }

  void Volley(int count, const Template* projectile, float damage, int firstColumn) {
    for (int i = 0; i < count; ++i) {
      PlayEFAudio(Conf().大型水史莱姆发射水球, 0.7f);
      Lob(projectile, damage, -300, RandomCell(firstColumn, 5));
    }
  }

  void RangeTreat() {
    for (const Ref<魔物基类>& akuma : Snapshot(魔物管理器::Instance()->akumas)) {
      if (!akuma || akuma->IsBoss()) continue;
      akuma->Treat(akuma->maxHp * 0.05f);
      ShowEffect(healing, akuma->Position());
    }
  }
};
REGISTER_TYPE(超巨型水史莱姆, Boss);

}  // namespace tupsanor
