#include <fstream>

#include <AL/alc.h>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_device.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/decoder.h"
#include "platform/system/files.h"
#include "support/engine_test.h"
#include "support/test_sound.h"

namespace tupsanor {
namespace {

class AudioTest : public EngineTest {
 protected:
  Ref<AudioSource> Source(const std::string& name, const std::string& file) {
    WriteContent(name + ".ogg", file);
    const Ref<AudioSource> source = Object::Create(name)->Add<AudioSource>();
    source->clip = LoadResource<AudioClip>(name);
    return source;
  }
};

class MixTest : public AudioTest {
 protected:
  // Runs the game and the device side by side. The sounds are mono, so the left side is enough.
  std::vector<float> Hear(float seconds) {
    std::vector<float> heard;
    for (int frame = 0; frame < RoundToInt(seconds * 60); ++frame) {
      Frames();
      const std::vector<float> both = device.Listen(AudioDevice::kLoopbackRate / 60);
      for (std::size_t i = 0; i < both.size(); i += 2) heard.push_back(both[i]);
    }
    return heard;
  }

  // The amplitude at one frequency, once a change has settled.
  float Amplitude(int hz) {
    Hear(0.1f);
    const std::vector<float> heard = Hear(0.1f);
    Vec2 sum;
    for (int i = 0; i < Count(heard); ++i) {
      sum += heard[i] * Direction(360.f * hz * i / AudioDevice::kLoopbackRate);
    }
    return 2 * sum.Length() / Count(heard);
  }

  AudioDevice device{AudioDevice::Output::Loopback};
};

TEST_F(AudioTest, PlaysForItsLengthInRealTimeWithoutADevice) {
  const Ref<AudioSource> source = Source("beep", ToneFile(1));
  Time::SetScale(0);
  for (const float pitch : {1.f, 2.f}) {
    source->pitch = pitch;
    source->Play();
    Pass(0.9f / pitch);
    EXPECT_TRUE(source->IsPlaying());
    Pass(0.2f / pitch);
    EXPECT_FALSE(source->IsPlaying());
  }
}

TEST_F(AudioTest, GoesOnWhenTheMachineHasNoDevice) {
  setenv("ALSOFT_DRIVERS", "none", 1);
  {
    const AudioDevice device;
    const Ref<AudioSource> source = Source("beep", ToneFile(1));
    source->Play();
    Frames();
    EXPECT_TRUE(source->IsPlaying());
  }
  unsetenv("ALSOFT_DRIVERS");
}

// Whatever the machine's sound setup, the tests get OpenAL's null driver, so that no sound server's
// library is loaded: JACK's leaks where /dev/shm is closed to the user. The mix tests listen
// through a loopback device all the same.
TEST(SoundSetupTest, OpenALLoadsNoSoundServersLibrary) {
  if (ALCdevice* device = alcOpenDevice(nullptr)) alcCloseDevice(device);
  std::ifstream maps("/proc/self/maps");
  const std::string mapped{std::istreambuf_iterator<char>(maps), {}};
  EXPECT_FALSE(Contains(mapped, "libjack")) << mapped;
}

TEST_F(MixTest, MixesSourcesAtTheirVolumeAndPitch) {
  const Ref<AudioSource> low = Source("low", ToneFile(3, 400));
  const Ref<AudioSource> high = Source("high", ToneFile(3, 700));
  high->volume = 0.5f;
  low->Play();
  high->Play();
  const float full = Amplitude(400);
  ASSERT_GT(full, 0.2f);
  EXPECT_NEAR(Amplitude(700) / full, 0.5f, 0.03f);

  low->volume = 0.25f;
  low->pitch = 1.5f;
  EXPECT_NEAR(Amplitude(600) / full, 0.25f, 0.03f);

  high->object()->Destroy();
  EXPECT_LT(Amplitude(700), 0.005f);
  low->Stop();
  EXPECT_LT(Amplitude(600), 0.005f);
}

TEST_F(MixTest, StreamsALongClipRoundItsLoopWithoutAGapOrElseEnds) {
  const Ref<AudioSource> music = Source("music", ToneFile(7.1f));
  music->loop = true;
  music->Play();
  Hear(0.1f);
  const std::vector<float> heard = Hear(15);
  // In a pure tone each sample follows from the two before it; a gap or a click breaks that.
  const float turn = 2 * std::cos(2 * kPi * 400 / AudioDevice::kLoopbackRate);
  float worst = 0;
  for (int i = 2; i < Count(heard); ++i) {
    worst = std::max(worst, std::abs(heard[i] - turn * heard[i - 1] + heard[i - 2]));
  }
  EXPECT_LT(worst, 0.01f);
  EXPECT_GT(Amplitude(400), 0.2f);
  EXPECT_TRUE(music->IsPlaying());

  music->loop = false;
  music->Play();
  Hear(6.8f);
  EXPECT_GT(Amplitude(400), 0.2f);
  Hear(0.1f);
  EXPECT_LT(Amplitude(400), 0.005f);
}

TEST_F(MixTest, ACorruptFileIsLoggedOnceWithItsPath) {
  EXPECT_EQ(LoadResource<AudioClip>("absent"), nullptr);
  const Ref<AudioSource> source = Source("broken", "OggS and then nonsense");
  source->Play();
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_TRUE(Contains(TakeErrors(), "broken.ogg"));
  source->Play();
  Hear(0.1f);
}

class ContentSoundsTest : public EngineTest {
 protected:
  ContentSoundsTest() : EngineTest(DefaultContentFolder()) {}
};

// The length is read from the ends of the file, not from the decoder, and must agree with it.
TEST_F(ContentSoundsTest, EverySoundIsAsLongAsItsDecoderSays) {
  const Names sounds = Content::List("音频", ".ogg");
  ASSERT_GT(Count(sounds), 100);
  for (const std::string& sound : sounds) {
    const Decoder decoder(Content::File(sound, ".ogg"));
    EXPECT_EQ(LoadResource<AudioClip>(sound)->Length(), decoder.Seconds()) << sound;
  }
}

}  // namespace
}  // namespace tupsanor
