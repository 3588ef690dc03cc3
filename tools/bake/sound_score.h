// The arranger: writes out every part of a tune, accompaniment included, as one score in ABC.
#pragma once

#include <string>

#include "sound_source.h"

namespace bake {

struct Score {
  std::string abc;
  double seconds = 0;  // Without the rest at the end, in which the last notes ring out.
};

// `phase` counts from 1 and chooses the parts that play; `tempo` is in quarter notes a minute.
Score Arrange(const SoundNode& orchestra, const SoundNode& tune, const SoundNode& arrangement,
              int phase, int tempo);

}  // namespace bake
