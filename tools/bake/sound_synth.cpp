/*
 * Renders tones into one mono wave. For each tone an Oscillator makes raw samples, which pass
 * through an optional low-pass, the tremolo and the envelope, are levelled by their measured power
 * and are then added at the tone's start. Reverberation comes after all tones are mixed, and a
 * last pair of filters trims both ends of the spectrum. Filters and oscillators carry state from
 * sample to sample, so samples have to be made in order.
 */
#include "sound_synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <random>
#include <span>

namespace bake {
namespace {

constexpr int kRate = 44100;
constexpr float kPi = std::numbers::pi_v<float>;

// A state-variable filter, which stays stable while its frequency sweeps.
struct Filter {
  float low = 0;
  float band = 0;

  // Works out both outputs at once and returns the filter itself, so that the caller picks `.low`
  // or `.band`.
  Filter& Feed(float input, float hz, float resonance = 0.707f) {
    // The tangent grows without limit towards half the sample rate; the cap at 0.45 keeps it
    // finite.
    const float g = std::tan(kPi * std::min(hz / kRate, 0.45f));
    band = (bandState + g * (input - lowState)) / (1 + g * (g + 1 / resonance));
    low = lowState + g * band;
    bandState = 2 * band - bandState;
    lowState = 2 * low - lowState;
    return *this;
  }

  // What the two integrators remember between samples.
  float bandState = 0;
  float lowState = 0;
};

// One sine of a timbre; `ratio` multiplies the frequency of the tone. A damping of 3 leaves
// exp(-3), about 5%, at the tone's end.
struct Partial {
  float ratio;
  float gain;
  float damping;  // How much sooner than the tone it dies away.
};

// Ratios must rise within each table, since Partials stops at the first one that is too high.
constexpr Partial kSine[] = {{1, 1, 0}};
// Odd harmonics at about 1/n² with alternating signs: 1/9, 1/25, 1/49.
constexpr Partial kTriangle[] = {{1, 1, 0}, {3, -0.111f, 0}, {5, 0.04f, 0}, {7, -0.02f, 0}};
constexpr Partial kBell[] = {{1, 1, 0}, {2, 0.3f, 3}, {3.01f, 0.12f, 6}, {4.2f, 0.1f, 12}};
constexpr Partial kMetal[] = {{1, 1, 1},        {1.47f, 0.7f, 2},  {2.09f, 0.6f, 3},
                              {2.56f, 0.4f, 5}, {3.39f, 0.25f, 7}, {4.71f, 0.15f, 10}};
constexpr Partial kWood[] = {{1, 1, 2}, {2.57f, 0.45f, 8}, {4.1f, 0.25f, 16}};

// The first three formants of each of kVowels.
constexpr float kFormants[][3] = {{750, 1200, 2600}, {480, 1850, 2550}, {300, 2200, 2950},
                                  {470, 820, 2550},  {330, 720, 2400},  {250, 420, 2000}};
constexpr float kFormantGains[] = {1, 0.55f, 0.15f};

// The value `progress` (0 to 1) of the way along `count` points, moving evenly in pitch.
template <class Point>
float Along(size_t count, float progress, Point point) {
  // For the points 100, 200 and 400 and a progress of 0.75, `at` is 1.5, which gives 200 * 2^0.5 =
  // 283. There must be at least one point, and none may be zero, as they are divided by each
  // other.
  const float at = progress * (count - 1);
  const size_t from = static_cast<size_t>(at);
  // A single point, or the very end, has no next point to move towards.
  if (from + 1 >= count) return point(count - 1);
  return point(from) * std::pow(point(from + 1) / point(from), at - from);
}

float Along(const Glide& glide, float progress) {
  return Along(glide.size(), progress, [&](size_t i) { return glide[i]; });
}

// Makes the raw samples of one tone, before its envelope.
class Oscillator {
 public:
  // Only a reference to the tone is kept, so the tone must outlive the oscillator.
  Oscillator(const Tone& tone, unsigned seed) : tone_(tone), random_(seed) {}

