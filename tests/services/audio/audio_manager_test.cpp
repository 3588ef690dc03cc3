/*
 * Checks how loud effects, music and voice lines play as the mix fills up, and that voices are
 * reused correctly. Tests write generated tones as content, play them through the manager and read
 * the volume of its audio sources, so nothing is judged by ear. Time is often stopped to show that
 * a rule runs on real time or to hold the effects in place.
 */
#include "services/audio/audio_manager.h"

#include "support/engine_test.h"
#include "support/test_sound.h"

namespace tupsanor {
namespace {

class AudioManagerTest : public EngineTest {
 protected:
  AudioManagerTest() {
    // Written before the manager is first asked for, so that the template is there whenever the
    // manager loads it.
    WriteContent("templates/audio.yaml", "EffectVoice: {AudioSource: {}}");
    audio = AudioManager::Instance();
  }

  const AudioClip* Clip(const std::string& name, float seconds = 1) {
    WriteContent(name + ".ogg", ToneFile(seconds));
    return LoadResource<AudioClip>(name);
  }

  std::vector<Ref<AudioSource>> Playing(const AudioClip* clip) {
    auto sources = audio->object()->GetAllInChildren<AudioSource>();
    // A source can keep its clip after it stops, so both the clip and the playing state are
    // checked.
    std::erase_if(sources, [&](Ref<AudioSource> s) { return s->clip != clip || !s->IsPlaying(); });
    return sources;
  }

  Ref<AudioManager> audio;
};

TEST_F(AudioManagerTest, EachVoiceOfAClipIsQuieterAndTheSixthStopsTheFirst) {
  const AudioClip* hit = Clip("hit");
  audio->SetEFAudioVolume(0.2f);
  for (int i = 0; i < 6; ++i) PlayEFAudio(hit, 0.5f);
  const auto voices = Playing(hit);
  // Each voice is divided by 1.2 for every one of the same clip already playing. The sixth first
  // stops the oldest, which had no divisor, so it too finds four others and gets 1.2 to the
  // fourth, 2.0736. The base is 0.2 * 0.5 = 0.1.
  const float divisors[] = {1.2f, 1.44f, 1.728f, 2.0736f, 2.0736f};
  ASSERT_EQ(Count(voices), 5);
  for (int i = 0; i < 5; ++i) EXPECT_NEAR(voices[i]->volume, 0.1f / divisors[i], 1e-6f);

  Time::SetScale(0);
  // Voices end by real time, so clips of one second are done even with the game paused.
  Pass(1.1f);
  EXPECT_EQ(audio->GetVolumeStatus().activeEffectCount, 0);
  EXPECT_EQ(audio->object()->ChildCount(), 3) << "all six are back in the pool";
}

TEST_F(AudioManagerTest, ALoudMixLowersNewEffectsAndDropsFaintOnes) {
  PlayEFAudio(Clip("blast"), 0.85f);
  const AudioClip* step = Clip("step");
  PlayEFAudio(step, 0.1f);
  EXPECT_TRUE(Playing(step).empty());
  PlayEFAudio(step, 1);
  PlayEFAudio(step, 1);
  // The first step is lowered to 0.9. It adds to the mix, so the second gets 0.6, divided by 1.2
  // as the second voice of its clip: 0.5.
  EXPECT_NEAR(Playing(step).at(0)->volume, 0.9f, 1e-5f);
  EXPECT_NEAR(Playing(step).at(1)->volume, 0.6f / 1.2f, 1e-5f);
}

TEST_F(AudioManagerTest, TheLimiterDampsByPriorityAndRecoversToThePlayersSetting) {
  const AudioClip* music = Clip("music");
  const AudioClip* blast = Clip("blast", 5);
  const AudioClip* warning = Clip("LowWarning", 5);
  audio->PlayBGM(music);
  PlayEFAudio(blast, 0.5f);
  PlayEFAudio(warning, 0.5f);
  Time::SetScale(0);  // so that the effects do not age
  Pass(2);
  EXPECT_TRUE(audio->GetVolumeStatus().isProtected);
  // Music gives way most, an ordinary effect less and the warning least: 0.7, 0.79 and 0.88 of
  // their own volumes.
  EXPECT_NEAR(audio->bgmAudioSource->volume, 0.7f * 0.4f, 1e-3f);
  EXPECT_NEAR(Playing(blast).at(0)->volume, 0.79f * 0.5f, 1e-3f);
  EXPECT_NEAR(Playing(warning).at(0)->volume, 0.88f * 0.5f, 1e-3f);

  // Starting music while it is damped must not turn the damped volume into the player's setting.
  audio->PlayBGM(music);
  EXPECT_EQ(audio->BGMAudioVolume(), 0.4f);
  audio->SetBGMAudioVolume(0.6f);
  audio->StopAllEffects();
  // The return is gradual: still below the new setting after 0.45 s, and exactly on it by 0.55 s.
  Pass(0.45f);
  EXPECT_LT(audio->bgmAudioSource->volume, 0.6f);
  Pass(0.1f);
  EXPECT_FALSE(audio->GetVolumeStatus().isProtected);
  EXPECT_EQ(audio->bgmAudioSource->volume, 0.6f);
}

TEST_F(AudioManagerTest, AVoiceReusedAfterStopAllEffectsPlaysToItsOwnEnd) {
  PlayEFAudio(Clip("short", 0.2f), 0.3f);
  audio->StopAllEffects();
  const AudioClip* longer = Clip("long", 2);
  // This may reuse the voice that played the short clip. An end time left over from that clip
  // would silence it after 0.2 s.
  PlayEFAudio(longer, 0.3f);
  Pass(1);
  EXPECT_EQ(Count(Playing(longer)), 1);
}

TEST_F(AudioManagerTest, AVoiceLineIsNoLouderThanTheSettingAndLeavesItAlone) {
  const AudioClip* line = Clip("hello");
  // The volume heard is the lower of the setting and the one asked for, and the setting reads back
  // unchanged.
  for (const auto& [setting, heard] : {std::pair{1.f, 0.7f}, {0.2f, 0.2f}, {0.f, 0.f}}) {
    audio->SetVoiceAudioVolume(setting);
    audio->PlayVoice(line, 0.7f);
    EXPECT_EQ(audio->voiceAudioSource->volume, heard);
    EXPECT_EQ(audio->VoiceAudioVolume(), setting);
  }
  // The line was played three times but is listed once.
  EXPECT_EQ(audio->LvVoices, Names{"hello"});
}

}  // namespace
}  // namespace tupsanor
