#include <algorithm>
#include <cmath>
#include <fstream>
#include <span>

#include "characters/character.h"
#include "platform/audio/audio_device.h"
#include "services/audio/audio_manager.h"
#include "support/game/battle_test.h"
#include "support/test_sound.h"

namespace tupsanor {
namespace {

constexpr int kRate = AudioDevice::kLoopbackRate;

float Rms(std::span<const float> samples) {
  double sum = 0;
  for (const float sample : samples) sum += double(sample) * sample;
  return float(std::sqrt(sum / double(std::max<std::size_t>(samples.size(), 1))));
}

float Decibels(float ratio) { return 20 * std::log10(std::max(ratio, 1e-6f)); }

// A busy boss fight as the player hears it: a board filled one character every half second, the
// level's own waves and more, and the bursts of a row now and then, all at once.
class FightMixTest : public BattleTest {
 protected:
  static constexpr float kSeconds = 30;

  // The same fight each time, since the seed is. Without music the tunes still play, with their
  // volume and the limiter's work on it, but nothing is heard of them.
  std::vector<float> HearFight(bool music) {
    Reboot();
    AudioDevice device{AudioDevice::Output::Loopback};
    const std::filesystem::path file = scratch / "silence.wav";
    std::ofstream(file, std::ios::binary) << ToneFile(4, 0);
    const std::unique_ptr<AudioClip> silence = AudioClip::Load(file);
    const Ref<AudioSource> bgm = AudioManager::Instance()->bgmAudioSource;

    EnterLevel("1-30", {.waves = true});
    const Names roster = {"Tuvrik",  "Quenmar", "Sorquen", "Umbrett", "Plindrat",
                          "Gudvash", "Zobrel",  "Cledrix", "Hobrask", "Quibsen"};
    std::vector<Ref<角色基类>> team;
    std::vector<float> heard;
    for (int frame = 0; frame < RoundToInt(kSeconds * 60); ++frame) {
      if (!music && bgm->clip && bgm->clip != silence.get()) {
        bgm->clip = silence.get();
        bgm->Play();
      }
      if (const int placed = Count(team); frame % 30 == 0 && placed < 20) {
        team.push_back(PlaceChar(roster[placed % roster.size()], placed % 5, placed / 5));
      }
      if (frame % 90 == 0) {
        for (int row = 0; row < 5; ++row) SpawnAkuma("Tobrunk人", row, 9.5f);
      }
      if (frame >= 720 && frame % 300 == 0) {
        for (const Ref<角色基类>& character : team) {
          if (character && character->Row() == frame / 300 % 5) character->ElementalBurst();
        }
      }
      Level().SetCompleteness(100);  // the stone stands, so the fight and its music go on
      Frames();
      std::ranges::copy(device.Listen(kRate / 60), std::back_inserter(heard));
    }
    EXPECT_EQ(Level().CurrLVState(), LevelState::Fight) << "the fight ended, and its music with it";
    return heard;
  }
};

TEST_F(FightMixTest, LeavesHeadroomAndKeepsTheMusicAudible) {
  const std::vector<float> mix = HearFight(true);
  const std::vector<float> effects = HearFight(false);
  ASSERT_EQ(mix.size(), effects.size());
  std::vector<float> music(mix.size());
  std::ranges::transform(mix, effects, music.begin(), std::minus<>());

  float peak = 0;
  for (const float sample : mix) peak = std::max(peak, std::abs(sample));
  // OpenAL's limiter keeps every sample below 1, so a peak near it means that it squeezed the mix.
  EXPECT_LT(peak, 0.9f);

  // How far the effects rise above the tune, over each half second.
  constexpr std::size_t kWindow = kRate;  // both sides
  std::vector<float> above;
  for (std::size_t start = 0; start + kWindow <= mix.size(); start += kWindow) {
    const float tune = Rms(std::span(music).subspan(start, kWindow));
    above.push_back(Decibels(Rms(std::span(effects).subspan(start, kWindow)) / tune));
  }
  std::ranges::sort(above);
  const float median = above[above.size() / 2];
  EXPECT_LT(median, 6) << "the music is buried most of the time";
  EXPECT_LT(above.back(), 15) << "the music vanishes at the loudest moment";
  RecordProperty("mix", fmt::format("peak {:.1f} dBFS; music {:.1f}, effects {:.1f} dBFS; effects "
                                    "over music {:.1f} dB at the median, {:.1f} dB at most",
                                    Decibels(peak), Decibels(Rms(music)), Decibels(Rms(effects)),
                                    median, above.back()));
}

}  // namespace
}  // namespace tupsanor
