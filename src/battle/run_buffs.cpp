#include "battle/run_buffs.h"

#include "battle/level_manager.h"
#include "battle/player_manager.h"
#include "characters/character.h"
#include "characters/character_registry.h"
#include "hitboxes/field_hit_boxes.h"
#include "monsters/monster.h"
#include "monsters/monster_registry.h"
#include "platform/platform.h"
#include "services/bag_manager.h"
#include "services/game_conf.h"

namespace tupsanor {

REGISTER_TYPE(Buff管理器, Behaviour);

void Buff管理器::Describe(Type<Buff管理器>& type) {
  type.Field("buffList", &Buff管理器::buffList).Watch("Ystz", &Buff管理器::Ystz);
}

void Buff管理器::SetBuffListOnStart() {
  const Ref<LevelManager> level = LevelManager::Instance();
  if (level->InTower() && Contains(level->currLevelName, "-1")) {
    buffList.clear();
  } else if (level->InTower()) {
    buffList = Bag().buffList_LastLevel.empty() ? Bag().abyssBuffs : Bag().buffList_LastLevel;
  }
  SetBuffAtStartFight();
}

void Buff管理器::SetBuffAtStartFight() {
  createTirrakNum_JuShaChengTa_ = 0;
  consumedTirrakNum_YiShuTouZi_ = 0;
  consumedTirrakNum_YinCaiShiJiao_ = 0;
}

void Buff管理器::SetAbyssBuffListOnVictory() {
  if (!LevelManager::Instance()->InTower()) return;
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
  for (produced += value; produced >= 100; produced -= 100) {
    player->SetTirrakNum(player->TirrakNum() + 15);
  }
}

void Buff管理器::因财施教(int value) {
  int& produced = consumedTirrakNum_YinCaiShiJiao_;
  for (produced += value; produced >= 500; produced -= 500) {
    const Ref<魔物基类> nearest = 魔物管理器::Instance()->GetTheNearestAkuma();
    if (!nearest) continue;
    Cast<冲击波特效>(Conf().冲击波特效, {.pos = nearest->Position(), .master = ObjType::Null})
        ->percent = PlayerManager::Instance()->TirrakNum() >= 5000 ? 1 : 0.5f;
  }
}

void Buff管理器::SetYstz(int value) {
  const int stacks = std::min(value, 80);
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
  for (spent += value; spent >= 100; spent -= 100) SetYstz(ystz_ + 1);
}

}  // namespace tupsanor
