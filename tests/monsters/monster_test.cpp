/*
 * Checks what monsters have in common, mostly on one plain kind that Grunt spawns into a level
 * entered beforehand: health, walking, shields, freezes, pushes, bonuses, rewards and the queries
 * of 魔物管理器. A test sets up the player, the level or run buffs first, because a monster takes its
 * health scaling from them when it spawns. Calls such as Hurt or Repulsed follow one another
 * within a frame; time passes in Pass, PassUntil, Travel and Frames. Travel gives the change in x,
 * so a monster that walks towards the stone yields a negative number.
 */
#include "support/game/monster_test.h"

#include "characters/melee/drosvel.h"
#include "hitboxes/effect.h"
#include "hud/health_bar.h"
#include "hud/ui_manager.h"
#include "services/tables.h"

namespace tupsanor {
namespace {

using enum Element;

// The constructor enters the level before each test body runs, so a body can spawn monsters and
// change the player or the level straight away.
class MonsterBaseTest : public MonsterTest {
 protected:
  MonsterBaseTest() { EnterLevel(); }
  static Ref<魔物基类> Grunt(int row = 0, float column = 7) {
    return SpawnAkuma("Tobrunk人", row, column);
  }
};

TEST_F(MonsterBaseTest, HealthScalesWithDifficultyAndRunBuff) {
  const auto base = static_cast<float>(Grunt()->akumaInfo->MaxHp);
  // The factor is (1 + difficulty) / 2: a difficulty of 2.5 gives 3.5 / 2 = 1.75, and 4 gives 2.5.
  for (const auto& [difficulty, factor] : {std::pair{1.f, 1.f}, {2.5f, 1.75f}, {4.f, 2.5f}}) {
    Player().difficulty = difficulty;
    EXPECT_EQ(Grunt()->Hp(), base * factor);
  }
  // Difficulty goes back to 1, so that what is left to see is the challenge mode and the run buff,
  // which multiply: 2.5 * 3 = 7.5 times the base.
  Player().difficulty = 1;
  Player().challengeMode = true;
  AddRunBuff("以柔克刚");
  EXPECT_EQ(Grunt()->Hp(), base * 2.5f * 3);
}

TEST_F(MonsterBaseTest, IceWaterAndRunBuffSlowTheWalk) {
  const Ref<魔物基类> grunt = Grunt();
  // The share of its normal pace at which the monster walks. Twice the half-second distance is the
  // distance per second, and actualSpeed works as the seconds needed for 1.4 units, so an
  // unhindered walk comes out as 1.
  const auto factor = [&] { return -Travel(grunt, 0.5f) * 2 * grunt->actualSpeed / 1.4f; };
  EXPECT_NEAR(factor(), 1, 0.01);
  AddRunBuff("画地为牢");
  EXPECT_NEAR(factor(), 0.7, 0.01);
  // Slowdowns add up rather than multiply: 1 - 0.3 - 0.3 = 0.4, where a product would give 0.49.
  grunt->AddElement(冰);
  EXPECT_NEAR(factor(), 0.4, 0.01);

  // Takes the ice off the body, so that the second 0.3 can only come from the water under it.
  grunt->SetElementsOnBody({});
  Cell(0, 7)->Type = GridType::Water;
  EXPECT_NEAR(factor(), 0.4, 0.01);
  EXPECT_TRUE(grunt->HasElement(水));
  EXPECT_TRUE(grunt->ripple);
  // Ice over the water cancels its slowdown and its ripple; the run buff's 0.3 stays.
  Cell(0, 7)->haveIce = true;
  EXPECT_NEAR(factor(), 0.7, 0.01);
  EXPECT_FALSE(grunt->ripple);
}

TEST_F(MonsterBaseTest, FightsOnlyOnItsRowAndWalksOnWhenTheWayIsClear) {
  const Ref<角色基类> neighbour = PlaceDummy(1, 7);
  const Ref<角色基类> dummy = PlaceDummy(0, 6);
  const Ref<魔物基类> grunt = Grunt();
  // A collider this tall also touches the neighbour on row 1, so it is the row and not the contact
  // that must decide who gets hit.
  grunt->Collider->size.y = 4;
  ASSERT_TRUE(PassUntil([&] { return Lost(dummy) > 0; }));
  EXPECT_EQ(Lost(dummy), grunt->akumaInfo->Atk);
  EXPECT_EQ(Travel(grunt, 2), 0);
  EXPECT_EQ(Lost(neighbour), 0);
  dummy->Dead(true);
  EXPECT_LT(Travel(grunt, 2), 0);
}

// A target that fell without leaving, such as a decoy gone off under it, must not hold it forever.
TEST_F(MonsterBaseTest, WalksOnWhenItsOnlyTargetsHaveFallen) {
  const Ref<角色基类> dummy = PlaceDummy(0, 6);
  const Ref<角色基类> fallen = PlaceDummy(1, 6);
  const Ref<魔物基类> grunt = Grunt();
  ASSERT_TRUE(PassUntil([&] { return grunt->currState == AkumaState::Attack; }));
  fallen->Dead(true);
  // Put in by hand, since it stands on another row, and in front, so that the monster meets a
  // fallen target before any other entry.
  grunt->targetChars.insert(grunt->targetChars.begin(), fallen);
  dummy->Dead(true);
  EXPECT_TRUE(PassUntil([&] { return grunt->currState == AkumaState::Walk; }, 5));
}

TEST_F(MonsterBaseTest, ReachingTheStoneCostsOnePointAndStillPays) {
  AddRunBuff("摸金校尉");
  const int completeness = Level().Completeness();
  const Ref<魔物基类> grunt = Grunt(4, 0);
  // A Ref turns false once its object is gone, so this waits until the monster has been removed
  // and not just until it arrives.
  ASSERT_TRUE(PassUntil([&] { return !grunt; }));
  EXPECT_EQ(Level().Completeness(), completeness - 1);
  EXPECT_EQ(Made("Tirrak_5").size(), 1u);
}

TEST_F(MonsterBaseTest, ChangesItsRowAtOnceAndGlidesThere) {
  const Ref<魔物基类> grunt = Grunt();
  const int order = grunt->sortingGroup->sortingOrder;
  grunt->ChangeLine(Cell(1, 7)->position);
  // The row counts as changed before any frame has run, while the height follows over the next 1.2
  // seconds. Code that asks for the row must not go by the height.
  EXPECT_TRUE(grunt->OnRow(1));
  Pass(1.2f);
  EXPECT_NEAR(grunt->Position().y, Cell(1, 7)->position.y + 0.2f, 1e-4);
  EXPECT_EQ(grunt->sortingGroup->sortingOrder, order - 100);
}

TEST_F(MonsterBaseTest, NamedShieldsAbsorbNewestFirstUnlessPierced) {
  const Ref<魔物基类> grunt = Grunt();
  grunt->SetShield("old", 10);
  grunt->SetShield("new", 6);
  // The newer shield takes 6 of the 12 and the older one the other 6, which leaves it 4 and costs
  // no health.
  grunt->Hurt({.value = 12});
  EXPECT_FALSE(grunt->shields.Has("new"));
  EXPECT_EQ(grunt->shields.Value("old"), 4);
  EXPECT_EQ(Lost(grunt), 0);

  // Halves round to the even side.
  grunt->Hurt({.value = 2.5f, .hurtTypes = {HurtType::Pierce}});
  EXPECT_EQ(Lost(grunt), 2);
  // The old shield takes its last 4 and another 4 reach the health, the half again going to the
  // even side. With the 2 from the piercing hit that makes 6.
  grunt->Hurt({.value = 7.5f});
  EXPECT_TRUE(grunt->shields.Empty());
  EXPECT_EQ(Lost(grunt), 6);
}

// The wear is worked out from the arguments alone, so no level is needed. In the last two rows the
// same physical blow wears ice by 2 and fire by a tenth of that. The 草 row has an element amount
// of 0, so its wear does not come from the amount.
TEST(MonsterArmorTest, WearFollowsTheElementsAndThePoiseDamage) {
  const struct {
    Element hit, armor;
    float amount, poise, wear;
  } cases[] = {{火, 冰, 1, 10, 4}, {风, 岩, 1, 10, 2},   {水, 火, 2, 10, 4},     {水, 雷, 1, 10, 0},
               {草, 水, 0, 5, 2},  {物理, 冰, 1, 10, 2}, {物理, 火, 1, 10, 0.2f}};
  for (const auto& [hit, armor, amount, poise, wear] : cases) {
    EXPECT_FLOAT_EQ(魔物基类::CarculateShieldHurt(hit, armor, amount, poise), wear);
  }
}

TEST_F(MonsterBaseTest, ShieldChildBreaksRenewsAndTakesItsBarToTheGrave) {
  const Ref<魔物基类> grunt = Grunt();
  const Ref<Object> child = Object::Create("shield", grunt->object());
  child->Add<SpriteRenderer>();
  child->Add<Collider>();
  const Ref<盾牌基类> shield = grunt->Shield = child->Add<盾牌基类>();
  shield->akuma = grunt;
  shield->element = 冰;
  shield->Init(100);
  // While the shield holds, the monster cannot be knocked up.
  grunt->KnockUp(1);
  EXPECT_FALSE(grunt->isFlying);

  shield->FreezeByReaction(nullptr);
  shield->Hurt({.value = 100});
  // Healing does not bring a broken shield back; that takes another Init.
  shield->Treat(50);
  EXPECT_FALSE(child->Active());
  Pass(3);
  // Init must wipe what the earlier life left behind: the freeze and its colour are gone, and the
  // shield carries just its own element.
  shield->Init(100);
  EXPECT_EQ(shield->elementsOnBody, Elements{冰});
  EXPECT_EQ(shield->Renderer()->color, kWhite);

  const Ref<血条> bar = shield->HealthBar;
  ASSERT_TRUE(bar);
  grunt->SetHp(0);
  Frames();
  EXPECT_FALSE(bar);
}

TEST_F(MonsterBaseTest, FreezesShortenUntilTheyStartOver) {
  const Ref<魔物基类> grunt = Grunt();
  // Each freeze in a row lasts a fifth less of the full time: 1.6, 1.2, 0.8, 0.4 and 0 seconds for
  // a request of 2. The one after that gets the full 2 seconds again.
  for (const float share : {0.8f, 0.6f, 0.4f, 0.2f, 0.f, 1.f}) {
    const float start = Time::Now();
    const Vec2 place = grunt->Position();
    grunt->Frozen(2, nullptr);
    ASSERT_TRUE(PassUntil([&] { return !grunt->isFrozen; }));
    EXPECT_NEAR(Time::Now() - start, 2 * share, 0.02);
    EXPECT_EQ(grunt->Position(), place);
  }
}

TEST_F(MonsterBaseTest, PushesAddUp) {
  const Ref<魔物基类> grunt = Grunt();
  grunt->Repulsed(1, 1);
  // The first argument is how long a push lasts, and at strength 1 each moves the monster 1/3 a
  // second. Both act during the first second, which gives 2/3, and the longer one alone during the
  // next.
  grunt->Repulsed(2, 1);
  EXPECT_NEAR(Travel(grunt, 1), 2.f / 3, 0.01);
  EXPECT_NEAR(Travel(grunt, 1), 1.f / 3, 0.01);
  EXPECT_EQ(grunt->currState, AkumaState::Walk);
}

TEST_F(MonsterBaseTest, AFallCostsAShareOfHealthForEachLayer) {
  const Ref<魔物基类> grunt = Grunt();
  grunt->KnockUp(2);
  // The knock-up lasts 2 seconds: at 1.9 the monster still hangs in place, at 2.1 it has landed
  // and paid 30% of its health.
  EXPECT_EQ(Travel(grunt, 1.9f), 0);
  EXPECT_TRUE(grunt->isFlying);
  Pass(0.2f);
  EXPECT_FALSE(grunt->isFlying);
  EXPECT_NEAR(Lost(grunt), grunt->maxHp * 0.3f, 1);
  EXPECT_LT(Travel(grunt, 1), 0);
}

TEST_F(MonsterBaseTest, ElectroChargeTicksWhileBothElementsStay) {
  const Ref<魔物基类> soaked = Grunt(0), dried = Grunt(4);
  for (const Ref<魔物基类>& grunt : {soaked, dried}) {
    grunt->AddElement(水);
    grunt->AddElement(雷);
  }
  Pass(1.5f);
  const float tick = Lost(dried);
  EXPECT_GT(tick, 0);
  // With the water gone the reaction stops, so this one stays at its first tick while the other
  // reaches three by 4.5 seconds.
  dried->SetElementsOnBody({雷});
  Pass(3);
  EXPECT_EQ(Lost(dried), tick);
  EXPECT_EQ(Lost(soaked), 3 * tick);
  EXPECT_TRUE(soaked->elementsOnBody.empty() && dried->elementsOnBody.empty());
}

TEST_F(MonsterBaseTest, AKeyedBonusOrMarkerIsReplacedNotStacked) {
  const Ref<魔物基类> grunt = Grunt();
  grunt->SetBonus(火, -0.5f, 0.25f, 0, 1, "key");
  // Shares its key with the bonus before and takes its place. When that one's single second is
  // over, its end must not take this one along, which runs for 2 seconds. The two bonuses without
  // a key add up to a defBonus of 1.
  grunt->SetBonus(冰, -0.25f, 0, 0, 2, "key");
  grunt->SetBonus(物理, 0, 0, 0.5f, 1);
  grunt->SetBonus(物理, 0, 0, 0.5f, kForever);
  grunt->AddBuff("mark", 5);
  // The later call sets the time even though it is shorter: the marker is gone after 2.5 seconds,
  // not 5.
  grunt->AddBuff("mark", 2);
  EXPECT_EQ(grunt->defBonus, 1);
  Pass(1.5f);
  EXPECT_EQ(grunt->ElementDMGRES[火], 0);
  EXPECT_EQ(grunt->ElementDMGRES[冰], -0.25f);
  EXPECT_EQ(grunt->atkBonus, 1);
  EXPECT_TRUE(grunt->HasBuff("mark"));
  Pass(1);
  EXPECT_EQ(grunt->ElementDMGRES[冰], 0);
  EXPECT_EQ(grunt->defBonus, 0.5f);
  EXPECT_FALSE(grunt->HasBuff("mark"));
}

TEST_F(MonsterBaseTest, ArtifactsRewardAFreezeAndAKill) {
  const Ref<角色基类> dummy = PlaceDummy(0, 0);
  dummy->artifact = "Spurvok";
  Grunt()->Frozen(1, dummy);
  EXPECT_EQ(dummy->shields.Value("Spurvok"), 400);
  dummy->artifact = "赌徒";
  Grunt()->Hurt({.value = 1e6f, .character = dummy});
  EXPECT_EQ(dummy->timer_E, kForever);
  EXPECT_TRUE(dummy->HasBuff("赌徒CD"));
}

TEST_F(MonsterBaseTest, AHitFlashesBrightlyEnoughToBeSeen) {
  const Ref<魔物基类> grunt = Grunt();
  grunt->Hurt({.value = 1});
  EXPECT_GT(grunt->sps.front()->flash, 0.3f);
  Pass(0.15f);
  EXPECT_EQ(grunt->sps.front()->flash, 0);
}

TEST_F(MonsterBaseTest, ASecondSuperconductNeitherDeepensNorProlongsTheWeakness) {
  const Ref<魔物基类> grunt = Grunt();
  grunt->Superconduct();
  Pass(6);
  // A second helping would make the resistance -0.5. By 12.5 seconds after the first reaction the
  // weakness has to be over, although this one came at 6.
  grunt->Superconduct();
  EXPECT_EQ(grunt->ElementDMGRES[物理], -0.25f);
  Pass(6.5f);
  EXPECT_EQ(grunt->ElementDMGRES[物理], 0);
  EXPECT_EQ(grunt->superconductTimer, 6);
}

TEST_F(MonsterBaseTest, AColdOrderPaysOnlyForADeathWithinItsWindow) {
  const auto drosvel = PlaceChar<Drosvel_Kedravo1>("Drosvel·Kedravo", 4, 0);
  const Ref<魔物基类> early = Grunt(), late = Grunt();
  for (const Ref<魔物基类>& grunt : {early, late}) grunt->AddColdOrder(drosvel);
  // The two deaths come 4.5 and 5.5 seconds after the order, one on each side of the window's end.
  Pass(4.5f);
  early->SetHp(0);
  EXPECT_EQ(drosvel->Frost(), 1);
  Pass(1);
  late->SetHp(0);
  EXPECT_EQ(drosvel->Frost(), 1);
}

TEST_F(MonsterBaseTest, RunBuffsStripAHitOfItsElementAndHealTheStriker) {
  AddRunBuff("断绝深仇");
  AddRunBuff("愈战弥坚");
  const Ref<角色基类> striker = PlaceDummy(4, 0);
  // Half health leaves room for the healing, which adds 5% of the whole: 0.5 + 0.05 = 0.55.
  striker->SetHp(kDummyHp / 2);
  const Ref<魔物基类> grunt = Grunt();
  grunt->Hurt({.value = 1, .element = 火, .elementAmount = 1, .character = striker});
  EXPECT_FALSE(grunt->HasElement(火));
  EXPECT_FLOAT_EQ(striker->Hp(), kDummyHp * 0.55f);
}

TEST_F(MonsterBaseTest, TheTowerScalesAMonsterAndScoresItsDistanceFromTheStone) {
  // Must be read before the level name and the wave are set, as a monster spawned later is already
  // scaled.
  const float plainHp = Grunt()->maxHp;
  Level().currLevelName = "Quarvenne1-1";
  Player().abyssMajorWaveNum = 10;
  const Ref<魔物基类> grunt = Grunt();
  EXPECT_FLOAT_EQ(grunt->maxHp, plainHp * 1.6f);
  EXPECT_FLOAT_EQ(grunt->atkBonus, 1.6f);
  // Has to be taken while the monster is alive, since the score depends on where it dies.
  const float distance = grunt->Position().x - Object::Find("Tupsanor")->Position().x;
  grunt->SetHp(0);
  EXPECT_EQ(Level().Score(), ToInt((grunt->akumaInfo->Weight + 2) * distance));
}

TEST_F(MonsterBaseTest, DiesOnceWhenAReactionInsideTheHitKillsIt) {
  AddRunBuff("摸金校尉");
  const Ref<魔物基类> grunt = Grunt();
  grunt->AddElement(水);
  grunt->AddElement(冰);
  ASSERT_TRUE(grunt->isFrozen);
  grunt->SetHp(1);
  // With 1 health left, the reaction with the freeze, the blow's own 50 and the HpRelease after it
  // could each be the death. The reward must still be made once.
  grunt->Hurt({.value = 50, .element = 岩, .elementAmount = 1, .poiseDamage = 20});
  grunt->HpRelease(50);
  EXPECT_FALSE(grunt->isFrozen);
  EXPECT_EQ(Made("Tirrak_5").size(), 1u);
}

TEST_F(MonsterBaseTest, OnlyAHeavyMonsterBeatenInTheUsualWayDropsEnergy) {
  // An orb needs the burst icon to fly to, and this early level has it hidden.
  UIManager::Instance()->Child("元素爆发图标")->SetActive(true);
  // A copy, so that the weight can be changed without touching the shared table. The monsters
  // point to it, so it has to outlive them.
  AkumaInfoItem row = *FindAkuma("Tobrunk人");
  const auto orbsAfter = [&](float weight, bool isUsual) {
    row.Weight = weight;
    const Ref<魔物基类> grunt = Grunt();
    grunt->akumaInfo = &row;
    isUsual ? grunt->SetHp(0) : 魔物管理器::Instance()->ClearAkuma();
    return Made("能量球").size();
  };
  // The case that makes an orb comes last, so its orb cannot show up in the two counts of zero.
  EXPECT_EQ(orbsAfter(10, true), 0u);
  EXPECT_EQ(orbsAfter(12, false), 0u);
  EXPECT_EQ(orbsAfter(12, true), 1u);
  EXPECT_TRUE(魔物管理器::Instance()->akumas.empty());
}

TEST_F(MonsterBaseTest, QueriesFilterByPlaceHeightAndHiding) {
  using List = std::vector<Ref<魔物基类>>;
  const auto at = [](int row, float x) {
    const Ref<魔物基类> grunt = Grunt(row);
    grunt->SetPosition({x, grunt->Position().y});
    return grunt;
  };
  // Spawned in this order, which is also the order in which the queries list them. near and twin
  // share one place, so that a tie has to be settled.
  const auto behind = at(0, 1.4f), near = at(0, 1.6f), twin = at(0, 1.6f), otherRow = at(1, 2);
  const auto flying = at(0, 3), hiding = at(0, 4), offField = at(0, 8.31f);
  flying->isFlying = true;
  hiding->isHiding = true;

  const 魔物管理器& registry = *魔物管理器::Instance();
  const Vec2 from{2, near->Position().y};
  // A monster slightly behind the point still counts as ahead: with x = 2, the ones at 1.6 are in
  // and the one at 1.4 is out.
  EXPECT_EQ(registry.GetAkumas(0, from, 100, true, true, false), (List{near, twin}));
  // With the first two flags off, the other row and the one behind come in, and the last flag lets
  // in the flying one. The hiding one and the one at 8.31 stay out either way.
  EXPECT_EQ(registry.GetAkumas(0, from, 100, false, false, true),
            (List{behind, near, twin, otherRow, flying}));
  // Of two at the same distance the first in the list wins.
  EXPECT_EQ(registry.GetAkuma(registry.akumas, 0, from, true, true, false, false), near);
  // Now the flying one is preferred, although near is closer.
  EXPECT_EQ(registry.GetAkuma(registry.akumas, 0, from, true, true, true, true), flying);
  // Handed a list, GetAkuma accepts a hiding monster, which GetAkumas leaves out.
  EXPECT_EQ(registry.GetAkuma({hiding, offField}, 0, from, true, true, false, false), hiding);
  EXPECT_EQ(registry.GetTheNearestAkuma(), behind);
}

}  // namespace
}  // namespace tupsanor
