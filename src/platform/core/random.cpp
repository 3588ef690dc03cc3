/*
 * Draws numbers from a single 64-bit state, which is the whole memory of the generator: passing a
 * saved RandomState to SeedRandom repeats the draws that followed it.
 */
#include "platform/core/random.h"

namespace tupsanor {
namespace {

std::uint64_t state = 1;

// SplitMix64. The standard distributions differ between libraries, so the ranges are ours too.
std::uint32_t Next() {
  std::uint64_t z = state += 0x9e3779b97f4a7c15;
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
  z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
  return static_cast<std::uint32_t>((z ^ (z >> 31)) >> 32);
}

}  // namespace

void SeedRandom(std::uint64_t seed) { state = seed; }
std::uint64_t RandomState() { return state; }

int RandomInt(int low, int high) {
  if (high <= low) return low;
  const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low);
  // Scales the 32-bit draw to the span, which cannot overflow 64 bits. From 3 to 7 the span is 4,
  // and a draw of 2^31 gives 3 + 2 = 5.
  return static_cast<int>(low + static_cast<std::int64_t>(Next() * span >> 32));
}

float RandomFloat(float low, float high) {
  // The largest 24-bit draw, which float holds exactly, so the quotient can reach 1.
  constexpr float kLargest = (1 << 24) - 1;
  return low + (high - low) * (static_cast<float>(Next() >> 8) / kLargest);
}

}  // namespace tupsanor
