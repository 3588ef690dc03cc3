// What the run buffs do to the whole field as time passes: floor effects, blizzards and curses.
#include "battle/buff_tables.h"
#include "battle/grid.h"
#include "battle/hazards.h"
#include "battle/level_manager.h"
#include "battle/run_buffs.h"
#include "characters/character.h"
#include "characters/character_registry.h"
#include "hud/cold_gauge.h"
#include "hud/ui_manager.h"
#include "monsters/monster.h"
#include "monsters/monster_registry.h"
#include "platform/platform.h"

namespace tupsanor {
namespace {

constexpr int kSnowstormOverlay = 1;

// Skips those who have died since the walk began.
template <class Unit, class Action>
void ForEachLiving(std::vector<Ref<Unit>> units, Action action) {
  // The list arrives by value, so an action that adds or removes units in the registry cannot
  // disturb this loop.
  for (const Ref<Unit>& unit : units) {
    if (unit && !unit->IsDead()) action(*unit);
  }
}

template <class Action>
void ForEachAkuma(Action action) {
  ForEachLiving(魔物管理器::Instance()->akumas, action);
}

template <class Action>
void ForEachChar(Action action) {
  ForEachLiving(角色管理器::Instance()->characters, action);
}

void CoatEverybody(Element element) {
  if (!LevelManager::Fighting()) return;
  ForEachAkuma([=](魔物基类& akuma) { akuma.AddElement(element); });
  ForEachChar([=](角色基类& unit) { unit.AddElement(element); });
}

// Goes through Hurt, so the element arrives as part of a damaging hit, unlike the bare AddElement
// of CoatEverybody.
Hit Elemental(float value, Element element) {
  return {.value = value, .element = element, .elementAmount = 1, .poiseDamage = 1};
}

Hit Piercing(float value) { return {.value = value, .hurtTypes = {HurtType::Pierce}}; }

// Columns 0 and 1. A unit without a cell fails both this test and the next, so it is neither
// wounded nor healed.
bool ByTheStone(Ref<网格> cell) { return cell && cell->Column() <= 1; }
bool AwayFromTheStone(Ref<网格> cell) { return cell && cell->Column() > 1; }

}  // namespace

void Buff管理器::聚变之雷() { CoatEverybody(Element::雷); }
void Buff管理器::熔融之火() { CoatEverybody(Element::火); }
void Buff管理器::霜寒之冰_凝结之冰() { CoatEverybody(Element::冰); }
void Buff管理器::迟滞之水() { CoatEverybody(Element::水); }

void Buff管理器::重嶂之岩() {
  if (!LevelManager::Fighting()) return;
  ForEachAkuma([](魔物基类& akuma) { akuma.Hurt(Elemental(200, Element::岩)); });
  ForEachChar([](角色基类& unit) { unit.Hurt(Elemental(10, Element::岩)); });
}

void Buff管理器::潮涌之水() {
  if (!LevelManager::Fighting()) return;
  ForEachAkuma([](魔物基类& akuma) { akuma.Hurt(Elemental(50, Element::水)); });
}

void Buff管理器::激荡之风() {
  if (!LevelManager::Fighting()) return;
  ForEachAkuma([](魔物基类& akuma) { akuma.Repulsed(0.5f, 1); });
}

void Buff管理器::Vortask暴风雪() {
  // The schedule started in SetBuffAtStartFight ticks every second regardless, so the test for a
  // running fight has to be made on each tick.
  if (!LevelManager::Fighting()) return;
  // The peak storm doubles the rate: 20 a tick instead of 10.
  const float cold = Has(kPeakStorm) ? 20 : 10;
  ForEachChar([&](角色基类& unit) {
    if (!unit.HaveElementLogoColumn) return;
    ColdGauge::Attach(coldGauge, unit);
    unit.SetColdValue(unit.ColdValue() + cold);
  });
}

// The flag is not read: either value brings on a storm.
void Buff管理器::Hamzukel之顶暴风雪(bool /*on*/) { Run(SetSnowStorm()); }

Routine Buff管理器::SetSnowStorm() {
  co_await Seconds(4);
  const Ref<UIManager> ui = UIManager::Instance();
  // Added without a check for duplicates, so that each storm owns one entry. With storms called at
  // 0 s and 5 s, entries appear at 4 s and 9 s; at 14 s one is removed but the other keeps the
  // overlay up until 19 s.
  buffList.emplace_back(kPeakStorm);
  ui->ShowScreenEf(true, kSnowstormOverlay);
  Run(ui->ShowWarning("暴风雪来袭！", 2));
  ForEachChar([](角色基类& unit) {
    // Roughly every second character, each drawn separately, gets ice on its cell.
    if (RandomInt(0, 100) < 50) 场地机关管理器::Instance()->CreateOneIce(unit.currGrid);
  });

  co_await Seconds(10);
  RemoveFirst(buffList, kPeakStorm);
  // Another storm may have begun meanwhile.
  if (!Has(kPeakStorm)) ui->ShowScreenEf(false, kSnowstormOverlay);
}

// Each half takes 120 steps of 2 s, that is 240 s. For a monster, 1% a step adds up to 120% of its
// maximum health, enough to fill it from empty, or to drain it from full if nothing heals it.
Routine Buff管理器::血债血偿() {
  constexpr int kSteps = 120;
  for (int step = 0; step < kSteps; ++step) {
    co_await Seconds(2);
    ForEachAkuma([](魔物基类& akuma) { akuma.Treat(0.01f * akuma.maxHp); });
    ForEachChar([](角色基类& unit) { unit.Treat(0.01f * unit.actMaxHp, nullptr); });
  }
  for (int step = 0; step < kSteps; ++step) {
    co_await Seconds(2);
    ForEachAkuma([](魔物基类& akuma) { akuma.HpRelease(0.01f * akuma.maxHp); });
    ForEachChar([](角色基类& unit) { unit.Hurt(Piercing(0.01f * unit.MaxHp)); });
  }
}

// Runs 480 s at 5% a second, so a unit that stays put and is not healed loses its full maximum in
// 20 steps.
Routine Buff管理器::右支左绌1() {
  for (int step = 0; step < 480; ++step) {
    co_await Seconds(1);
    ForEachAkuma([](魔物基类& akuma) {
      if (ByTheStone(akuma.currGrid)) akuma.HpRelease(0.05f * akuma.maxHp);
    });
    ForEachChar([](角色基类& unit) {
      if (ByTheStone(unit.currGrid)) unit.Hurt(Piercing(0.05f * unit.actMaxHp));
    });
  }
}

// 96 steps of 5 s make the same 480 s as 右支左绌1, so both halves of the buff end together. Healing
// is far slower than the wounds: 1% in 5 s against 25%.
Routine Buff管理器::右支左绌2() {
  for (int step = 0; step < 96; ++step) {
    co_await Seconds(5);
    ForEachAkuma([](魔物基类& akuma) {
      if (AwayFromTheStone(akuma.currGrid)) akuma.Treat(0.01f * akuma.maxHp);
    });
    ForEachChar([](角色基类& unit) {
      if (AwayFromTheStone(unit.currGrid)) unit.Treat(0.01f * unit.actMaxHp, nullptr);
    });
  }
}

}  // namespace tupsanor
