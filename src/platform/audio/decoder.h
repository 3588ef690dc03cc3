// Decoder: reads a mono or stereo sound file, a piece at a time.
#pragma once

#include <filesystem>
#include <vector>

#include <sndfile.hh>

namespace tupsanor {

// A faulty file is logged with its path, and from there on holds nothing.
class Decoder {
 public:
  explicit Decoder(const std::filesystem::path& file);

  int Rate() const { return sound_.samplerate(); }
  int Channels() const { return sound_.channels(); }
  float Seconds() const;

  // The next `seconds`, interleaved. Fewer come at the end, unless `loop` goes on from the start.
  std::vector<float> Read(float seconds, bool loop);

 private:
  void Fail(const char* reason);

  std::filesystem::path file_;
  SndfileHandle sound_;
  bool failed_ = false;
};

}  // namespace tupsanor
