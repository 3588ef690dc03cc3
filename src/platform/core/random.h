// The one seeded generator behind every draw of the game.
#pragma once

#include <cstdint>
#include <iterator>

namespace tupsanor {

void SeedRandom(std::uint64_t seed);
std::uint64_t RandomState();

// From `low` up to but not including `high`; `low` when the range is empty.
int RandomInt(int low, int high);
// Both ends included.
float RandomFloat(float low, float high);

// One element of a list; an empty list throws.
template <class List>
auto RandomItem(const List& list) {
  return list.at(RandomInt(0, static_cast<int>(std::size(list))));
}

}  // namespace tupsanor
