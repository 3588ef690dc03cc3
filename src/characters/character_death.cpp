// A unit's leaving the field, killed or not.
#include "battle/grid.h"
#include "battle/run_buffs.h"
#include "characters/character.h"
#include "characters/character_registry.h"
#include "hitboxes/effect.h"
#include "hud/health_bar.h"
#include "hud/retreat_button.h"
#include "monsters/monster.h"
#include "platform/platform.h"
#include "services/audio/audio_manager.h"
#include "services/game_conf.h"
#include "services/object_pool.h"

namespace tupsanor {

void 角色基类::Dead(bool isUsual) {
  if (isDead_) return;
  // The animator is used below, so a unit that has none yet is set up before it dies.
  if (!animator) InitForAll();
  isDead_ = true;
  const Ref<角色管理器> registry = 角色管理器::Instance();
  registry->RemoveCharacter(this);
  registry->OnClickCard.RemoveAll(this);
  registry->OnCancelCard.RemoveAll(this);
  collider_->SetEnabled(false);
  hp_ = 0;
  isQing = false;
  DazedCancel();
  // Has to come before FadeAndLeave starts, or the fade would be stopped along with the attack
  // loop and the timed bonuses.
  StopRoutines();
  CancelCalls();
  animator->speed = 0;  // a clip's events would go on striking through the fade

  if (isUsual) OnUsualDead();
  if (isUsual && !IsTraveller()) {
    Run(FadeAndLeave());
  } else {
    Leave(isUsual);
  }

  while (const auto shield = shields.Newest()) RemoveShield(shield->name);
  if (HealthBar) HealthBar->object()->Destroy();
  HealthBar = nullptr;
  ElementLogoColumn = nullptr;
}

Routine 角色基类::FadeAndLeave() {
  constexpr int kSteps = 10;
  PlayEFAudio(Conf().角色死亡);
  // Tint writes alpha too, so a flat picture that was hidden would show up during the fade. It is
  // put back to 0 at every step.
  const bool flatHidden = sp && sp->color.a == 0;
  for (int step = kSteps; step > 0; --step) {
    Tint(kBlack.WithAlpha(static_cast<float>(step) / kSteps));
    if (flatHidden) sp->SetAlpha(0);
    co_await Seconds(0.01f);
  }
  Leave(true);
}

void 角色基类::Leave(bool isUsual) {
  // The death buffs come first, while the unit still has its cell and its object. The white tint
  // below undoes the black of the fade before the object is released.
  if (isUsual) ApplyDeathBuffs();
  SetFlash(0);
  Tint(kWhite);
  OnDead();
  LeaveCell();
  elementsOnBody.clear();
  EndAttachedEffects();
  EndRipple();
  Release(object());
}

void 角色基类::ApplyDeathBuffs() {
  if (Buff管理器::Has("舍生取益")) {
    // A fifth of the cost comes back: 4 for a unit that cost 20.
    const int refund = ToInt(0.2f * static_cast<float>(actTirrakNum));
    Tuvrik撤退按钮::CreateTirrak(refund, Position());
  }
  if (Buff管理器::Has("殃及池鱼")) {
    for (const Ref<魔物基类>& akuma : AkumasAround(2.8f)) {
      akuma->Repulsed(4, 0, this);
      akuma->Hurt({.value = 0.5f * actMaxHp, .character = this});
    }
  }
}

void 角色基类::LeaveCell() {
  // Clearing currGrid along with reading it makes a second call do nothing.
  const Ref<网格> cell = std::exchange(currGrid, nullptr);
  // A preview has a cell too, and must not take away the boat or flower that really is there.
  if (!cell || !RemoveFirst(cell->currCharacter, this)) return;
  if (cell->ostrubel.get() == this) {
    cell->haveOstrubel = false;
    cell->ostrubel = nullptr;
  }
  if (cell->pruvell.get() == this) {
    cell->havePruvell = false;
    cell->pruvell = nullptr;
  }
}

void 角色基类::EndAttachedEffects() {
  // A copy of the list, because destroying an effect can change the children during the walk.
  const std::vector<Ref<Object>> children = object()->Children();
  for (auto child = children.rbegin(); child != children.rend(); ++child) {
    const std::string& tag = (*child)->Tag();
    if (tag != "AkumaBullet" && tag != "Shield" && tag != "CharEF") continue;
    if (const Ref<效果物体基类> effect = (*child)->Get<效果物体基类>()) effect->Destroy();
  }
}

}  // namespace tupsanor
