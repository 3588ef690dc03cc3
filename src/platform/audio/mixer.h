// Mixer: the voices that sound on one OpenAL device. Only one thread may use it.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include <AL/al.h>
#include <AL/alc.h>

#include "platform/audio/decoder.h"

namespace tupsanor {

struct Sound {
  std::filesystem::path file;
  float seconds = 0;
  bool loop = false;
  float volume = 1;
  float pitch = 1;
};

// A short sound is decoded when first played and then kept; a long one is streamed.
class Mixer {
 public:
  // Null when there is no such device.
  static std::unique_ptr<Mixer> OpenSpeakers();
  static std::unique_ptr<Mixer> OpenLoopback(int rate);
  Mixer(const Mixer&) = delete;
  Mixer& operator=(const Mixer&) = delete;
  ~Mixer();

  void Play(int voice, const Sound& sound);
  void Adjust(int voice, float volume, float pitch);
  void Stop(int voice);
  // Feeds the streams and forgets the voices that have ended. Due several times a second.
  void Refill();
  // The next `count` frames of a loopback device, left and right interleaved.
  std::vector<float> Render(int count);

 private:
  struct Voice {
    Voice() { alGenSources(1, &source); }
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;
    ~Voice();
    // False once the voice has ended.
    bool Refill();

    ALuint source = 0;
    bool loop = false;
    std::optional<Decoder> stream;
    std::vector<ALuint> pieces;  // the stream's queued buffers, oldest first
  };

  Mixer(ALCdevice* device, ALCcontext* context) : device_(device), context_(context) {}
  static std::unique_ptr<Mixer> Open(ALCdevice* device, const ALCint* attributes);

  ALCdevice* device_;
  ALCcontext* context_;
  std::map<std::filesystem::path, ALuint> decoded_;
  std::map<int, Voice> voices_;
};

}  // namespace tupsanor
