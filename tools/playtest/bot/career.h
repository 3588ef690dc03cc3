// The way through the whole game: the order of the levels, and what to buy along it.
#pragma once

#include <string>
#include <vector>

#include "services/tables.h"

namespace tupsanor::bot {

// The story, the regions, the challenges, and last the tower.
std::vector<const LevelInfoItem*> LevelsInOrder();
// The next good of each shop tab that the player wants and can pay for; one at most, or null.
const ShopInfoItem* NextPurchase();
// Gives the save what a player would own on first coming to that level: the clears and rewards of
// those before it, and the goods that their pay buys. The tower's star rewards are left out.
void Outfit(const std::string& level);

}  // namespace tupsanor::bot
