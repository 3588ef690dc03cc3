/*
 * Wraps a libsndfile handle whose position carries over from one Read to the next. The constructor
 * turns away unsuitable files through Fail, after which Read returns nothing and Seconds gives 0.
 */
#include "platform/audio/decoder.h"

#include <cstdio>

#include "platform/core/log.h"

namespace tupsanor {

Decoder::Decoder(const std::filesystem::path& file) : file_(file), sound_(file.c_str()) {
  if (sound_.error()) {
    Fail("it is missing or not a sound file");
  } else if (sound_.frames() <= 0 || sound_.frames() == SF_COUNT_MAX) {
    Fail("it is empty or cut short");
  } else if (Channels() > 2 || Rate() > 192'000) {
    Fail("it is not mono or stereo at an ordinary rate");
  }
}

float Decoder::Seconds() const { return failed_ ? 0 : float(sound_.frames()) / Rate(); }

std::vector<float> Decoder::Read(float seconds, bool loop) {
  if (failed_) return {};
  // Rounded down to whole frames before the channels are counted: 0.25 seconds of stereo at 44100
  // is 11025 frames, so 22050 samples.
  std::vector<float> samples(static_cast<std::size_t>(seconds * Rate()) * Channels());
  std::size_t filled = sound_.read(samples.data(), samples.size());
  while (loop && !failed_ && filled < samples.size()) {
    const bool rewound = sound_.seek(0, SEEK_SET) == 0;
    const sf_count_t more = rewound ? sound_.read(&samples[filled], samples.size() - filled) : 0;
    // A rewind that yields nothing would repeat forever; Fail sets the flag that ends the loop.
    if (more == 0) Fail("it is damaged");
    filled += more;
  }
  if (!failed_ && sound_.error()) Fail(sound_.strError());
  samples.resize(filled);
  return samples;
}

void Decoder::Fail(const char* reason) {
  failed_ = true;
  LogError("Cannot play {}: {}", file_.string(), reason);
}

}  // namespace tupsanor
