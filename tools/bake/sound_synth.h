// The small synthesiser that plays sound recipes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "sound_wave.h"

namespace bake {

enum class Timbre {
  kSine,
  kTriangle,
  kSaw,
  kBell,
  kMetal,
  kWood,
  kVoice,
  kNoise,
  kRumble,
  kCrackle
};

inline constexpr std::string_view kVowels = "aeioum";

// Frequencies that are passed through evenly from the start of a tone to its end.
using Glide = std::vector<float>;

struct Wobble {
  float hz = 0;
  float depth = 0;
};

// One note or burst of noise. Times are in seconds.
struct Tone {
  Timbre timbre = Timbre::kSine;
  Glide pitch;
  Glide lowPass;  // Empty for none.
  float start = 0;
  float length = 0;
  float attack = 0;
  float hold = 0;
  float gain = 1;
  float resonance = 1;  // How narrow the band of a noise is.
  Wobble vibrato;       // Depth in semitones.
  Wobble tremolo;       // Depth from 0 to 1.
  std::string vowels;   // What a voice says, from kVowels.
  float throat = 1;     // Scales a voice's formants: a small creature has a high one.
};

// Mixes the tones, and `room` (0 to 1) of their reverberation.
Wave Synthesise(const std::vector<Tone>& tones, float room);

}  // namespace bake
