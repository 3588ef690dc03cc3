/*
 * Drops currency on a repeating call while the fight is on. Init picks the picture, starts the
 * call and signs up for the end of the level; each call glows for a second and then drops one
 * Tirrak, or two with the upgrade. GoToPool undoes what Init set up and releases the object.
 */
#include "characters/producers/assistant.h"

#include "battle/level_manager.h"
#include "characters/character.h"
#include "hitboxes/pickups.h"
#include "platform/platform.h"
#include "services/bag_manager.h"
#include "services/game_conf.h"
#include "services/object_pool.h"

namespace tupsanor {

REGISTER_TYPE(助战Tuvrik, Behaviour);

void 助战Tuvrik::Describe(Type<助战Tuvrik>& type) {
  type.Field("tuvrik", &助战Tuvrik::tuvrik).Field("bigtuvrik", &助战Tuvrik::bigtuvrik);
}

void 助战Tuvrik::Wake() { sp_ = Get<SpriteRenderer>(); }

void 助战Tuvrik::Init() {
  isBig_ = Contains(Bag().currGoods, "助战Tuvrik升级");
  sp_->sprite = isBig_ ? bigtuvrik : tuvrik;
  // A reused object may have left its last level in the middle of a glow.
  sp_->flash = 0;
  const Ref<LevelManager> level = LevelManager::Instance();
  if (level->currLevelName == "1-2") {
    Every(6, 15, &助战Tuvrik::BornTirrak);
  } else {
    Every(10, 25, &助战Tuvrik::BornTirrak);
  }
  level->AddLevelOverActionLins(this, &助战Tuvrik::GoToPool);
}

void 助战Tuvrik::BornTirrak() {
  if (LevelManager::Fighting()) Run(Light(1));
}

Routine 助战Tuvrik::Light(float duration) {
  for (float t = 0; t < duration; t += Time::Delta()) {
    sp_->flash = 角色基类::ProduceGlow(t / duration);
    co_await NextFrame();
  }
  sp_->flash = 0;
  DropTirrak(Conf().Tirrak, Position());
  if (!isBig_) co_return;
  co_await Seconds(0.1f);
  DropTirrak(Conf().Tirrak, Position());
}

void 助战Tuvrik::GoToPool() {
  // The repeating call and the level's entry must both go before the release, or they would still
  // reach an object that is back in the pool.
  CancelCalls();
  LevelManager::Instance()->RemoveLevelOverActionLins(this, &助战Tuvrik::GoToPool);
  Release(object());
}

}  // namespace tupsanor
