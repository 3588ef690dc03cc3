/*
 * Fires single shots at still targets and checks whom they hit, how they end and what they leave
 * behind. ShootRight and ShootLeft launch along a row, and Launch is called directly for arcs and
 * bombs. A shot does nothing until time passes, so tests adjust its fields right after the launch.
 * Finished shots are pooled and handed out again, which is why several tests fire the same
 * template twice and look for leftovers.
 */
#include "hit_box_test.h"
#include "hitboxes/character_shots.h"

namespace tupsanor {
namespace {

using ProjectileTest = HitBoxTest;

TEST_F(ProjectileTest, PiercesAsManyAsItsBudgetButAPlainArrowNever) {
  const std::array pierced{Post(0, 3), Post(0, 4), Post(0, 5), Post(0, 6)};
  const std::array stopped{Post(4, 3), Post(4, 4)};
  // A budget of 2 means two monsters passed through and a third that stops the arrow, so three are
  // hit and the fourth is not. The plain arrow ignores its 3 and stops at the first.
  ShootRight(Conf().火元素箭, 0)->throughNum = 2;
  ShootRight(Conf().普通箭, 4)->throughNum = 3;
  Pass(1.5f);
  EXPECT_EQ(Lost(pierced[0]), 100);
  EXPECT_EQ(Lost(pierced[2]), 100);
  EXPECT_EQ(Lost(pierced[3]), 0);
  EXPECT_EQ(Lost(stopped[0]), 100);
  EXPECT_EQ(Lost(stopped[1]), 0);
}

TEST_F(ProjectileTest, FiltersByRowAndHeight) {
  struct Case {
    const char* name;
    bool flying;
    void (*adjust)(子弹基类&);
    bool hits;
  };
  // The order matters: the fourth case fires the arrow that the third one left with canHurtAir
  // set, and expects it to miss a flying target again.
  const Case cases[] = {
      {"another row", false, [](子弹基类& s) { s.lineNum = 1; }, false},
      {"any row", false, [](子弹基类& s) { s.lineNum = 1, s.onlyLine = false; }, true},
      {"anti-air", true, [](子弹基类& s) { s.canHurtAir = true; }, true},
      {"the same arrow, used again", true, [](子弹基类&) {}, false},
      {"only the air", false, [](子弹基类& s) { s.justAir = true; }, false},
  };
  const Ref<魔物基类> target = Post(0, 4);
  for (const Case& c : cases) {
    target->SetHp(kDummyHp);
    target->isFlying = c.flying;
    c.adjust(*ShootRight(Conf().普通箭, 0));
    Pass(1.5f);
    EXPECT_EQ(Lost(target) > 0, c.hits) << c.name;
    // The arrow must be out of play before the next case, or that case would get another object
    // and prove nothing about reuse.
    EXPECT_TRUE(Made("普通箭").empty()) << c.name;
  }
}

TEST_F(ProjectileTest, AReusedShotKeepsNothingOfItsLastLauncher) {
  const Ref<角色基类> front = PlaceDummy(0, 4);
  const Ref<角色基类> back = PlaceDummy(0, 2);
  const Ref<子弹基类> first = ShootLeft(Conf().风Tobrunk萨满的龙卷风, 0);
  // Each leftover would show in the second flight: onlychar would spare the front character, and a
  // budget of 4 would carry the shot through to the back one.
  first->throughNum = 4;
  first->onlychar = back;
  first->justAir = true;
  first->GoToPool(false);

  ASSERT_EQ(ShootLeft(Conf().风Tobrunk萨满的龙卷风, 0), first);
  EXPECT_FALSE(first->justAir);
  Pass(1.5f);
  EXPECT_GT(Lost(front), 0);
  EXPECT_EQ(Lost(back), 0);
}

TEST_F(ProjectileTest, AnArcExplodesWhereItLandsAndOnlyOnce) {
  const Ref<角色基类> victim = PlaceDummy(0, 1);
  const Ref<角色基类> neighbour = PlaceDummy(1, 1);
  const Ref<子弹基类> slime =
      Launch(Conf().爆弹Tobrunk人的火史莱姆, {.atk = 100,
                                              .pos = Cell(0, 7)->position,
                                              .isParabolic = true,
                                              .targetPos = victim->Position(),
                                              .master = ObjType::Akuma});
  ASSERT_TRUE(PassUntil([&] { return !slime->isShoot; }));
  ASSERT_EQ(Count(Made("火爆炸特效")), 1);
  EXPECT_LT(Distance(Made("火爆炸特效")[0]->Position(), victim->Position()), 1.2f);
  Pass(1);
  // Exactly 100 means that the explosion does the damage and the landing shot adds none of its
  // own.
  EXPECT_EQ(Lost(victim), 100);
  EXPECT_EQ(Lost(neighbour), 100);
}

TEST_F(ProjectileTest, TheEndOfTheLevelClearsShotsWithoutTheirExplosions) {
  // Counted before anything is fired, so that a shot or effect that stays subscribed after its end
  // shows up as a larger number.
  const int listeners = Level().OnLevelOver.Size();
  ShootLeft(Conf().爆弹Tobrunk人的火史莱姆, 0);
  ShowEffect(Conf().火光, {});
  Level().OnLevelOver.Raise();
  for (const char* name : {"爆弹Tobrunk人的火史莱姆", "火爆炸特效", "火光"}) {
    EXPECT_TRUE(Made(name).empty()) << name;
  }
  EXPECT_LE(Level().OnLevelOver.Size(), listeners);
}

TEST_F(ProjectileTest, TheHealingBulletSparesItsShooterAndHealsTheWounded) {
  const Ref<魔物基类> shooter = Post(0, 7);
  const Ref<魔物基类> wounded = Post(0, 4);
  // Both start at half health, so a heal that wrongly reached the shooter would be visible.
  shooter->SetHp(kDummyHp / 2);
  wounded->SetHp(kDummyHp / 2);
  ShootLeft(Named("水铳的疗愈弹"), 0, ObjType::Null, shooter);
  Pass(1);
  EXPECT_EQ(shooter->Hp(), kDummyHp / 2);
  EXPECT_EQ(wounded->Hp(), kDummyHp / 2 + 50'700);
}

TEST_F(ProjectileTest, ACrystalShardShieldsTheFirstFighterAndHurtsNobody) {
  const Ref<角色基类> object = PlaceDummy(0, 4);
  const Ref<角色基类> fighter = PlaceDummy(0, 2);
  // Without an element column this character does not count as a fighter, so the shard passes it
  // and shields the next one.
  object->HaveElementLogoColumn = false;
  ShootLeft(Conf().结晶晶片, 0);
  Pass(1);
  EXPECT_TRUE(object->shields.Empty());
  fighter->Hurt({.value = 250});
  // The shield absorbs 200 of the 250. The remaining 50 is the whole loss, so the shard itself did
  // no harm.
  EXPECT_EQ(Lost(fighter), 50);
}

TEST_F(ProjectileTest, AWaterBallTrapsForFourSecondsOrUntilItsPrisonerDies) {
  const Ref<角色基类> freed = PlaceDummy(0, 4);
  const Ref<角色基类> killed = PlaceDummy(4, 4);
  const Ref<子弹基类> ball = ShootLeft(Conf().水护罩法师的水球, 0);
  const Ref<子弹基类> other = ShootLeft(Conf().水护罩法师的水球, 4);
  // The ball needs part of this time to fly from column 7 to column 4. At 3 s the prisoner is
  // still held, and at 4.5 s the four seconds are over.
  Pass(3);
  EXPECT_TRUE(freed->isDazed);
  EXPECT_EQ(ball->object()->Parent(), freed->object());
  killed->Dead(true);
  Pass(1.5f);
  EXPECT_FALSE(freed->isDazed);
  EXPECT_FALSE(ball->isShoot);
  EXPECT_FALSE(other->isShoot);
}

TEST_F(ProjectileTest, TheWindBladeTakesOnAnElementForItsLaterHits) {
  const Ref<魔物基类> wet = Post(0, 2);
  const Ref<魔物基类> next = Post(0, 6);
  wet->SetElementsOnBody({Element::水});
  // An unlimited budget lets the blade pass the wet monster and reach the second one, which then
  // loses at least half as much again as the shot's 100.
  ShootRight(Conf().OskadarE特效, 0)->throughNum = kIntMax;
  ASSERT_TRUE(PassUntil([&] { return Lost(next) > 0; }));
  EXPECT_GE(Lost(next), 150);
  Pass(2);
  // The earlier blade had taken on water, so a reused one must be back to its wind picture.
  EXPECT_EQ(ShootRight(Conf().OskadarE特效, 0)->Get<SpriteRenderer>()->sprite,
            LoadResource<Sprite>("图片/弹/旋风风"));
}

// Row 0 has a victim in the way. Row 4 is empty, so its shots fly on to their target in column 0
// and the burst there reaches row 3. Two kinds of shot at 100 each make 200; a second burst would
// give more.
TEST_F(ProjectileTest, TheDragonsShotsBurstOnceAtAVictimOrAtTheirTarget) {
  const Ref<角色基类> victim = PlaceDummy(0, 3);
  const Ref<角色基类> nearTarget = PlaceDummy(3, 0);
  for (const Template* shot : {Conf().Yrvandel的风弹, Conf().Yrvandel的风炮}) {
    ShootLeft(shot, 0);
    ShootLeft(shot, 4);
    Pass(2);
  }
  EXPECT_EQ(Lost(victim), 200);
  EXPECT_EQ(Lost(nearTarget), 200);
}

TEST_F(ProjectileTest, ABouncingBombGoesOffEvenFromTheLastColumn) {
  const Vec2 from = Cell(0, 9)->position;
  const Ref<子弹基类> bomb =
      Launch(Conf().Zobrel的Quibsen, {.pos = from, .vx = 100, .targetPos = from + Vec2{1, 0}});
  // Nothing is posted for the bomb to hit, so it has to go off without a victim.
  ASSERT_TRUE(PassUntil([&] { return !bomb->isShoot; }));
  EXPECT_EQ(Count(Made("Zobrel的重击爆炸特效")), 1);
}

TEST_F(ProjectileTest, AMortarShellMinesTheFreeCellsAroundItsTarget) {
  const auto fire = [&] {
    const Vec2 from = Cell(0, 0)->position;
    const auto shell = Launch<Zobrelsp的炸弹>(
        Conf().Zobrelsp的炸弹, {.pos = from, .vx = 1000, .targetPos = from + Vec2{0, 20}});
    shell->targetGrid = Cell(0, 7);
    // A failed ASSERT inside the lambda leaves only the lambda; the test itself goes on.
    ASSERT_TRUE(PassUntil([&] { return !shell->isShoot; }));
  };
  fire();
  fire();
  // Around row 0, column 7 there are two rows by three columns, 2 * 3 = 6 cells. The second shell
  // finds them all taken and adds none.
  EXPECT_EQ(Count(Made("Zobrelsp的诡雷")), 6);
  Pass(1);
  const Ref<魔物基类> victim = Post(1, 8);
  Pass(1);
  EXPECT_EQ(Lost(victim), 1000);
  EXPECT_TRUE(Cell(1, 8)->currObj.empty());
}

}  // namespace
}  // namespace tupsanor