  float Next(float hz, float progress) {
    // Adding up steps, instead of multiplying time by frequency, keeps the wave continuous while
    // the pitch glides.
    cycles_ += hz / kRate;
    switch (tone_.timbre) {
      case Timbre::kSine:
        return Partials(kSine, hz, progress);
      case Timbre::kTriangle:
        return Partials(kTriangle, hz, progress);
      case Timbre::kBell:
        return Partials(kBell, hz, progress);
      case Timbre::kMetal:
        return Partials(kMetal, hz, progress);
      case Timbre::kWood:
        return Partials(kWood, hz, progress);
      case Timbre::kSaw:
        return Saw(hz);
      case Timbre::kVoice:
        return Voice(hz, progress);
      case Timbre::kNoise:
        return Band(White(), hz);
      case Timbre::kRumble: {
        // Taking away what lies below 45 Hz leaves the band from there up to `hz`.
        const float low = filters_[0].Feed(White(), hz).low;
        return low - filters_[1].Feed(low, 45).low;
      }
      case Timbre::kCrackle: {
        constexpr int kPopsPerSecond = 90;
        // About 90 times a second a pop starts at a random strength; in between it fades by 1% a
        // sample, halving in some 69 samples. It sets the loudness of fresh noise, over a faint
        // constant hiss.
        pop_ = random_() % kRate < kPopsPerSecond ? White() : pop_ * 0.99f;
        return Band(White() * (pop_ + 0.02f), hz);
      }
    }
    return 0;
  }

 private:
  float White() { return 2.0f * random_() / static_cast<float>(std::minstd_rand::max()) - 1; }

  // A band-pass lets much hiss through above its centre; the second filter takes that away.
  float Band(float input, float hz) {
    return filters_[1].Feed(filters_[0].Feed(input, hz, tone_.resonance).band, hz * 2.5f).low;
  }

  float Partials(std::span<const Partial> partials, float hz, float progress) const {
    float sum = 0;
    for (const auto& [ratio, gain, damping] : partials) {
      // Partials above 14700 Hz are left out, well before they could alias. At 4000 Hz, metal
      // keeps its ratio 3.39 (13560 Hz) and loses 4.71.
      if (hz * ratio > kRate / 3.0f) break;
      sum += gain * std::exp(-damping * progress) * std::sin(2 * kPi * cycles_ * ratio);
    }
    return sum;
  }

  // The jump of the ramp is rounded off over two samples, or it would alias.
  float Saw(float hz) const {
    const float step = hz / kRate;
    const float phase = cycles_ - std::floor(cycles_);
    // Nonzero only within one step after the jump, as `before` is within one step ahead of it.
    // Both bring the wave to 0 at the jump: -1 + 1 on one side, 1 - 1 on the other.
    const float after = std::max(0.0f, 1 - phase / step);
    const float before = std::max(0.0f, 1 - (1 - phase) / step);
    return 2 * phase - 1 + after * after - before * before;
  }

  // A buzz with some breath goes through three band-passes side by side, one for each formant. For
  // the vowels "ai" the first formant glides from 750 to 300 Hz and passes 474 half-way. The tone
  // needs at least one vowel, and each must be in kVowels, because its position there is the row
  // of the table.
  float Voice(float hz, float progress) {
    const float breath = Saw(hz) + 0.1f * White();
    float sum = 0;
    for (size_t n = 0; n < filters_.size(); ++n) {
      const float formant = Along(tone_.vowels.size(), progress, [&](size_t i) {
        return kFormants[kVowels.find(tone_.vowels[i])][n];
      });
      sum += kFormantGains[n] * filters_[n].Feed(breath, formant * tone_.throat, 5).band;
    }
    return sum;
  }

