/*
 * Measures, trims, loops, reads and writes interleaved samples. The editing functions change the
 * wave in place and keep its length at whole frames, so the channels stay in step. Reading and
 * writing go through libsndfile, and its errors become exceptions that name the file.
 */
#include "sound_wave.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <sndfile.hh>

namespace bake {

// Rounds to frames before multiplying by the channels: 0.01 s of stereo at 32000 Hz is 320 frames,
// 640 samples.
size_t Wave::SamplesIn(double seconds) const { return std::lround(seconds * rate) * channels; }

float DecibelsToGain(float decibels) { return std::pow(10.0f, decibels / 20); }

// Slides a window over the power of the wave and scales by the loudest position. A slow follower
// for each channel tracks the bass, which is subtracted before squaring; the peak is taken from
// the full sample.
void SetLoudness(Wave& wave, float level, double window) {
  constexpr float kCeiling = 0.8f;
  constexpr float kBassHz = 120;
  const float follow = 2 * std::numbers::pi_v<float> * kBassHz / wave.rate;
  const size_t span = wave.SamplesIn(window);
  std::vector<float> bass(wave.channels);
  std::vector<float> power(wave.samples.size());
  double sum = 0;
  double loudest = 0;
  float peak = 0;
  for (size_t i = 0; i < power.size(); ++i) {
    const float sample = wave.samples[i];
    float& low = bass[i % wave.channels];
    low += follow * (sample - low);
    power[i] = (sample - low) * (sample - low);
    // The sample leaving the window is taken off as a new one enters. A wave shorter than the
    // window is still divided by the full span below, and so measures quieter.
    sum += power[i] - (i >= span ? power[i - span] : 0);
    loudest = std::max(loudest, sum);
    peak = std::max(peak, std::abs(sample));
  }
  // A NaN never gets into `loudest` but stays in `sum`, hence the second test.
  if (!(loudest > 0) || !std::isfinite(sum)) throw std::runtime_error("the sound is silent");
  const float wanted = DecibelsToGain(level) / std::sqrt(loudest / span);
  // The ceiling wins over the level: a peak of 0.5 allows a gain of at most 1.6.
  const float gain = std::min(wanted, kCeiling / peak);
  for (float& sample : wave.samples) sample *= gain;
}

void TrimTail(Wave& wave) {
  constexpr float kInaudible = 0.0015f;
  std::vector<float>& samples = wave.samples;
  size_t end = samples.size();
  while (end > 0 && std::abs(samples[end - 1]) < kInaudible) --end;
  // Drops a partial frame, so stereo cut at 7 samples ends at 6.
  samples.resize(end - end % wave.channels);
  const size_t fade = std::min(wave.SamplesIn(0.01), samples.size());
  // Counts back from the last sample, which becomes exactly 0.
  for (size_t i = 0; i < fade; ++i) samples[samples.size() - 1 - i] *= float(i) / fade;
}

void FoldIntoLoop(Wave& wave, double seconds) {
  const size_t length = wave.SamplesIn(seconds);
  // The remainder wraps a tail longer than the loop as often as needed: with a length of 100,
  // sample 250 is added to 50. The length must not be 0 while there are samples.
  for (size_t i = length; i < wave.samples.size(); ++i) wave.samples[i % length] += wave.samples[i];
  wave.samples.resize(length);
}

Wave ReadWave(const fs::path& file) {
  SndfileHandle in(file.c_str());
  if (in.error()) throw std::runtime_error(file.string() + ": " + in.strError());
  Wave wave{in.samplerate(), in.channels(), std::vector<float>(in.frames() * in.channels())};
  in.read(wave.samples.data(), wave.samples.size());
  return wave;
}

void WriteOgg(const Wave& wave, const fs::path& file) {
  SndfileHandle out(file.c_str(), SFM_WRITE, SF_FORMAT_OGG | SF_FORMAT_VORBIS, wave.channels,
                    wave.rate);
  if (out.error()) throw std::runtime_error(file.string() + ": " + out.strError());
  // The Vorbis encoder keeps each write on the stack, so a whole tune at once would overflow it.
  const size_t block = 4096 * wave.channels;
  for (size_t at = 0; at < wave.samples.size(); at += block) {
    const sf_count_t count = std::min(block, wave.samples.size() - at);
    // Each count is a multiple of the channels, as libsndfile requires.
    if (out.write(&wave.samples[at], count) != count) {
      throw std::runtime_error("cannot write " + file.string());
    }
  }
}

}  // namespace bake
