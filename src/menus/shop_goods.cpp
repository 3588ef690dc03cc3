/*
 * Decides what can be bought and carries a purchase out. The shop type selects a row that names a
 * goods table, a purse and a currency picture. BuyGood limits the wanted count by BuyableCount,
 * takes the payment, grants the good and records it as bought. Saving to disk after a purchase is
 * left to the caller.
 */
#include "menus/shop_goods.h"

#include "hud/reward_panel.h"
#include "platform/platform.h"
#include "services/bag_manager.h"
#include "services/game_manager.h"

namespace tupsanor {
namespace {

// Holds pointers to members, not to objects, so the rows can be constant while the goods table and
// the bag are looked up afresh on each call.
struct Shop {
  std::vector<ShopInfoItem> ShopInfo::*goods;
  Observable<int> BagManager::*purse;
  const char* currencyPicture;
};

// The rows are indexed by the value of ShopType and must stay in the order of that enum.
const Shop& ShopOf(ShopType type) {
  static constexpr Shop kShops[] = {
      {&ShopInfo::ShopInfoList, &BagManager::DubbikNum, "图片/UI/货币/Dubbik"},
      {&ShopInfo::VumbricoShopInfoList, &BagManager::VumbricoCoinNum, "图片/UI/货币/Vumbrico币"},
      {&ShopInfo::ObrenikNumShopInfoList, &BagManager::ObrenikNum, "图片/UI/货币/Obrenik"},
  };
  return kShops[static_cast<int>(type)];
}

void Grant(const ShopInfoItem& good, int count) {
  BagManager& bag = Bag();
  if (good.type == "角色") return bag.AddCharCard(CharacterOf(good));
  if (good.type == "武器") return bag.AddWeapon(good.name);
  if (good.type == "命星") return bag.AddConstellation(good.name);
  if (good.type == "饰品") return bag.AddArtifact(good.name);
  // The amount comes from the good's name and is multiplied by count; a name without an amount
  // gives 0. The other branches ignore count, which BuyableCount keeps at 1 for goods other than
  // the pack.
  if (good.type == "Dubbik") return bag.DubbikNum.Add(AmountIn(good.name).value_or(0) * count);
  bag.AddItem(good.name);
}

}  // namespace

const std::vector<ShopInfoItem>& GoodsOf(ShopType shop) {
  // Stands in while no table is loaded, so callers get an empty list by reference and need no null
  // check.
  static const ShopInfo kNotLoaded;
  const ShopInfo* table = GameManager::Instance()->ShopInfo;
  return (table ? *table : kNotLoaded).*ShopOf(shop).goods;
}

Observable<int>& PurseOf(ShopType shop) { return Bag().*ShopOf(shop).purse; }

std::string CurrencyPicture(ShopType shop) { return ShopOf(shop).currencyPicture; }

bool IsBought(const ShopInfoItem& good) { return Contains(Bag().currGoods, good.name); }

// With 2500 in the purse, a pack price of 1000 and 5 packs left, this gives min(2, 5) = 2. The
// price check before the division keeps a pack priced 0 from dividing by zero.
int BuyableCount(const ShopInfoItem& good, ShopType shop) {
  const int funds = PurseOf(shop).Value();
  if (IsBought(good) || funds < good.price) return 0;
  if (good.name != kDubbikPack) return 1;
  if (good.price <= 0) return 0;
  return std::max(0, std::min(funds / good.price, Bag().ShopLastDubbikNum));
}

std::string CharacterOf(const ShopInfoItem& good) { return Replace(good.name, "卡片", ""); }

bool BuyGood(const ShopInfoItem& good, ShopType shop, int count) {
  count = std::min(count, BuyableCount(good, shop));
  if (count <= 0) return false;

  PurseOf(shop).Add(-count * good.price);
  const bool isPack = good.name == kDubbikPack;
  if (isPack) Bag().ShopLastDubbikNum -= count;
  // Granted first, so that no save on the way holds the payment without the good.
  Grant(good, count);
  // A pack counts as bought once its stock is used up: with 3 left, buying 2 records nothing, and
  // buying the last one does. Other goods are recorded at their first purchase.
  if (!isPack || Bag().ShopLastDubbikNum == 0) Bag().AddGood(good.name);
  return true;
}

}  // namespace tupsanor
