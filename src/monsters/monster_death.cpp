// A monster's death, and what it pays.
#include "battle/level_manager.h"
#include "battle/player_manager.h"
#include "battle/run_buffs.h"
#include "characters/character.h"
#include "hitboxes/effect.h"
#include "hitboxes/pickups.h"
#include "hud/health_bar.h"
#include "hud/retreat_button.h"
#include "hud/ui_manager.h"
#include "monsters/monster.h"
#include "monsters/monster_registry.h"
#include "monsters/shield.h"
#include "platform/platform.h"
#include "services/tables.h"

namespace tupsanor {

namespace {

void DestroyBar(Ref<血条>& bar) {
  if (bar) bar->object()->Destroy();
  bar = nullptr;
}

}  // namespace

// The exchange lets the body run once, so a second call made while the monster is dying returns at
// once.
void 魔物基类::Dead(bool isUsual) {
  if (std::exchange(dead_, true)) return;
  if (killer) RewardKiller(*killer);
  // A cold order counts while its window routine runs, so this has to come before StopRoutines.
  // The copy allows the list to change during RaiseFrost.
  for (const ColdOrder& order : Snapshot(coldOrder)) {
    if (order.window && order.chara) order.chara->RaiseFrost();
  }

  if (Collider) Collider->SetEnabled(false);
  魔物管理器::Instance()->RemoveAkuma(this);
  CancelCalls();
  StopRoutines();
  // What those calls and routines would have undone: a boss stays to play its death clip.
  if (isFrozen) FrozenCancel();
  for (const auto& sprite : sps) sprite->flash = 0;
  // OnDead still finds the state and the aura that the monster died with; both are reset after it.
  OnDead(isUsual);

  elementsOnBody.clear();
  currState = AkumaState::Idle;
  DestroyBar(armorHealthBar);
  DestroyBar(HealthBar);
  if (Shield) DestroyBar(Shield->HealthBar);
  if (!IsBoss()) DoDead(isUsual);
}

// The rewards are independent, and one kill may bring several. The last one is a cost: a fifth of
// the character's maximum hit points, as a piercing hit.
void 魔物基类::RewardKiller(角色基类& character) {
  if (character.artifact == "赌徒" && !character.HasBuff("赌徒CD")) {
    character.timer_E = kForever;
    character.AddBuff("赌徒CD", 10);
  }
  if (character.IsTraveller() && PlayerManager::Instance()->TravllerWeapon == "Zinvallo") {
    character.AddBuff("Zinvallo", kForever);
  }
  if (character.BurnsOnKill() && Buff管理器::Has("燃尽此身")) {
    character.Hurt(
        {.value = 0.2f * character.actMaxHp, .hurtTypes = {HurtType::Pierce}, .akuma = this});
  }
}

// Not reached from Dead() for a boss. A death that is not usual, as from ClearAkuma, pays nothing.
// Active effects below the monster end through their own Destroy before the monster's object goes.
void 魔物基类::DoDead(bool isUsual) {
  if (Shield) Shield->SetHp(0);
  shadow->color = kClear;
  if (isUsual) PayRewards();
  for (const Ref<Object>& child : object()->Children()) {
    const Ref<效果物体基类> effect = child->Get<效果物体基类>();
    if (effect && child->ActiveSelf()) effect->Destroy();
  }
  object()->Destroy();
}

void 魔物基类::PayRewards() {
  const float weight = akumaInfo->Weight;
  const Vec2 pos = Position();
  if (Chance(5)) {
    DropDubbik(pos, ToInt(weight * 5));
    UIManager::Instance()->ShowTutorialEntries("Dubbik");
  }
  if (weight > 10) DropEnergyOrb(pos, std::trunc(weight / 5));
  if (const Ref<LevelManager> level = LevelManager::Instance(); level->InTower()) {
    const auto wave = static_cast<float>(PlayerManager::Instance()->abyssMajorWaveNum);
    level->SetScore(level->Score() + ToInt((weight + 0.2f * wave) * (pos.x - StonePosition().x)));
  }
  if (Buff管理器::Has("顺手牵羊") && Chance(20)) DropEnergyOrb(pos, 2);
  if (Buff管理器::Has("摸金校尉")) Tuvrik撤退按钮::CreateTirrak(5, pos);
}

}  // namespace tupsanor
