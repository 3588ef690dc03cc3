// AudioSource: plays one clip at a time, in real time.
#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/core/behaviour.h"

namespace tupsanor {

// Whether it still plays follows from the clip's length and the frames that have passed, never from
// the device, so a run is the same with or without one. Deactivation stops it.
class AudioSource final : public Behaviour {
 public:
  static void Describe(Type<AudioSource>& type);

  // These two are read by Play.
  const AudioClip* clip = nullptr;
  bool loop = false;
  // These two may change while it plays.
  float volume = 1;
  float pitch = 1;

  // From the beginning. Without a clip it only stops.
  void Play();
  void Stop();
  bool IsPlaying() const { return secondsLeft_ > 0; }

  void LateUpdate() override;
  void OnDisable() override { Stop(); }

 private:
  float secondsLeft_ = 0;
  int voice_ = 0;  // on the device, with the volume and pitch that it was last told
  float sentVolume_ = 0;
  float sentPitch_ = 0;
};

}  // namespace tupsanor
