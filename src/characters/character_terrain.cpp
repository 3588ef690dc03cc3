// What the cell under a unit does to it: water, height and cold.
#include "battle/grid.h"
#include "battle/obstacle.h"
#include "battle/run_buffs.h"
#include "characters/character.h"
#include "characters/character_registry.h"
#include "hitboxes/effect.h"
#include "platform/platform.h"
#include "services/game_conf.h"

namespace tupsanor {

namespace {

constexpr Vec2 kFlowerLift{0, 0.2f};
constexpr float kFreezingCold = 100;

Hit Piercing(float value, Element element) {
  return {.value = value, .element = element, .elementAmount = 1, .hurtTypes = {HurtType::Pierce}};
}

}  // namespace

// A null grid is accepted: Row then gives -1, and both checks only log and return.
void 角色基类::SetCurrGrid(Ref<网格> grid) {
  currGrid = grid;
  CheckWater();
  CheckHeight();
}

int 角色基类::Row() const { return currGrid ? currGrid->Row() : -1; }

void 角色基类::CheckWater() {
  if (!currGrid) return LogInfo("{}", ObjectName());
  // The unit that is itself the cell's ostrubel does not count as being on a boat, so the water
  // still reaches it.
  const bool onBoat = currGrid->haveOstrubel && currGrid->ostrubel.get() != this;
  if (!currGrid->IsOpenWater() || isFlying || onBoat) {
    EndRipple();
    atkSpeedBonus_Water = 1;
    return;
  }
  // Tested first so that a unit standing in water does not set off the reactions again on each
  // check.
  if (!HasElement(Element::水)) AddElement(Element::水);
  const Template* picture = RippleTemplate();
  if (!picture || isDead_) return;
  if (!ripple) ShowRipple(picture);
  // Reached only by a living unit that has a ripple picture. Deep water shows the ripple too, but
  // leaves the attack speed as it was.
  if (currGrid->Type == GridType::Water) atkSpeedBonus_Water = 0.5f;
}

const Template* 角色基类::RippleTemplate() const { return Conf().涟漪; }

void 角色基类::ShowRipple(const Template* picture) {
  // The shadow becomes the parent of the ripple, and EndRipple relies on that to tell whether the
  // effect is still this unit's.
  ripple = ShowEffect(picture, shadow->Position(), shadow->object());
  const Ref<Object> ring = ripple->object();
  ring->SetLocalScale({0.1f, 0.2f});
  ring->name = "涟漪";
  SetSortingOrder(SortingOrder());
}

void 角色基类::EndRipple() {
  // The end of a level takes every effect back, and by now this one may be another unit's.
  if (ripple && ripple->object()->Parent() == shadow->object()) ripple->Destroy();
  // The handle is dropped even when the effect was not destroyed, so the next wet check can show a
  // new ripple.
  ripple = nullptr;
}

void 角色基类::CheckHeight() {
  if (!currGrid) return LogInfo("{}", ObjectName());
  height = currGrid->havePruvell ? 1 : 0;
  // A walking unit keeps its own position, and only its height changes. Others snap to the cell,
  // 0.2 higher on a flower.
  if (!IsWalking()) SetPosition(currGrid->position + (height == 1 ? kFlowerLift : Vec2{}));
}

bool 角色基类::InOpenDeepWater() const {
  return currGrid && currGrid->Type == GridType::DeepWater && !currGrid->haveOstrubel &&
         !currGrid->haveIce;
}

// The hit is worth the whole of MaxHp and is of the piercing type. A boat or ice on the cell
// prevents it.
void 角色基类::DeepWater() {
  if (InOpenDeepWater()) Hurt(Piercing(MaxHp, Element::水));
}

// Below 100 the value is only stored. From 100 up, each call hurts for 5% of MaxHp, or 10% with
// the buff, and holds the value at 100. With MaxHp 2000, setting 130 deals 100, or 200 with the
// buff, and leaves 100.
void 角色基类::SetColdValue(float value) {
  coldValue_ = value;
  if (value < kFreezingCold) return;
  const float share = Buff管理器::Has("Hamzukel之顶暴风雪") ? 0.1f : 0.05f;
  Hurt(Piercing(share * MaxHp, Element::冰));
  coldValue_ = kFreezingCold;
}

void 角色基类::Warm() {
  for (const auto& unit : 角色管理器::Instance()->GetChars(Position(), kNearby, false, false)) {
    unit->SetColdValue(unit->ColdValue() - 30);
  }
  // Comes after the loop, so this unit ends at 0 whatever the loop did to it.
  SetColdValue(0);
  // No damage value is set: the hit is there to bring fire, and only to obstacles of ice.
  const Hit fire{.element = Element::火, .elementAmount = 2, .poiseDamage = 1};
  for (const auto& barrier :
       障碍物管理器::Instance()->GetBarriers(Row(), Position(), kNearby, false, false, false)) {
    if (barrier->IsIce()) barrier->Hurt(fire);
  }
}

}  // namespace tupsanor
