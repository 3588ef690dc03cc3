// AudioManager: plays the music, the voice lines and the effects, and keeps their sum bearable.
#pragma once

#include <string>
#include <vector>

#include "platform/audio/audio_source.h"
#include "platform/core/strings.h"
#include "services/singleton.h"

namespace tupsanor {

class Template;

struct VolumeStatus {
  float totalVolume = 0;
  int activeEffectCount = 0;
  bool isProtected = false;
  float bgmVolume = 0;
  float voiceVolume = 0;
};

class AudioManager final : public Singleton<AudioManager> {
 public:
  static void Describe(Type<AudioManager>& type);

  Ref<AudioSource> bgmAudioSource;
  Ref<AudioSource> effectAudioSource;  // never plays; each effect has a pooled voice like it
  Ref<AudioSource> voiceAudioSource;
  Names LvVoices;  // the voice lines spoken since the level began

  // `volume` is a factor of the effect setting. A null clip is ignored.
  void PlayEFAudio(const AudioClip* clip, float volume = 1);
  void StopAllEffects();
  // A null clip silences the music.
  void PlayBGM(const AudioClip* clip);
  void StopBGM();
  // Replaces the line being spoken, at the lower of `volume` and the voice setting.
  void PlayVoice(const AudioClip* clip, float volume = 1);

  // The player's settings, from 0 to 1, for the sliders and the save. The sources' own volumes
  // follow them but may be lower for a while.
  float EFAudioVolume() const { return effectAudioSource->volume; }
  float BGMAudioVolume() const { return bgmSetting_; }
  float VoiceAudioVolume() const { return voiceSetting_; }
  void SetEFAudioVolume(float volume);
  void SetBGMAudioVolume(float volume);
  void SetVoiceAudioVolume(float volume);

  void SetVolumeProtection(float threshold, float damping, float recoverySpeed);
  VolumeStatus GetVolumeStatus() const;

  void Wake() override;
  void Update() override;
  void OnQuit() override { StopAllEffects(); }
  void OnDestroy() override { StopAllEffects(); }

 private:
  struct ActiveAudioInfo {
    Ref<AudioSource> source;
    float originalVolume;
    float startTime;  // game time
    std::string clipName;

    bool Playing() const { return source && source->IsPlaying(); }
    float Age() const { return Time::Now() - startTime; }
  };

  float CalculateTotalVolume() const;
  void UpdateLimiter();
  void Damp(float ratio);
  void RestoreVolumes();
  // Stops the oldest voice of a clip that has too many, and tells how many are left.
  int MakeRoomFor(const std::string& clipName);
  Routine ReturnToPoolAfterPlay(Ref<AudioSource> source);

  float protectionThreshold_ = 0.8f;
  float protectionDamping_ = 0.7f;
  float recoverySpeed_ = 2;
  float bgmPriority_ = 0.3f;
  float voicePriority_ = 0.7f;

  float bgmSetting_ = 0;
  float voiceSetting_ = 0;
  float lineVolume_ = 1;  // what the latest voice line asked for
  float protectionTimer_ = 0;
  bool isVolumeProtected_ = false;
  std::vector<ActiveAudioInfo> activeAudioSources_;  // oldest first
  std::vector<Ref<AudioSource>> borrowed_;           // all that the pool has yet to get back
  const Template* effectVoice_ = nullptr;
};

// The short way to play an effect: `PlayEFAudio(Conf().射击, 0.4f)`.
inline void PlayEFAudio(const AudioClip* clip, float volume = 1) {
  AudioManager::Instance()->PlayEFAudio(clip, volume);
}

}  // namespace tupsanor
