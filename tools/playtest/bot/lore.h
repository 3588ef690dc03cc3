// What the bot knows about cards and monsters: no more than their texts tell a player.
#pragma once

#include <string_view>

#include "battle/element.h"

namespace tupsanor {

struct AkumaInfoItem;
struct CharInfoItem;

namespace bot {

enum class Role {
  None,  // of no use in a fight
  Producer,
  Merchant,
  Shooter,
  Melee,
  Wall,
  Mortar,  // shells a cell that the player picks
  Flame,   // fires down its row when clicked
  Blast,
  Mine,
  Rescue,
  Heater,
  Boat,
};

struct Lore {
  Role role = Role::None;
  // A fighter's damage a second, a blast's damage to each target, a producer's yield.
  float power = 0;
  Element element = Element::物理;
  bool hitsAir = false;
  // How far it strikes, in cells: along the row, and to either side.
  float length = 10;
  int breadth = 0;

  bool Fights() const { return role >= Role::Shooter && role <= Role::Flame; }
  bool HoldsTheLine() const { return role == Role::Melee || role == Role::Wall; }
};

const Lore& LoreOf(const CharInfoItem& card);

bool Flies(const AkumaInfoItem& kind);
// How well an element does against a kind: 0 when that is immune, above 1 when it breaks its ward.
float Aptness(Element element, const AkumaInfoItem& kind);

}  // namespace bot
}  // namespace tupsanor
