/*
 * Rates cards and monsters for the bot from their names and a few fields of their table rows.
 * LoreOf looks a card up in a fixed table and falls back on its weapon type; Flies and Aptness
 * read a monster's traits out of its name. Nothing here changes after it is built, and LoreOf
 * returns references to static objects, so callers may keep them.
 */
#include "playtest/bot/lore.h"

#include <unordered_map>

#include "monsters/monster.h"
#include "services/tables.h"

namespace tupsanor::bot {
namespace {

using enum Role;
using enum Element;

// Names the fourth value in the rows below, which follow the field order of Lore: role, power,
// element, hitsAir, length, breadth. Values left out take Lore's defaults, so a row with only a
// role and a power is 物理, cannot hit fliers and reaches 10 cells along its own row.
constexpr bool kAir = true;

// clang-format off
const std::unordered_map<std::string_view, Lore> kLore{
    {"小Tuvrik", {Producer, 45}},  // it grows
    {"Tuvrik", {Producer, 50}},
    {"大Tuvrik", {Producer, 100}},
    {"Gurnash", {Merchant, 500}},
    {"Ubvenna", {None}},
    {"暖石", {Heater}},
    {"Ostrubel", {Boat}},
    {"Trozelm·Gelmarik", {Rescue}},
    {"Gudvash", {Wall}},

    {"Quenmar", {Shooter, 100}},
    {"Umbrett", {Shooter, 180, 雷}},
    {"Trozelm", {Shooter, 90, 水, !kAir, 5}},
    {"Festrabu", {Shooter, 180, 冰, kAir}},
    {"Pemdrik", {Shooter, 180, 风}},
    {"Kwotarn", {Shooter, 180, 雷, kAir}},
    {"Plindrat", {Shooter, 130, 冰}},
    {"Cledrix", {Shooter, 160, 水}},
    {"Zobrel", {Shooter, 260, 火, !kAir, 5}},
    {"Quenmar·Kulbrino", {Shooter, 260, 火, kAir}},
    {"Hobrask·游侠", {Shooter, 290, 风, kAir}},
    {"Zobrel·Tolvanix", {Mortar, 300, 火, kAir}},
    {"Sorquen·Balqueth", {Flame, 300, 火, kAir}},

    {"Drosvel", {Melee, 260, 冰}},
    {"Drosvel·霜卫", {Melee, 450, 冰}},
    {"Drosvel·Kedravo", {Melee, 330, 冰}},
    {"Nebrosk", {Melee, 240, 岩}},
    {"Brudnay", {Melee, 300, 风}},
    {"Brudnay·Urquivo", {Melee, 400, 风}},
    {"Quirdon", {Melee, 290, 冰}},
    {"Sorquen", {Melee, 480, 火}},
    {"Sorquen·焰刃", {Melee, 600, 火}},
    {"Omvadik", {Melee, 460, 雷}},
    {"Vumbrico", {Melee, 440, 岩}},

    {"Quibsen", {Mine, 3000, 火}},
    {"Hemvirel", {Blast, 3200, 火, kAir, 1.4f, 1}},
    {"Ugrath", {Blast, 1600, 火, !kAir, 1.4f, 1}},
    {"Skorwel", {Blast, 1200, 岩, !kAir, 1, 0}},
    {"Dervoll", {Blast, 1000, 冰, !kAir, 4, 0}},
    {"Tranvosk", {Blast, 7000, 冰, !kAir, 2, 2}},
    {"Hobrask", {Blast, 1950, 风, kAir, 10, 4}},
    {"烟花筒", {Blast, 1200, 火, kAir, 10, 4}},
};
// clang-format on

Element ElementIn(std::string_view name) {
  // The first element found in this order wins, and a name with none of them counts as 物理.
  for (const Element element : {火, 水, 雷, 冰, 风}) {
    if (Contains(name, ToString(element))) return element;
  }
  return 物理;
}

}  // namespace

const Lore& LoreOf(const CharInfoItem& card) {
  if (const auto known = kLore.find(card.Name); known != kLore.end()) return known->second;
  // Of a newcomer, the weapon says enough to begin with.
  static const Lore useless, shooter{Shooter, 150}, melee{Melee, 280};
  if (card.WeaponType == "召唤物" || card.WeaponType == "放置物") return useless;
  return card.WeaponType == "弓箭" || card.WeaponType == "法器" ? shooter : melee;
}

bool Flies(const AkumaInfoItem& kind) {
  return Contains(kind.Name, "风史莱姆") || Contains(kind.Name, "Mabrezzo") ||
         kind.Name == "旋风球";
}

// The tests run from special to general, and the first family that matches decides. For example, 火
// against a 木盾 kind gives 1.5 before any ward is considered.
float Aptness(Element element, const AkumaInfoItem& kind) {
  const Element own = ElementIn(kind.Name);
  const auto is = [&](std::string_view family) { return Contains(kind.Name, family); };
  if (is("史莱姆") || is("旋风球")) return element == own ? 0 : 1;
  if (is("木盾")) return element == 火 ? 1.5f : 1;
  const bool warded =
      is("护罩") || is("冰盾") || is("甲王") || is("军") || is("卫士") || is("术士");
  if (!warded || own == 物理) return 1;
  // A shield hurt of 0 still leaves 0.3, and a hurt of 1 gives exactly 1, the same as against a
  // kind with no ward.
  return 0.3f + 0.7f * 魔物基类::CarculateShieldHurt(element, own, 1, 0);
}

}  // namespace tupsanor::bot
