/*
 * Keeps the names of the buffs active in a level and turns some of them into timed effects,
 * payouts and lasting bonuses. SetBuffListOnStart restores the list for a tower room, then
 * SetBuffAtStartFight adds what the level itself brings and starts the routines. After a tower
 * victory the chosen buffs go to the bag for the next room. Amounts of currency reported during
 * the fight gather in counters that pay out at each full threshold.
 */
#include "battle/run_buffs.h"

#include "battle/buff_tables.h"
#include "battle/level_manager.h"
#include "battle/player_manager.h"
#include "characters/character.h"
#include "characters/character_registry.h"
#include "hitboxes/field_hit_boxes.h"
#include "hud/buff_choice_panel.h"
#include "hud/ui_manager.h"
#include "monsters/monster.h"
#include "monsters/monster_registry.h"
#include "platform/platform.h"
#include "services/bag_manager.h"
#include "services/game_conf.h"
#include "services/tables.h"

namespace tupsanor {

REGISTER_TYPE(Buff管理器, Behaviour);

void Buff管理器::Describe(Type<Buff管理器>& type) {
  type.Field("buffList", &Buff管理器::buffList)
      .Field("coldGauge", &Buff管理器::coldGauge)
      .Watch("Ystz", &Buff管理器::Ystz);
  type.Method("潮涌之水", &Buff管理器::潮涌之水)
      .Method("激荡之风", &Buff管理器::激荡之风)
      .Method("迟滞之水", &Buff管理器::迟滞之水)
      .Method("Hamzukel之顶暴风雪", &Buff管理器::Hamzukel之顶暴风雪);
}

void Buff管理器::SetBuffListOnStart() {
  const Ref<LevelManager> level = LevelManager::Instance();
  if (level->InTower() && Contains(level->currLevelName, "-1")) {
    buffList.clear();
  } else if (level->InTower()) {
    // The carried list wins, and the saved one steps in when it is empty. Outside the tower the
    // list is left as it stands.
    buffList = Bag().buffList_LastLevel.empty() ? Bag().abyssBuffs : Bag().buffList_LastLevel;
  }
  SetBuffAtStartFight();
}

void Buff管理器::SetBuffAtStartFight() {
  const Ref<LevelManager> level = LevelManager::Instance();
  const std::string& name = level->currLevelName;
  if (level->InTower()) {
    // Stops at the first floor without a blessing, so the table must run from 1 without gaps.
    for (int floor = 1; BlessingOf(floor); ++floor) {
      // The closing dash keeps floor 1 from matching floor 10: "Quarvenne1-" does not occur in
      // "Quarvenne10-2".
      if (Contains(name, fmt::format("Quarvenne{}-", floor))) BlessFloor(floor);
    }
  } else {
    for (const ChallengeModifier& modifier : ChallengeModifiers()) {
      if (Contains(name, modifier.level)) AddOnce(modifier.buff.name);
    }
  }
  // Tested only after the level's own buffs have joined the list, or those would never start their
  // routines.
  if (Has("血债血偿")) Run(血债血偿());
  if (Has("右支左绌")) {
    Run(右支左绌1());
    Run(右支左绌2());
  }
  if (Contains(level->levelInfoItem->Scene, "Vortask")) {
    buffList.emplace_back(kBlizzard);
    Every(1, 1, &Buff管理器::Vortask暴风雪);
  }

  createTirrakNum_JuShaChengTa_ = 0;
  consumedTirrakNum_YiShuTouZi_ = 0;
  consumedTirrakNum_YinCaiShiJiao_ = 0;
  if (level->InTower() && Contains(name, "-1")) SetYstz(0);
  // The blizzard keeps the panel closed even when the list holds other buffs.
  if (!buffList.empty() && !Has(kBlizzard)) UIManager::Instance()->LevelBuffPanel->Show(true);
}

void Buff管理器::AddOnce(std::string_view buff) {
  if (!Has(buff)) buffList.emplace_back(buff);
}

void Buff管理器::BlessFloor(int floor) {
  constexpr float kPeriod = 30;
  // The result is used unchecked, so the floor must have a blessing, as the calling loop ensures.
  AddOnce(BlessingOf(floor)->name);
  if (floor == 1) Every(kPeriod, kPeriod, &Buff管理器::聚变之雷);
  if (floor == 2) Every(kPeriod, kPeriod, &Buff管理器::熔融之火);
  if (floor == 5 || floor == 6) Every(kPeriod, kPeriod, &Buff管理器::霜寒之冰_凝结之冰);
  if (floor == 10) Every(kPeriod, kPeriod, &Buff管理器::重嶂之岩);
}

void Buff管理器::SetAbyssBuffListOnVictory() {
  if (!LevelManager::Instance()->InTower()) return;
  // Drops whatever was not chosen, such as a floor's blessing, which the next room adds again from
  // its own name.
  std::erase_if(buffList, [](const std::string& name) { return !FindChosenBuff(name); });
  Bag().abyssBuffs = buffList;
  Bag().SaveByJson(true);
}

void Buff管理器::SetBuffList_LastLevel() {
  if (LevelManager::Instance()->InTower()) Bag().buffList_LastLevel = Bag().abyssBuffs;
}

void Buff管理器::AddTirrak(int value) {
  if (!LevelManager::Fighting()) return;
  if (Has("聚沙成塔")) 聚沙成塔(value);
  if (Has("因财施教")) 因财施教(value);
}

void Buff管理器::聚沙成塔(int value) {
  const Ref<PlayerManager> player = PlayerManager::Instance();
  int& produced = createTirrakNum_JuShaChengTa_;
  // The remainder is kept for later: 70 and then 50 make 120, which pays 15 once and leaves 20.
  for (produced += value; produced >= 100; produced -= 100) {
    player->SetTirrakNum(player->TirrakNum() + 15);
  }
}

void Buff管理器::因财施教(int value) {
  int& produced = consumedTirrakNum_YinCaiShiJiao_;
  for (produced += value; produced >= 500; produced -= 500) {
    const Ref<魔物基类> nearest = 魔物管理器::Instance()->GetTheNearestAkuma();
    // With no monster to aim at, the 500 are still deducted and no wave appears.
    if (!nearest) continue;
    Cast<冲击波特效>(Conf().冲击波特效, {.pos = nearest->Position(), .master = ObjType::Null})
        ->percent = PlayerManager::Instance()->TirrakNum() >= 5000 ? 1 : 0.5f;
  }
}

void Buff管理器::SetYstz(int value) {
  const int stacks = std::min(value, 80);
  // Earlier bonuses last forever, so only the difference is granted. Going from 78 to 85 is capped
  // at 80, gains 2 and adds 0.1; falling from 10 to 0 adds -0.5, which cancels the old bonus.
  const int gained = stacks - std::exchange(ystz_, stacks);
  for (const Ref<角色基类>& unit : Snapshot(角色管理器::Instance()->characters)) {
    unit->ResetMaxHp(false);
    unit->SetBonus({.atk = 0.05f * float(gained)}, kForever);
  }
  Bag().ystz = ystz_;
  Bag().SaveByJson(true);
}

void Buff管理器::艺术投资(int value) {
  if (!LevelManager::Fighting() || !Has("艺术投资")) return;
  int& spent = consumedTirrakNum_YiShuTouZi_;
  // 250 spent gives two stacks and leaves 50. Past 80 stacks the money is still used up, but
  // nothing is gained.
  for (spent += value; spent >= 100; spent -= 100) SetYstz(ystz_ + 1);
}

}  // namespace tupsanor
