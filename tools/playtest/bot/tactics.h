// The bot's decisions in a fight. They only look; fight.cpp carries them out.
#pragma once

#include <optional>

#include "playtest/bot/field.h"

namespace tupsanor {

class 角色卡片;

namespace bot {

struct Placing {
  Ref<角色卡片> card;  // null to retreat the unit on the cell
  Ref<网格> cell;
  float worth = 0;
};

struct Shot {
  Ref<网格> from;
  Ref<网格> at;  // null for a unit that needs no aim
};

// Each gives nothing when it is better to wait.
std::optional<Placing> ChooseCard(const Field& field);
Ref<网格> ChooseBurst(const Field& field);
std::optional<Shot> ChooseShot(const Field& field);
// Gathering, he meets the foes even where the others would hold them, for his skill's energy.
Ref<网格> ChooseTravellerCell(const Field& field, bool gathering);

// The cards in the bar or on the belt.
std::vector<Ref<角色卡片>> Hand();

}  // namespace bot
}  // namespace tupsanor
