// AudioDevice: makes the audio sources heard for as long as it lives. Without one there is silence.
#pragma once

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace tupsanor {

class AudioClip;
class Mixer;

// Opening, decoding and streaming all happen on a thread of its own, so that neither the first
// frame nor any other waits for them, and a slow frame leaves no gap in the music.
class AudioDevice {
 public:
  // A loopback device has no thread and makes no sound: its mix is read with Listen.
  enum class Output { Speakers, Loopback };
  static constexpr int kLoopbackRate = 44100;

  explicit AudioDevice(Output output = Output::Speakers);
  ~AudioDevice();

  static AudioDevice* Current() { return current_; }

  // Returns the number of the new voice. The other two ignore a voice that has ended.
  int Play(const AudioClip& clip, bool loop, float volume, float pitch);
  void Adjust(int voice, float volume, float pitch);
  void Stop(int voice);

  // The next `count` frames of a loopback device, left and right interleaved. It is stereo like the
  // speakers, since a mono mix would sum the two sides of a tune and weigh it above the effects.
  std::vector<float> Listen(int count);

 private:
  using Command = std::function<void(Mixer&)>;

  void Post(Command command);
  void Pump(Mixer& mixer);
  void Serve(std::stop_token stop);

  static inline AudioDevice* current_ = nullptr;
  int voices_ = 0;
  std::unique_ptr<Mixer> loopback_;
  std::mutex mutex_;  // over the next two
  std::vector<Command> commands_;
  bool absent_ = false;
  std::condition_variable_any posted_;
  std::jthread thread_;  // last, so that it ends before what it uses
};

}  // namespace tupsanor
