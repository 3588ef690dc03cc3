/*
 * Puts the levels in playing order, picks what to buy next, and can bring a save forward to a
 * given level without playing. NextOf makes the choice for one shop tab; NextPurchase merely
 * reports it, while Outfit also pays and grants. All of them work on the shared bag, whose clears,
 * purses and belongings are read afresh at each choice, so Outfit has to grant the rewards before
 * it goes shopping.
 */
#include "playtest/bot/career.h"

#include "hud/reward_panel.h"
#include "menus/level_entry.h"
#include "playtest/sandbox.h"
#include "playtest/script.h"
#include "services/bag_manager.h"
#include "services/game_manager.h"

namespace tupsanor::bot {
namespace {

// In the order of buying; whatever else the shops sell comes after these.
const Names kShoppingList{"初级便携营养袋",
                          "Tuvrik的小金库",
                          "扩充卡片槽1",
                          "铁块",
                          "助战Tuvrik升级",
                          "放热瓶",
                          "中级便携营养袋",
                          "扩充卡片槽2",
                          "Gurnash卡片",
                          "Tuvrik的金库",
                          "高级便携营养袋",
                          "扩充卡片槽3",
                          "白铁块",
                          "Tuvrik的大金库",
                          "初级元素充能扩充装置",
                          "扩充卡片槽4",
                          "Quenmar·Kulbrino卡片",
                          "Hobrask·游侠卡片",
                          "Sorquen·焰刃卡片",
                          "大Tuvrik卡片"};

// Refers straight into the shop table and the bag, so a payment through purse changes the save
// itself.
struct Tab {
  const std::vector<ShopInfoItem>& goods;
  Observable<int>& purse;
  const char* opensAfter;
};

std::array<Tab, 3> Tabs() {
  const ShopInfo* table = GameManager::Instance()->ShopInfo;
  if (!table) throw Failure("there is no shop table");
  const ShopInfo& shop = *table;
  return {{{shop.ShopInfoList, Bag().DubbikNum, "1-12"},
           {shop.VumbricoShopInfoList, Bag().VumbricoCoinNum, "1-20"},
           {shop.ObrenikNumShopInfoList, Bag().ObrenikNum, "1-20"}}};
}

const ShopInfoItem* NextOf(const Tab& tab) {
  if (!Contains(Bag().currLevel, tab.opensAfter)) return nullptr;
  const auto rank = [](const ShopInfoItem& good) {
    // Goods not on the list share the end position and so rank equal; among them the first in the
    // table wins.
    return std::ranges::find(kShoppingList, good.name);
  };
  const ShopInfoItem* wish = nullptr;
  for (const ShopInfoItem& good : tab.goods) {
    if (good.type == "Dubbik" || good.IsOwned() || !good.HasFrontItem()) continue;
    if (!wish || rank(good) < rank(*wish)) wish = &good;
  }
  // The wish is settled before its price is looked at. If it costs 1000 and the purse holds 900,
  // the answer is null, even with a lesser good at 200: the bot saves up.
  return wish && wish->price <= tab.purse.Value() ? wish : nullptr;
}

void GrantRewards(const LevelInfoItem& level) {
  constexpr int kPay = 300, kHardPay = 2300;
  constexpr std::string_view kCoin = "Vumbrico币";
  const bool hard = level.Id > screen_id::kChallenges;
  Bag().AddLevel(level.Name + (hard ? "*" : ""));
  // The sum belongs to the second branch alone: a reward of 200 pays 500 on an ordinary level,
  // while a hard one pays a flat 2300.
  Bag().DubbikNum.Add(hard ? kHardPay : kPay + DubbikReward(level.RewardName));
  for (const std::string& entry : RewardEntries(level.RewardName)) {
    if (entry.starts_with(kCoin)) Bag().VumbricoCoinNum.Add(IntWord(entry.substr(kCoin.size())));
    if (GameManager::Instance()->constellationName.contains(entry)) Bag().AddConstellation(entry);
    // Each of these ignores what is not of its kind.
    Bag().AddCharCard(entry);
    Bag().AddWeapon(entry);
    Bag().AddArtifact(entry);
    Bag().AddArchon(entry);
  }
}

}  // namespace

std::vector<const LevelInfoItem*> LevelsInOrder() {
  std::vector<const LevelInfoItem*> levels;
  for (const LevelInfoItem& row : LevelRows()) levels.push_back(&row);
  std::ranges::sort(levels, {}, [](const LevelInfoItem* row) {
    // False sorts before true, so the levels between the two bounds come last, and each group runs
    // by Id.
    return std::pair(row->Id > screen_id::kTower && row->Id < screen_id::kOuterStar, row->Id);
  });
  return levels;
}

const ShopInfoItem* NextPurchase() {
  for (const Tab& tab : Tabs()) {
    if (const ShopInfoItem* good = NextOf(tab)) return good;
  }
  return nullptr;
}

void Outfit(const std::string& level) {
  // Checked first, because a name that matches nothing would let the loop below grant the whole
  // game.
  if (!FindLevel(level)) throw Failure("there is no level named " + level);
  for (const LevelInfoItem* earlier : LevelsInOrder()) {
    if (earlier->Name == level) break;
    GrantRewards(*earlier);
  }
  for (const Tab& tab : Tabs()) {
    while (const ShopInfoItem* good = NextOf(tab)) {
      // Payment and grant must both be done before NextOf looks again, or it could offer the same
      // good once more.
      tab.purse.Add(-good->price);
      sandbox::Grant(good->type == "角色" ? Replace(good->name, "卡片", "") : good->name);
    }
  }
}

}  // namespace tupsanor::bot
