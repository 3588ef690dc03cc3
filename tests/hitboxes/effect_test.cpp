/*
 * Drives effects through their whole life: Cast places one over an Area, Pass lets it strike and
 * end, Lost reads the damage and Made lists the copies still in play. The Area settles whom it may
 * hit, through its side, its rows and its budget of hits. Ended effects are handed out again by
 * later casts, so settings left on one object could leak into the next cast.
 */
#include "hit_box_test.h"
#include "hitboxes/field_hit_boxes.h"

namespace tupsanor {
namespace {

using EffectTest = HitBoxTest;

TEST_F(EffectTest, HurtsTheOtherSideOnItsRowsAndEndsWithItsClip) {
  const std::array posts{Post(0, 6), Post(1, 6), Post(2, 6)};
  const Ref<角色基类> bystander = PlaceDummy(0, 5);
  const Vec2 between = Cell(1, 6)->position;
  Cast(Conf().球棒特效, {.pos = between, .atk = 100, .rows = 3, .line = 0});
  Pass(1);
  EXPECT_EQ(Lost(posts[0]), 100);
  EXPECT_EQ(Lost(posts[1]), 100);
  EXPECT_EQ(Lost(posts[2]), 0);
  EXPECT_EQ(Lost(bystander), 0);
  EXPECT_TRUE(Made("球棒特效").empty());

  // No line is given this time, so the rows are counted from the position and row 2 is reached.
  // With Null as its master the effect hurts monsters and characters alike.
  Cast(Conf().球棒特效, {.pos = between, .master = ObjType::Null, .atk = 100, .rows = 3});
  Pass(1);
  EXPECT_EQ(Lost(posts[2]), 100);
  EXPECT_EQ(Lost(bystander), 100);
}

TEST_F(EffectTest, TheBudgetCountsMonstersButNotCharacters) {
  const std::array posts{Post(0, 6), Post(0, 6)};
  const std::array dummies{PlaceDummy(4, 1), PlaceDummy(4, 2)};
  Cast(Conf().球棒特效, {.pos = Cell(0, 6)->position, .atk = 100, .maxHits = 1});
  Cast(Conf().球棒特效,
       {.pos = Cell(4, 1)->position, .master = ObjType::Akuma, .atk = 100, .maxHits = 1});
  Pass(1);
  // Either monster may be the one struck, so only the sum is fixed.
  EXPECT_EQ(Lost(posts[0]) + Lost(posts[1]), 100);
  EXPECT_EQ(Lost(dummies[0]) + Lost(dummies[1]), 200);
}

TEST_F(EffectTest, ASlashWithoutItsOwnerLandsOneHitAndEnds) {
  const std::array posts{Post(0, 6), Post(0, 6)};
  Cast(Conf().单手剑挥砍特效, {.pos = Cell(0, 5)->position, .atk = 100, .maxHits = 3});
  Pass(0.1f);
  EXPECT_EQ(Lost(posts[0]) + Lost(posts[1]), 100);
  EXPECT_TRUE(Made("单手剑挥砍特效").empty());
}

// Strikes at about 0, 1 and 2 s make 300 after 2.5 s. Cast has already armed the field once, so
// the total also shows that Init after setting restrikeEvery adds no extra strike.
TEST_F(EffectTest, ALingeringEffectStrikesAgain) {
  const Ref<魔物基类> post = Post(0, 6);
  const Area area{.pos = post->Position(), .atk = 100};
  const Ref<效果物体基类> field = Cast(Named("hit/field"), area);
  field->restrikeEvery = 1;
  field->Init(area);
  Pass(2.5f);
  EXPECT_EQ(Lost(post), 300);

  field->Init(area);
  Pass(2.2f);
  EXPECT_EQ(Lost(post), 500) << "armed again, it should keep striking once a second";
}

TEST_F(EffectTest, AReusedEffectKeepsNothingOfItsLastLauncher) {
  const Ref<效果物体基类> first = Cast(Conf().火爆炸特效, {.buffs = {"Grevoda"}});
  first->canHurtAir = true;
  first->animator->speed = 0.2f;
  first->Destroy();
  const Ref<效果物体基类> again = Cast(Conf().火爆炸特效, {});
  // The checks below mean something only if the very same object comes back; a fresh one would
  // pass them anyway.
  ASSERT_EQ(again, first);
  EXPECT_FALSE(again->canHurtAir);
  EXPECT_EQ(again->animator->speed, 1);
  EXPECT_TRUE(again->buffs.empty());
}

TEST_F(EffectTest, RainHealsAndAShockWaveTakesAShareOfFullHealth) {
  const Ref<魔物基类> post = Post(0, 6);
  const Area area{.pos = post->Position(), .master = ObjType::Null};
  // The share is set after Cast returns, which works only because the damage is dealt in a later
  // frame.
  Cast<冲击波特效>(Conf().冲击波特效, area)->percent = 0.5f;
  Pass(1);
  EXPECT_EQ(Lost(post), kDummyHp / 2);
  Cast(Conf().水Tobrunk萨满的降雨, area);
  Pass(1);
  EXPECT_EQ(Lost(post), kDummyHp / 2 - 30'500);
  EXPECT_TRUE(post->HasElement(Element::水));
}

TEST_F(EffectTest, TheWindCannonScorchesOnlyTheCellOfWhomItFells) {
  // Health equal to the attack makes this character fall, while the one in row 1 survives the same
  // blast and its cell stays usable.
  PlaceDummy(0, 1)->SetHp(100);
  PlaceDummy(1, 1);
  Cast(Conf().Yrvandel风炮命中特效,
       {.pos = Cell(0, 1)->position, .master = ObjType::Akuma, .atk = 100, .rows = 3});
  Pass(29);
  EXPECT_FALSE(Cell(0, 1)->canPlace);
  EXPECT_TRUE(Cell(1, 1)->canPlace);
  EXPECT_EQ(Count(Made("风龙之息特效")), 1);
  Pass(1.5f);
  EXPECT_TRUE(Cell(0, 1)->canPlace);
  EXPECT_TRUE(Made("风龙之息特效").empty());
}

// The breath blocks its cell for 30 s at normal speed. In challenge mode its animator runs at
// 0.75, which stretches this to 30 / 0.75 = 40 s: the cell is still blocked at 0.5 + 39 = 39.5 s
// and free at 40.5 s.
TEST_F(EffectTest, TheChallengeModesLongerBurnDoesNotOutlastIt) {
  const auto fell = [this](int row) {
    PlaceDummy(row, 1)->SetHp(100);
    Cast(Conf().Yrvandel风炮命中特效,
         {.pos = Cell(row, 1)->position, .master = ObjType::Akuma, .atk = 100});
    Pass(0.5f);
    const std::vector<Ref<Object>> breaths = Made("风龙之息特效");
    EXPECT_EQ(Count(breaths), 1);
    // EXPECT_EQ does not stop the test, so an empty list must not be indexed here.
    return breaths.empty() ? 0.f : breaths[0]->Get<Animator>()->speed;
  };
  Player().challengeMode = true;
  EXPECT_EQ(fell(0), 0.75f);
  Pass(39);
  EXPECT_FALSE(Cell(0, 1)->canPlace);
  Pass(1);
  EXPECT_TRUE(Cell(0, 1)->canPlace);

  Player().challengeMode = false;
  EXPECT_EQ(fell(2), 1);
  Pass(30);
  EXPECT_TRUE(Cell(2, 1)->canPlace);
}

}  // namespace
}  // namespace tupsanor
