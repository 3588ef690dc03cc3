/*
 * Checks which track plays for the hall, a special screen or a phase of a fight. The tests read
 * the name of the clip on the audio manager's music source, with an empty string for silence. A
 * fight's track depends on the current level, so FightIn sets that before it starts phase 1.
 */
#include "services/audio/bgm_manager.h"

#include <set>

#include "battle/level_manager.h"
#include "services/audio/audio_manager.h"
#include "support/game/game_test.h"

namespace tupsanor {
namespace {

class BGMManagerTest : public GameTest {
 protected:
  static std::string Music() {
    const Ref<AudioSource> source = AudioManager::Instance()->bgmAudioSource;
    return source->IsPlaying() ? source->clip->Name() : "";
  }

  static void FightIn(const std::string& scene) {
    const auto level = std::ranges::find(LevelRows(), scene, &LevelInfoItem::Scene);
    ASSERT_NE(level, LevelRows().end());
    LevelManager::Instance()->currLevelId = level->Id;
    BGMManager::Instance()->PlayBGMInFighting(1);
  }
};

TEST_F(BGMManagerTest, TheHallAndTheSpecialScreensHaveTheirOwnMusic) {
  EXPECT_EQ(Music(), "Start");
  for (const std::string screen : {"Quarvenne", "天外之星", "Membrosi", "Hamzukel之顶"}) {
    BGMManager::Instance()->PlayBGMInLevel(screen);
    EXPECT_EQ(Music(), screen + "BGM");
  }
  // A scene with no music of its own silences the last track.
  Scenes::Loaded().Raise("elsewhere");
  EXPECT_EQ(Music(), "");
  Scenes::Load(kHallScene);
  Pass(60);
  EXPECT_EQ(Music(), "Start");
}

TEST_F(BGMManagerTest, ALevelDrawsATrackOfItsPlaceAndKeepsItThroughThePhases) {
  std::set<std::string> drawn;
  // Two tracks fit this place, and thirty draws make it all but certain that both turn up.
  for (int i = 0; i < 30; ++i) {
    FightIn("Vortask|Hamzukel之顶");
    const std::string first = Music();
    drawn.insert(first);
    // A later phase keeps the tune drawn at the start and changes only its number: Fletzan1
    // becomes Fletzan4.
    BGMManager::Instance()->PlayBGMInFighting(4);
    EXPECT_EQ(Music(), Replace(first, "1", "4"));
  }
  EXPECT_EQ(drawn, (std::set<std::string>{"Fletzan1", "Nolstrap1"}));

  // This place has a single track without a number, which plays on through the phases.
  FightIn("小游戏");
  BGMManager::Instance()->PlayBGMInFighting(2);
  EXPECT_EQ(Music(), "Skavoril");
}

}  // namespace
}  // namespace tupsanor
