/*
 * Turns calls on the device into commands that run later against the mixer. Post appends them
 * under the mutex; Pump takes the whole list and runs it in order, called by Serve for speakers
 * and by Listen for a loopback device.
 */
#include "platform/audio/audio_device.h"

#include <chrono>

#include "platform/audio/audio_clip.h"
#include "platform/audio/mixer.h"
#include "platform/core/log.h"

namespace tupsanor {

AudioDevice::AudioDevice(Output output) {
  if (output == Output::Loopback) {
    loopback_ = Mixer::OpenLoopback(kLoopbackRate);
    if (!loopback_) throw std::runtime_error("OpenAL has no loopback device");
  } else {
    thread_ = std::jthread([this](std::stop_token stop) { Serve(stop); });
  }
  current_ = this;
}

AudioDevice::~AudioDevice() { current_ = nullptr; }

int AudioDevice::Play(const AudioClip& clip, bool loop, float volume, float pitch) {
  const Sound sound{clip.File(), clip.Length(), loop, volume, pitch};
  // The number is given out before the mixer knows the voice, so the caller can post Adjust or
  // Stop at once; list order keeps them behind this command.
  Post([voice = ++voices_, sound](Mixer& mixer) { mixer.Play(voice, sound); });
  return voices_;
}

void AudioDevice::Adjust(int voice, float volume, float pitch) {
  Post([=](Mixer& mixer) { mixer.Adjust(voice, volume, pitch); });
}

void AudioDevice::Stop(int voice) {
  Post([=](Mixer& mixer) { mixer.Stop(voice); });
}

std::vector<float> AudioDevice::Listen(int count) {
  if (!loopback_) return {};
  Pump(*loopback_);
  return loopback_->Render(count);
}

void AudioDevice::Post(Command command) {
  const std::scoped_lock lock(mutex_);
  if (absent_) return;
  commands_.push_back(std::move(command));
  posted_.notify_one();
}

void AudioDevice::Pump(Mixer& mixer) {
  std::vector<Command> commands;
  {
    // Held only for the swap, so that a command that decodes a file does not block Post.
    const std::scoped_lock lock(mutex_);
    commands.swap(commands_);
  }
  for (const Command& command : commands) command(mixer);
  mixer.Refill();
}

void AudioDevice::Serve(std::stop_token stop) {
  constexpr std::chrono::milliseconds kRefillPeriod(50);
  const std::unique_ptr<Mixer> mixer = Mixer::OpenSpeakers();
  if (!mixer) {
    LogWarning("There is no sound device, so the game is silent");
    const std::scoped_lock lock(mutex_);
    absent_ = true;
    commands_.clear();
    return;
  }
  while (!stop.stop_requested()) {
    Pump(*mixer);
    std::unique_lock lock(mutex_);
    // Besides a command or a stop request, 50 ms passing ends the wait, because streams need
    // refilling even when nothing is posted.
    posted_.wait_for(lock, stop, kRefillPeriod, [this] { return !commands_.empty(); });
  }
}

}  // namespace tupsanor
