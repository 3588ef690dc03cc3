#include "battle/run_buffs.h"

#include "battle/level_manager.h"
#include "battle/player_manager.h"
#include "platform/platform.h"
#include "services/bag_manager.h"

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

void Buff管理器::艺术投资(int value) {
  if (!LevelManager::Fighting() || !Has("艺术投资")) return;
  int& spent = consumedTirrakNum_YiShuTouZi_;
  for (spent += value; spent >= 100; spent -= 100) SetYstz(ystz_ + 1);
}

}  // namespace tupsanor
