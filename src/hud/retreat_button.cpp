/*
 * Fills in the hooks of UnitPicker for taking a unit off the field. Act decides whether the unit
 * pointed at can be taken; Retreat then works out the refund, drops it as coins where the unit
 * stands, leaves the mode and removes the unit.
 */
#include "hud/retreat_button.h"

#include "battle/level_manager.h"
#include "battle/player_manager.h"
#include "battle/run_buffs.h"
#include "characters/character.h"
#include "hitboxes/pickups.h"
#include "hud/burst_icon.h"
#include "hud/ui_manager.h"
#include "platform/input/input.h"
#include "platform/platform.h"
#include "services/audio/audio_manager.h"
#include "services/bag_manager.h"
#include "services/game_manager.h"
#include "services/object_pool.h"

namespace tupsanor {
namespace {

// Two cases return the full cost. Otherwise the goods owned set the share, and without the first
// of them the others count for nothing. Shares do not add up: for a cost of 20 the refund is 6, 4
// or 2, by the best good owned.
int Refund(int cost) {
  const bool preparing = LevelManager::Instance()->CurrLVState() == LevelState::Prepare;
  if (preparing && PlayerManager::Instance()->InMode("坚不可摧")) return cost;
  if (Buff管理器::Has("阵地转移")) return cost;

  const Names& goods = Bag().currGoods;
  if (!Contains(goods, "简易Tuvrik搜身器")) return 0;
  if (Contains(goods, "豪华Tuvrik搜身器")) return ToInt(float(cost) * 0.3f);
  if (Contains(goods, "精致Tuvrik搜身器")) return ToInt(float(cost) * 0.2f);
  return ToInt(float(cost) * 0.1f);
}

}  // namespace

REGISTER_TYPE(Tuvrik撤退按钮, UnitPicker);

void Tuvrik撤退按钮::Describe(Type<Tuvrik撤退按钮>& type) {
  type.Field("retreatImg", &Tuvrik撤退按钮::retreatImg);
}

bool Tuvrik撤退按钮::Available() const { return LevelManager::Deploying(); }

bool Tuvrik撤退按钮::ShortcutPressed() const { return Input::Pressed(Key::Tab); }

void Tuvrik撤退按钮::OnModeEntered() {
  retreatImg->SetLocalScale(1);
  retreatImg->SetLocalRotation(45);
  UIManager::Instance()->ElementalBurstIcon->Cancel();
}

void Tuvrik撤退按钮::Act() {
  if (!Character()) return Cancel();
  // A unit out of reach is ignored without cancelling, so the player can go on aiming.
  if (CharacterInReach()) Retreat();
}

void Tuvrik撤退按钮::Retreat() {
  const Ref<角色基类> unit = Character();
  if (!unit->canBeRetreated) return;
  // A unit without a table row is still removed, but drops no refund.
  if (const CharInfoItem* row = FindChar(unit->ObjectName())) {
    CreateTirrak(Refund(row->Tirrak), unit->Position());
  }
  Cancel();
  unit->Dead(false);
  PlayEFAudio(Conf().Tuvrik撤退);
}

void Tuvrik撤退按钮::CreateTirrak(int num, Vec2 pos) {
  const std::pair<int, const Template*> coins[] = {
      {50, Conf().Tirrak},  {25, Conf().小Tirrak}, {10, Conf().Tirrak_10},
      {5, Conf().Tirrak_5}, {1, Conf().Tirrak_1},
  };
  // The values must stay in falling order, as each coin is used until the rest is too small for
  // it: 87 becomes 50, 25, 10, 1 and 1. The coin of 1 uses up what is left; zero or less drops
  // nothing.
  for (const auto& [value, coin] : coins) {
    for (; num >= value; num -= value) Spawn<Tirrak>(coin)->Init(pos);
  }
}

}  // namespace tupsanor