  const Tone& tone_;
  std::minstd_rand random_;
  // Shared by the timbres, which is possible because an oscillator plays a single one for its
  // whole life.
  std::array<Filter, 3> filters_;
  // Never wrapped to 0..1: at a ratio such as 3.01 the partial would jump at each wrap.
  double cycles_ = 0;
  float pop_ = 0;
};

// Rises as a squared sine, holds at 1, then falls to 0 at the tone's length. With attack 0.1, hold
// 0.2 and length 1.3, the decay starts at 0.3, and at 0.8 the value is 0.5^2.5 = 0.18. An attack
// of 0 skips the first branch and so its division.
float Envelope(const Tone& tone, float time) {
  if (time < tone.attack) return std::pow(std::sin(kPi / 2 * time / tone.attack), 2.0f);
  const float decayStart = tone.attack + tone.hold;
  if (time <= decayStart) return 1;
  return std::pow(std::max(0.0f, (tone.length - time) / (tone.length - decayStart)), 2.5f);
}

// Every timbre is brought to the same power first, so that gains in a recipe compare.
void AddTone(const Tone& tone, unsigned seed, Wave& wave) {
  Oscillator oscillator(tone, seed);
  Filter lowPass;
  std::vector<float> samples(wave.SamplesIn(tone.length));
  double power = 0;
  double envelopePower = 0;
  for (size_t i = 0; i < samples.size(); ++i) {
    const float time = float(i) / kRate;
    const float progress = time / tone.length;
    const float bend = tone.vibrato.depth * std::sin(2 * kPi * tone.vibrato.hz * time);
    float sample = oscillator.Next(Along(tone.pitch, progress) * std::exp2(bend / 12), progress);
    if (!tone.lowPass.empty()) sample = lowPass.Feed(sample, Along(tone.lowPass, progress)).low;
    // A squared sine repeats twice per turn, hence kPi and not 2 * kPi for `hz` dips a second.
    const float dip = tone.tremolo.depth * std::pow(std::sin(kPi * tone.tremolo.hz * time), 2.0f);
    const float envelope = Envelope(tone, time) * (1 - dip);
    samples[i] = sample * envelope;
    power += samples[i] * samples[i];
    envelopePower += envelope * envelope;
  }
  // A silent or empty tone has no power to divide by, and adds nothing, not even length.
  if (power == 0) return;
  // Relates the tone to its envelope alone: a steady sine has half the power of its envelope and
  // is raised by the square root of 2.
  const float gain = tone.gain * std::sqrt(envelopePower / power);
  const size_t first = wave.SamplesIn(tone.start);
  // Tones may overlap and come in any order, so the wave only ever grows.
  wave.samples.resize(std::max(wave.samples.size(), first + samples.size()));
  for (size_t i = 0; i < samples.size(); ++i) wave.samples[first + i] += gain * samples[i];
}

// Schroeder's reverberator: damped echoes side by side, then all-passes that smear them.
void AddRoom(Wave& wave, float room) {
  const float seconds = 0.4f + 2.5f * room;
  std::vector<float>& dry = wave.samples;
  // Makes space for the reverberation to die away after the last tone.
  dry.resize(dry.size() + wave.SamplesIn(seconds));
  std::vector<float> wet(dry.size());
  for (const size_t delay : {1123, 1277, 1429, 1559, 1693, 1867}) {
    // Chosen so that each line loses 60 dB in `seconds`, whatever its delay. With a room of 0.5
    // that is 1.65 s, and the delay of 1123 loses 0.93 dB a round, a factor of 0.9.
    const float feedback = DecibelsToGain(-60.0f * delay / kRate / seconds);
    std::vector<float> line(delay);
    float damped = 0;
    for (size_t i = 0; i < dry.size(); ++i) {
      // The slot still holds the sample from `delay` steps ago, so it must be read before it is
      // overwritten below. The smoothing sits inside the loop, so high notes fade faster with each
      // round.
      damped += 0.6f * (line[i % delay] - damped);
      wet[i] += damped;
      line[i % delay] = dry[i] + feedback * damped;
    }
  }
  for (const size_t delay : {557, 337, 113}) {
    std::vector<float> line(delay);
    for (size_t i = 0; i < wet.size(); ++i) {
      const float delayed = line[i % delay];
      line[i % delay] = wet[i] + 0.6f * delayed;
      wet[i] = delayed - 0.6f * line[i % delay];
    }
  }
  for (size_t i = 0; i < dry.size(); ++i) dry[i] += 0.3f * room * wet[i];
}

}  // namespace

Wave Synthesise(const std::vector<Tone>& tones, float room) {
  Wave wave{kRate, 1, {}};
  // Seeded by default, so the same tones give the same sound at every bake, while each tone gets
  // noise of its own. Reordering tones changes their noise.
  std::mt19937 seeds;
  for (const Tone& tone : tones) AddTone(tone, seeds(), wave);
  if (room > 0) AddRoom(wave, room);
  // Nothing is left that hisses, and nothing too low to hear that would use up headroom.
  Filter top;
  Filter bottom;
  for (float& sample : wave.samples) {
    sample = top.Feed(sample, 7500).low;
    sample -= bottom.Feed(sample, 20, 0.5f).low;
  }
  return wave;
}

}  // namespace bake
