/*
 * Counts down the clip's remaining seconds, which alone decide whether it is playing, and tells
 * the device, if there is one. Play sets the count, LateUpdate runs it down and Stop zeroes it.
 */
#include "platform/audio/audio_source.h"

#include "platform/assets/type.h"
#include "platform/audio/audio_device.h"

namespace tupsanor {

REGISTER_TYPE(AudioSource, Behaviour);
void AudioSource::Describe(Type<AudioSource>& type) {
  type.Field("clip", &AudioSource::clip).Field("loop", &AudioSource::loop);
  type.Field("volume", &AudioSource::volume).Field("pitch", &AudioSource::pitch);
  type.Watch("isPlaying", &AudioSource::IsPlaying);
  type.Method("Play", &AudioSource::Play).Method("Stop", &AudioSource::Stop);
}

void AudioSource::Play() {
  Stop();
  if (!clip || !Live() || clip->Length() <= 0) return;
  secondsLeft_ = loop ? kForever : clip->Length();
  if (AudioDevice* device = AudioDevice::Current()) {
    voice_ = device->Play(*clip, loop, sentVolume_ = volume, sentPitch_ = pitch);
  }
}

void AudioSource::Stop() {
  // A sound that has had its time is left to end by itself: the device runs a little behind.
  AudioDevice* device = AudioDevice::Current();
  if (device && IsPlaying()) device->Stop(voice_);
  secondsLeft_ = 0;
}

void AudioSource::LateUpdate() {
  if (!IsPlaying()) return;
  // The count is in seconds of the clip, so pitch scales it: at pitch 2, a clip of 3 seconds is
  // over after 1.5 real ones.
  secondsLeft_ -= Time::RealDelta() * pitch;
  AudioDevice* device = AudioDevice::Current();
  if (device && (volume != sentVolume_ || pitch != sentPitch_)) {
    device->Adjust(voice_, sentVolume_ = volume, sentPitch_ = pitch);
  }
}

}  // namespace tupsanor
