/*
 * Answers whether something worth slashing is inside the box at this moment. Both checks ask for
 * the colliders that overlap the box now and compare them with the row of the owning character, so
 * nothing is remembered between calls.
 */
#include "characters/slash_range.h"

#include "battle/grid.h"
#include "battle/obstacle.h"
#include "characters/character.h"
#include "monsters/monster.h"
#include "monsters/shield.h"
#include "platform/platform.h"

namespace tupsanor {

REGISTER_TYPE(挥砍范围, Behaviour);

namespace {

// A monster on its last steps to the stone has no cell, and is in every row's reach.
bool InRow(const AuraBearer& target, int row) {
  const Ref<网格> cell = target.CurrGrid();
  return !cell || cell->Row() == row;
}

bool IsTarget(const Collider& other, int row, bool fly, bool isSameLine) {
  const std::string& tag = other.Tag();
  // Other tags are dropped before the component lookups.
  if (tag != "Akuma" && tag != "AkumaShield" && tag != "Barrier") return false;
  if (const Ref<魔物基类> akuma = other.Get<魔物基类>()) {
    // With `fly` set, monsters on the ground still count; only shields and obstacles must match it
    // exactly.
    return (!isSameLine || InRow(*akuma, row) || akuma->OnRow(row)) && !akuma->IsSubmerged() &&
           (fly || !akuma->isFlying);
  }
  if (const Ref<盾牌基类> shield = other.Get<盾牌基类>()) {
    // The row counts for a shield even when isSameLine is false.
    return InRow(*shield, row) && shield->akuma->isFlying == fly;
  }
  const Ref<障碍物基类> barrier = other.Get<障碍物基类>();
  // InRow accepts a missing cell, so an obstacle must have its cell checked first.
  return barrier && barrier->currGrid && InRow(*barrier, row) && barrier->isFlying == fly &&
         barrier->HaveHealthBar;
}

}  // namespace

bool 挥砍范围::CheckAkumaOrShield(bool fly, bool isSameLine) const {
  const int row = OwnerRow();
  return std::ranges::any_of(Touching(), [&](const Ref<Collider>& other) {
    return IsTarget(*other, row, fly, isSameLine);
  });
}

bool 挥砍范围::CheckHighSpeedAkuma() const {
  const int row = OwnerRow();
  return std::ranges::any_of(Touching(), [row](const Ref<Collider>& other) {
    const Ref<魔物基类> akuma = other->Get<魔物基类>();
    return akuma && akuma->isHighSpeed && InRow(*akuma, row);
  });
}

std::vector<Ref<Collider>> 挥砍范围::Touching() const {
  const Bounds box = Get<Collider>()->WorldBounds();
  return OverlapBox(box.Centre(), box.Size());
}

// Needs a parent that carries the character.
int 挥砍范围::OwnerRow() const { return object()->Parent()->Get<角色基类>()->Row(); }

}  // namespace tupsanor
