/*
 * Plays music and voice lines on one source each and gives every effect a pooled source of its
 * own. An effect is recorded in activeAudioSources_ while it counts towards the loudness, and in
 * borrowed_ until its routine hands the source back. Each update, the limiter weighs the total and
 * eases volumes down or back up, then the records of finished effects go. Wake has to run first,
 * because the other methods use the sources without a check.
 */
#include "services/audio/audio_manager.h"

#include <cctype>

#include "services/object_pool.h"

namespace tupsanor {
namespace {

constexpr int kVoicesPerClip = 5;
constexpr float kQuieterPerVoice = 1.2f;

// How much of the limiter's damping an effect is spared.
float GetAudioPriority(std::string clipName) {
  // The cast matters for names outside ASCII: their bytes may be negative as char, which tolower
  // does not accept.
  for (char& c : clipName) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (Contains(clipName, "critical") || Contains(clipName, "warning")) return 0.6f;
  if (Contains(clipName, "ui") || Contains(clipName, "button")) return 0.4f;
  return 0.3f;
}

}  // namespace

REGISTER_TYPE(AudioManager, Behaviour);
void AudioManager::Describe(Type<AudioManager>& type) {
  type.Field("bgmAudioSource", &AudioManager::bgmAudioSource)
      .Field("effectAudioSource", &AudioManager::effectAudioSource)
      .Field("voiceAudioSource", &AudioManager::voiceAudioSource)
      .Field("_protectionThreshold", &AudioManager::protectionThreshold_)
      .Field("_protectionDamping", &AudioManager::protectionDamping_)
      .Field("_recoverySpeed", &AudioManager::recoverySpeed_)
      .Field("_bgmPriority", &AudioManager::bgmPriority_)
      .Field("_voicePriority", &AudioManager::voicePriority_);
  type.Watch("LvVoices", &AudioManager::LvVoices)
      .Watch("EFAudioVolume", &AudioManager::EFAudioVolume)
      .Watch("BGMAudioVolume", &AudioManager::BGMAudioVolume)
      .Watch("VoiceAudioVolume", &AudioManager::VoiceAudioVolume);
}

void AudioManager::Wake() {
  Singleton::Wake();
  // A manager that was created on first use has no sources from the scene.
  const auto ensure = [this](Ref<AudioSource>& source, const char* name, bool loop) {
    // A source set in the scene is kept as it is, with its own loop setting.
    if (source) return;
    source = Object::Create(name, object())->Add<AudioSource>();
    source->loop = loop;
  };
  ensure(bgmAudioSource, "BGM", true);
  ensure(effectAudioSource, "Effect", false);
  ensure(voiceAudioSource, "Voice", false);
  effectVoice_ = LoadResource<Template>("EffectVoice");
  // Has to follow the creation of the sources, since the setters write to them at once.
  SetBGMAudioVolume(0.4f);
  SetVoiceAudioVolume(0.7f);
}

void AudioManager::Update() {
  UpdateLimiter();
  // Only the record goes here. The source itself returns to the pool through
  // ReturnToPoolAfterPlay.
  std::erase_if(activeAudioSources_, [](const ActiveAudioInfo& effect) {
    return !effect.Playing() || effect.Age() > effect.source->clip->Length() + 0.1f;
  });
}

void AudioManager::PlayEFAudio(const AudioClip* clip, float volume) {
  if (!clip) return;
  if (const float total = CalculateTotalVolume(); total >= protectionThreshold_) {
    // At a threshold of 0.8 and a total of 0.9 the factor is 1 - 2 * 0.1 = 0.8. An effect asked
    // for at 0.12 then falls to 0.096 and is not played at all.
    volume *= Clamp01(1 - 2 * (total - protectionThreshold_));
    if (volume < 0.1f) return LogWarning("音效 {} 因音量保护被静音", clip->Name());
  }
  const int others = MakeRoomFor(clip->Name());

  const Ref<AudioSource> source = Spawn<AudioSource>(effectVoice_);
  source->object()->SetParent(object());
  source->object()->name = fmt::format("Audio_{}_{}", clip->Name(), Time::Frame());
  source->clip = clip;
  // Each voice of the same clip that is already sounding divides the volume by 1.2 once more: with
  // four others it is divided by about 2.07.
  source->volume = EFAudioVolume() * volume / std::pow(kQuieterPerVoice, float(others));
  source->pitch = 1;
  source->Play();
  // The volume is recorded with all its factors, as the level from which Damp works and to which
  // RestoreVolumes returns. A later change of the effect setting does not reach this voice.
  activeAudioSources_.push_back({source, source->volume, Time::Now(), clip->Name()});
  Run(ReturnToPoolAfterPlay(source));
}

int AudioManager::MakeRoomFor(const std::string& clipName) {
  const int count = std::ranges::count(activeAudioSources_, clipName, &ActiveAudioInfo::clipName);
  if (count < kVoicesPerClip) return count;
  // New records are appended, so the first match is the oldest.
  const auto oldest = std::ranges::find(activeAudioSources_, clipName, &ActiveAudioInfo::clipName);
  // The stopped voice stays in borrowed_, and its routine still releases it when the clip's time
  // is over.
  if (oldest->source) oldest->source->Stop();
  activeAudioSources_.erase(oldest);
  return count - 1;
}

Routine AudioManager::ReturnToPoolAfterPlay(Ref<AudioSource> source) {
  borrowed_.push_back(source);
  // Waits in real time, whereas the age of a record runs in game time.
  co_await RealSeconds(source->clip->Length());
  RemoveFirst(borrowed_, source);
  if (!source) co_return;
  // Must precede the release: the pool may hand the source out again, and a leftover record would
  // then act on another effect.
  std::erase_if(activeAudioSources_,
                [&](const ActiveAudioInfo& effect) { return effect.source == source; });
  Release(source->object());
}

void AudioManager::StopAllEffects() {
  StopRoutines();  // or they would later release voices that play something else by then
  activeAudioSources_.clear();
  // The member is emptied before the walk, so nothing called in the loop can change the range.
  for (const Ref<AudioSource>& source : std::exchange(borrowed_, {})) {
    if (!source) continue;
    source->Stop();
    Release(source->object());
  }
}

void AudioManager::PlayBGM(const AudioClip* clip) {
  bgmAudioSource->clip = clip;
  bgmAudioSource->Play();
}

void AudioManager::StopBGM() { bgmAudioSource->Stop(); }

void AudioManager::PlayVoice(const AudioClip* clip, float volume) {
  // Remembered so that a later change of the setting can take the minimum anew: a line at 0.5
  // stays at 0.5 under a setting of 0.7 and drops to 0.3 under one of 0.3.
  lineVolume_ = volume;
  voiceAudioSource->volume = std::min(lineVolume_, voiceSetting_);
  voiceAudioSource->clip = clip;
  voiceAudioSource->Play();
  if (clip && !Contains(LvVoices, clip->Name())) LvVoices.push_back(clip->Name());
}

// The source that never plays serves as the store for this setting; new effects read it from
// there.
void AudioManager::SetEFAudioVolume(float volume) { effectAudioSource->volume = Clamp01(volume); }

void AudioManager::SetBGMAudioVolume(float volume) {
  bgmSetting_ = Clamp01(volume);
  bgmAudioSource->volume = bgmSetting_;
}

void AudioManager::SetVoiceAudioVolume(float volume) {
  voiceSetting_ = Clamp01(volume);
  voiceAudioSource->volume = std::min(lineVolume_, voiceSetting_);
}

void AudioManager::SetVolumeProtection(float threshold, float damping, float recoverySpeed) {
  protectionThreshold_ = Clamp01(threshold);
  protectionDamping_ = Clamp01(damping);
  // The lower bound keeps the recovery finite: at 0.1 it takes ten seconds, at the default 2 half
  // a second.
  recoverySpeed_ = std::max(recoverySpeed, 0.1f);
}

VolumeStatus AudioManager::GetVolumeStatus() const {
  return {.totalVolume = CalculateTotalVolume(),
          .activeEffectCount = Count(activeAudioSources_),
          .isProtected = isVolumeProtected_,
          .bgmVolume = bgmAudioSource->volume,
          .voiceVolume = voiceAudioSource->volume};
}

// An effect counts fully when it starts, and not at all after two seconds.
float AudioManager::CalculateTotalVolume() const {
  // With the default weights, music at 0.4 adds 0.12, a voice line at 0.7 adds 0.49, and an effect
  // at 0.5 that is one second old adds 0.25. The sum of 0.86 is over the default threshold.
  float total = 0;
  if (bgmAudioSource->IsPlaying()) total += bgmAudioSource->volume * bgmPriority_;
  if (voiceAudioSource->IsPlaying()) total += voiceAudioSource->volume * voicePriority_;
  for (const ActiveAudioInfo& effect : activeAudioSources_) {
    if (effect.Playing()) total += effect.source->volume * Clamp01(1 - 0.5f * effect.Age());
  }
  return Clamp01(total);
}

void AudioManager::UpdateLimiter() {
  const float total = CalculateTotalVolume();
  // Protection starts at the threshold but recovers only below 0.8 of it, 0.64 by default, so a
  // total that hovers near the limit does not switch it on and off.
  if (!isVolumeProtected_ && total >= protectionThreshold_) {
    isVolumeProtected_ = true;
    protectionTimer_ = 0;
    LogWarning("音量保护触发！当前总音量：{:.2f}", total);
    Damp(protectionDamping_);
  } else if (isVolumeProtected_ && total < 0.8f * protectionThreshold_) {
    // Between the two limits the timer stands still and keeps its progress.
    protectionTimer_ += Time::RealDelta() * recoverySpeed_;
    if (protectionTimer_ >= 1) return RestoreVolumes();
    Damp(Lerp(protectionDamping_, 1, protectionTimer_));
  }
  if (isVolumeProtected_) Damp(protectionDamping_);
}

// Eases the music and the effects towards `ratio` of their volume. A voice line is never damped.
void AudioManager::Damp(float ratio) {
  float& music = bgmAudioSource->volume;
  // The target derives from the setting and not from the current volume, so repeated calls settle
  // at it instead of sinking to zero.
  music = Lerp(music, ratio * bgmSetting_, 5 * Time::RealDelta());
  for (const ActiveAudioInfo& effect : activeAudioSources_) {
    if (!effect.Playing()) continue;
    // The priority lifts the target towards the full volume: a ratio of 0.7 and a priority of 0.4
    // give 0.82 of the original.
    const float target = Lerp(ratio, 1, GetAudioPriority(effect.clipName)) * effect.originalVolume;
    effect.source->volume = Lerp(effect.source->volume, target, 8 * Time::RealDelta());
  }
}

void AudioManager::RestoreVolumes() {
  isVolumeProtected_ = false;
  protectionTimer_ = 0;
  bgmAudioSource->volume = bgmSetting_;
  for (const ActiveAudioInfo& effect : activeAudioSources_) {
    if (effect.source) effect.source->volume = effect.originalVolume;
  }
}

}  // namespace tupsanor
