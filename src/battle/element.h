// The vocabulary of a hit: its element, its tags, and the kinds of thing that deal and take it.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <vector>

namespace tupsanor {

// Physical, fire, water, thunder, ice, wind, rock and grass; then the aura states frozen, quickened
// and burning, which no hit carries.
enum class Element { 物理, 火, 水, 雷, 冰, 风, 岩, 草, 冻结, 激化, 燃烧 };
constexpr std::string_view EnumNames(Element) { return "物理 火 水 雷 冰 风 岩 草 冻结 激化 燃烧"; }

using Elements = std::vector<Element>;

enum class HurtType {
  Usual,
  Skl_A,  // normal attack
  Skl_E,  // elemental skill
  Skl_Q,  // elemental burst
  Skl_Z,  // charged attack
  Crit,
  Weakness,
  Fall,
  Pierce,  // passes through named shields
  ElementReaction,
  Overloaded,
  Vaporize,
  Melt,
  Superconduct,
  Swirl,
  Icebreaking,
  Electro_Charged,
  WaterElectro_Charged,
  Boom,
};
constexpr std::string_view EnumNames(HurtType) {
  return "Usual Skl_A Skl_E Skl_Q Skl_Z Crit Weakness Fall Pierce ElementReaction Overloaded "
         "Vaporize Melt Superconduct Swirl Icebreaking Electro_Charged WaterElectro_Charged Boom";
}

// The tags of one hit: `{HurtType::Skl_A, HurtType::Boom}`.
class HurtTypes {
 public:
  constexpr HurtTypes() = default;
  constexpr HurtTypes(std::initializer_list<HurtType> types) {
    for (const HurtType type : types) Add(type);
  }

  constexpr bool Has(HurtType type) const { return bits_ & Bit(type); }
  constexpr bool HasAny(HurtTypes types) const { return bits_ & types.bits_; }
  constexpr bool Empty() const { return bits_ == 0; }
  constexpr void Add(HurtType type) { bits_ |= Bit(type); }
  constexpr void Remove(HurtType type) { bits_ &= ~Bit(type); }
  bool operator==(const HurtTypes&) const = default;

 private:
  static constexpr std::uint32_t Bit(HurtType type) { return 1u << static_cast<int>(type); }

  std::uint32_t bits_ = 0;
};

// The kind of a reaction's target, and the side that owns a hit box. Akuma are the monsters.
enum class ObjType { Null, Character, Akuma, AkumaShield, Barrier };
constexpr std::string_view EnumNames(ObjType) { return "Null Character Akuma AkumaShield Barrier"; }

}  // namespace tupsanor
