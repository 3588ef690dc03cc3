// Sampled sound, and the last steps that every clip goes through.
#pragma once

#include <vector>

#include "job.h"

namespace bake {

struct Wave {
  int rate = 44100;
  int channels = 1;
  std::vector<float> samples;  // Interleaved.

  size_t SamplesIn(double seconds) const;
};

float DecibelsToGain(float decibels);

// Scales the wave so that its loudest `window` seconds measure `level` dB, or as near to that as
// leaves headroom for the encoder. Deep bass, which small speakers lose, counts for little.
void SetLoudness(Wave& wave, float level, double window);

// Cuts the inaudible end off and fades what is left to silence.
void TrimTail(Wave& wave);

// Makes a seamless loop of `seconds`: whatever rings on past its end is added to its beginning.
void FoldIntoLoop(Wave& wave, double seconds);

Wave ReadWave(const fs::path& file);
void WriteOgg(const Wave& wave, const fs::path& file);

}  // namespace bake
