// The rules of buying: what each shop sells for which currency, and what a good gives.
#pragma once

#include <string>
#include <vector>

#include "platform/core/event.h"
#include "services/tables.h"

namespace tupsanor {

enum class ShopType { Ervolath, Vumbrico, Obrenik };

// The one good that is sold many times, as long as BagManager::ShopLastDubbikNum lasts.
inline constexpr char kDubbikPack[] = "Dubbik×1000";
inline const std::string kGoodPictures = "图片/UI/商品/";

const std::vector<ShopInfoItem>& GoodsOf(ShopType shop);
Observable<int>& PurseOf(ShopType shop);
std::string CurrencyPicture(ShopType shop);

// A character won in a level is owned, but not bought.
bool IsBought(const ShopInfoItem& good);
// How many of it the player could buy now.
int BuyableCount(const ShopInfoItem& good, ShopType shop);
// The character on a card good.
std::string CharacterOf(const ShopInfoItem& good);
// Pays for, records and grants as many of `count` as are buyable. False when none is.
bool BuyGood(const ShopInfoItem& good, ShopType shop, int count = 1);

}  // namespace tupsanor
