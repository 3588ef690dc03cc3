// 陨星: the meteor. It hovers out of reach, calling waves and strengthening them, and can be hurt
// only in the stun that follows each fifth wave's defeat.
#include "battle/grid.h"
#include "battle/hazards.h"
#include "hitboxes/effect.h"
#include "monsters/bosses/boss.h"
#include "monsters/monster_registry.h"
#include "platform/platform.h"

namespace tupsanor {

// Runs in a cycle: CreateAkuma counts five waves, CheckParalyzed waits for the field to empty and
// opens the stun, and Recover closes it and starts the count again.
class 陨星 final : public Boss {
 public:
  static void Describe(Type<陨星>& type) {
    type.Field("技能1伤害", &陨星::技能1伤害)
        .Field("ps1", &陨星::ps1)
        .Field("ps2", &陨星::ps2)
        .Field("ps3", &陨星::ps3)
        .Field("ps4", &陨星::ps4)
        .Field("starlight", &陨星::starlight)
        .Watch("WaveNum", &陨星::WaveNum)
        .Method("CheckSkl", &陨星::CheckSkl)
        .Method("CreateAkuma", &陨星::CreateAkuma)
        .Method("Move", &陨星::Move)
        .Method("WarnOfSKL6", &陨星::WarnOfSKL6)
        .Method("SKL6", &陨星::SKL6)
        .Method("Recover", &陨星::Recover);
  }

  float 技能1伤害 = 0;                  // the shield that it gives each minion
  Ref<Object> ps1, ps2, ps3, ps4;       // the omens that tell skills 1 to 4 apart
  const Template* starlight = nullptr;  // the picture on a minion that a skill reaches
  int WaveNum = 0;                      // called since the last stun

  void Hurt(const Hit& incoming) override {
    if (HealthAtMost(0.6f)) stage = 2;
    Hit hit = incoming;
    // One stun costs it about a fifth of its full health. With 1000 at the start, a hit of 100 at
    // 810 lands in full and leaves 710; from then on hits count as 0.
    if (actualHp <= lastHp_ - 0.2f * maxHp) hit.value = 0;
    Boss::Hurt(hit);
  }

  void CreateAkuma() {
    // After five waves no more come until a stun resets the count; otherwise the field might never
    // empty.
    if (WaveNum >= kWavesInCycle) return;
    // The limit is 3 in stage 1 and 12 in stage 2.
    CallWave(stage * stage * 3, 2);
    ++WaveNum;
  }

  void CheckSkl() {
    if (!CanAct()) return;
    HideOmens();
    // Draws 1 to 4 in stage 1. Stage 2 adds 5, which falls to the default and shows no omen.
    switch (RandomInt(1, stage == 1 ? 5 : 6)) {
      case 1:
        return Bless(ps1, &陨星::SKL1);
      case 2:
        return Bless(ps2, &陨星::SKL2);
      case 3:
        return Bless(ps3, &陨星::SKL3);
      case 4:
        return Bless(ps4, &陨星::SKL4);
      default:
        return SKL5();
    }
  }

  void WarnOfSKL6() {
    for (const Ref<网格>& cell : CellsOf(6, 9)) {
      if (cell->currBarrier.empty()) WarnCell(cell, 0.3f);
    }
  }

  // The meteor shower.
  void SKL6() {
    // The same columns as WarnOfSKL6; change both together.
    for (const Ref<网格>& cell : CellsOf(6, 9)) {
      场地机关管理器::Instance()->CreateOneMeteoriteFragment(cell);
    }
  }

  void Recover() {
    WaveNum = 0;
    PlayClip("");
    SetCurrState(AkumaState::Walk);
    Hide(true);
  }

 private:
  static constexpr int kWavesInCycle = 5;
  static constexpr float kBlessingSeconds = 10;

  void OnInit() override {
    Boss::OnInit();
    // Hurt measures the loss from here until the first stun sets a new mark.
    lastHp_ = actualHp;
    Every(1, 1, &陨星::CheckParalyzed);
    Hide(true);
  }

  void OnSlain() override {
    HideOmens();
    PlayClip("飞走");
    After(3, &Boss::AfterDead);
  }

  void Hide(bool hidden) {
    // The flag and the collider must change together.
    isHiding = hidden;
    Collider->SetEnabled(!hidden);
  }

  void CheckParalyzed() {
    if (WaveNum != kWavesInCycle || !Minions().empty()) return;
    // Reset at once, or the next check a second later would start the stun again.
    WaveNum = 0;
    // The new mark has to be set before hits can land, or the last stun's losses would use up this
    // one's share.
    lastHp_ = actualHp;
    Hide(false);
    HideOmens();
    PlayClip("瘫痪");
    SetCurrState(AkumaState::Paralyzed);
  }

  std::vector<Ref<魔物基类>> Minions() const {
    std::vector<Ref<魔物基类>> minions = 魔物管理器::Instance()->akumas;
    // The meteor is in the same list. Left in, it would bless itself and the field would never
    // count as empty.
    std::erase_if(minions, [this](const auto& akuma) { return !akuma || akuma.get() == this; });
    return minions;
  }

  void HideOmens() {
    for (const Ref<Object>& omen : {ps1, ps2, ps3, ps4}) omen->SetActive(false);
  }

  void Bless(Ref<Object> omen, void (陨星::*skill)(魔物基类&) const) {
    for (const Ref<魔物基类>& minion : Minions()) {
      (this->*skill)(*minion);
      ShowEffect(starlight, minion->Position());
    }
    // The omen appears even when there is no minion to bless.
    omen->SetActive(true);
  }

  void SKL1(魔物基类& minion) const {
    minion.SetShield("陨星技能1", stage == 1 ? 技能1伤害 : 2 * 技能1伤害);
  }

  void SKL2(魔物基类& minion) const {
    minion.AddBuff(stage == 1 ? "陨星技能2" : "陨星技能2强化", kBlessingSeconds);
  }

  // Heals just what is missing: 150 of 200 gets 50.
  void SKL3(魔物基类& minion) const { minion.Treat(minion.maxHp - minion.Hp()); }

  void SKL4(魔物基类& minion) const {
    // Stage 2 doubles the bonus from 0.75 to 1.5, for the same ten seconds.
    minion.SetBonus(Element::物理, 0, stage == 1 ? 0.75f : 1.5f, 0, kBlessingSeconds,
                    stage == 1 ? "陨星技能4" : "陨星技能4强化");
  }

  // Three to five fragments.
  static void SKL5() { 场地机关管理器::Instance()->CreateMeteoriteFragments(RandomInt(3, 6)); }

  float lastHp_ = 0;  // as the latest stun began
};
REGISTER_TYPE(陨星, Boss);

}  // namespace tupsanor
