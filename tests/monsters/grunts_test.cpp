/*
 * Checks how the shooters and shamans behave in a row, mostly by placing dummies or wounded
 * monsters and letting time pass until something happens. Shooters are followed through their shot
 * counter, position and flying state, and volleys are forced through the charge state to count
 * their shots. The platform tests depend on order: the platform must exist before a shooter
 * reaches it, and the shooter must be up before it is pushed or walks off. Healing is tested on
 * monsters that cannot move.
 */
#include "battle/obstacle.h"
#include "monsters/grunts/shooters.h"
#include "services/game_conf.h"
#include "support/game/monster_test.h"

namespace tupsanor {
namespace {

using GruntTest = MonsterTest;

TEST_F(GruntTest, AShooterHaltsForATargetAndAdvancesAfterFiveShots) {
  EnterLevel();
  const auto alone = SpawnAkuma<Tobrunk人射手基类>("射手Tobrunk人", 4, 9);
  const auto archer = SpawnAkuma<Tobrunk人射手基类>("射手Tobrunk人", 0, 9);
  const Ref<角色基类> dummy = PlaceDummy(0, 2);
  ASSERT_TRUE(PassUntil([&] { return archer->shootNum == 1; }));
  const Vec2 post = archer->Position();
  ASSERT_TRUE(PassUntil([&] { return archer->shootNum == 5; }));
  EXPECT_EQ(archer->Position(), post);
  EXPECT_LT(Travel(archer, 1), 0);
  // Asks for four hits after five shots, since the last one may still be in the air.
  EXPECT_GE(Lost(dummy), 4.f * static_cast<float>(archer->箭伤害));
  EXPECT_EQ(alone->shootNum, 0);
}

TEST_F(GruntTest, OnlyArchersFanTheirShotsAndOnlyInTheChallengeMode) {
  EnterLevel();
  // Forces twenty volleys and returns the largest number of shots that one of them made. The count
  // is taken anew before each volley, so earlier shots still in the air do not add to it.
  const auto widestVolley = [&](const std::string& kind, std::string_view shot) {
    const auto shooter = SpawnAkuma<Tobrunk人射手基类>(kind, 0, 9);
    std::size_t widest = 0;
    for (int i = 0; i < 20; ++i) {
      const std::size_t before = Made(shot).size();
      shooter->SetChargeState(2);
      widest = std::max(widest, Made(shot).size() - before);
    }
    return widest;
  };
  EXPECT_EQ(widestVolley("冰箭Tobrunk人", "冰箭Tobrunk人的冰箭"), 1u);
  Player().challengeMode = true;
  EXPECT_EQ(widestVolley("冰箭Tobrunk人", "冰箭Tobrunk人的冰箭"), 3u);
  EXPECT_EQ(widestVolley("冰弹Tobrunk人", "冰弹Tobrunk人的冰史莱姆"), 1u);
}

TEST_F(GruntTest, TheIceShamanCrushesACellWithAPlatformThatAPushKnocksShootersOff) {
  EnterLevel();
  PlaceDummy(0, 9);
  const Ref<角色基类> dummy = PlaceDummy(0, 2);
  SpawnAkuma("冰Tobrunk萨满", 0, 7);
  ASSERT_TRUE(PassUntil([&] { return !Cell(0, 9)->currBarrier.empty(); }));
  EXPECT_TRUE(Cell(0, 9)->currCharacter.empty());
  ASSERT_TRUE(PassUntil([&] { return Lost(dummy) > 0; }));
  // By the time the second dummy has been hurt there must still be a single platform, so the
  // shaman did not put one on that dummy too.
  ASSERT_EQ(障碍物管理器::Instance()->barriers.size(), 1u);

  const Ref<障碍物基类> platform = Cell(0, 9)->currBarrier.front();
  const Ref<魔物基类> archer = SpawnAkuma("射手Tobrunk人", 0, 10);
  const float ground = archer->Position().y;
  ASSERT_TRUE(PassUntil([&] { return archer->isFlying; }));
  Pass(0.6f);
  EXPECT_NEAR(archer->Position().y, ground + 1.3f, 1e-4);
  EXPECT_TRUE(Contains(platform->drivers, archer));

  // The push must bring the archer back to the ground and also take it off the platform's list of
  // drivers.
  archer->Repulsed(1, 6);
  Pass(1.6f);
  EXPECT_NEAR(archer->Position().y, ground, 1e-4);
  EXPECT_FALSE(archer->isFlying);
  EXPECT_TRUE(platform->drivers.empty());
}

TEST_F(GruntTest, AShooterWhoWalksOffAPlatformComesDown) {
  EnterLevel();
  障碍物基类::Occupy(Conf().冰台, Cell(0, 8));
  const Ref<魔物基类> archer = SpawnAkuma("射手Tobrunk人", 0, 9);
  const float ground = archer->Position().y;
  ASSERT_TRUE(PassUntil([&] { return archer->isFlying; }));
  // Waiting until it has passed the centre of column 7 makes sure that it has left the platform at
  // column 8.
  ASSERT_TRUE(PassUntil([&] { return archer->Position().x < Cell(0, 7)->position.x; }));
  EXPECT_FALSE(archer->isFlying);
  EXPECT_NEAR(archer->Position().y, ground, 1e-4);
}

TEST_F(GruntTest, TheWaterShamanHealsTheForemostMonsterOfItsRow) {
  EnterLevel();
  const Ref<魔物基类> front = SpawnAkuma("Tobrunk人", 0, 2), back = SpawnAkuma("Tobrunk人", 0, 5);
  for (const Ref<魔物基类>& grunt : {front, back}) {
    // Both stand still, so the one at column 2 stays foremost and the heal has a fixed target.
    grunt->speedBonus = 0;
    grunt->SetHp(1);
  }
  SpawnAkuma("水Tobrunk萨满", 0, 9);
  EXPECT_TRUE(PassUntil([&] { return front->Hp() > 1; }));
  EXPECT_EQ(back->Hp(), 1);
}

}  // namespace
}  // namespace tupsanor
