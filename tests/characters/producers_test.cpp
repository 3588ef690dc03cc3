/*
 * Measures what the producing units bring in by letting game time pass and comparing the player's
 * two currencies before and after. The expected sums are exact, so most tests first switch off the
 * assistant, which pays into the same purse. Units are placed at fixed cells, then stunned, made
 * to burst or simply left alone, and the payments are checked against windows of seconds. Some
 * tests also check what stands in the cell afterwards, since a producer can grow into another unit
 * or leave.
 */
#include "characters/character_fixture.h"
#include "hud/card_bar.h"
#include "hud/ui_manager.h"

namespace tupsanor {
namespace {

class ProducerTest : public CharacterTest {
 protected:
  void BeginUnassisted() {
    EnterLevel();
    Object::Find("助战Tuvrik")->SetActive(false);
  }
  // Both currencies together.
  int EarnedIn(float seconds) {
    // One lambda serves both readings, so a payment counts the same in whichever currency it
    // arrives.
    const auto purse = [] { return Player().TirrakNum() + Bag().DubbikNum.Value(); };
    const int before = purse();
    Pass(seconds);
    return purse() - before;
  }
  // Needs a unit in cell (0, 0), because it takes the first one there without a check.
  static std::string Standing() { return Cell(0, 0)->currCharacter.at(0)->ObjectName(); }
};

TEST_F(ProducerTest, EachPaysItsCycleAndItsBurst) {
  const struct {
    const char* name;
    int cycle, burst;
    const char* becomes;
  } cases[] = {
      {"Tuvrik", 50, 300, "大Tuvrik"},
      {"小Tuvrik", 25, 250, "大Tuvrik"},
      {"大Tuvrik", 100, 600, "大Tuvrik"},
      {"Ubvenna", 10, 50, "Ubvenna"},
  };
  BeginUnassisted();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto unit = PlaceChar(c.name, 0, 0);
    EXPECT_EQ(EarnedIn(5), 0);
    // The two windows pin the first payment between 5 and 13 seconds after placing. Tuvrik gives
    // 0, then exactly 50, so a second cycle may not fall inside the 13 seconds either.
    EXPECT_EQ(EarnedIn(8), c.cycle);
    unit->ElementalBurst();
    // The match is exact, so no ordinary payment may land in these four seconds: 300 for Tuvrik,
    // not 350.
    EXPECT_EQ(EarnedIn(4), c.burst);
    ASSERT_EQ(Count(Cell(0, 0)->currCharacter), 1);
    EXPECT_EQ(Standing(), c.becomes);
    // Takes whoever stands in the cell now, as the burst may have put a grown unit in place of the
    // one first placed. The cell must be empty again because the next case uses it in the same
    // level.
    Cell(0, 0)->currCharacter.front()->Dead(false);
  }
}

TEST_F(ProducerTest, ACycleWaitsOutAStun) {
  BeginUnassisted();
  PlaceChar("小Tuvrik", 0, 0)->Dazed(20);
  PlaceChar("Tuvrik", 1, 0)->Dazed(20);
  EXPECT_EQ(EarnedIn(20), 0);
  // Both pay soon after the stun ends, 25 + 50 = 75. A wait that began anew would take more than
  // five seconds, as the first test shows.
  EXPECT_EQ(EarnedIn(2), 75);
}

TEST_F(ProducerTest, OnlyOneThatBeganSmallGrowsWithTime) {
  BeginUnassisted();
  PlaceChar("小Tuvrik", 0, 0);
  const auto bought = PlaceChar("Tuvrik", 1, 0);
  Pass(101);
  // The small one has taken its first step by 101 seconds and the second by 251, while the one
  // placed at middle size is still there at the end.
  EXPECT_EQ(Standing(), "Tuvrik");
  Pass(150);
  EXPECT_EQ(Standing(), "大Tuvrik");
  EXPECT_TRUE(bought);
}

TEST_F(ProducerTest, UbvennaStopsAtTheLastWaveAndGurnashPaysOnce) {
  BeginUnassisted();
  // Puts the level at its last wave, where Ubvenna is expected to pay nothing. The 500 below is
  // then Gurnash's alone; one cycle of Ubvenna would make it 510.
  Level().currWave = Level().levelInfoItem->WaveNum;
  PlaceChar("Ubvenna", 0, 0);
  const auto merchant = PlaceChar("Gurnash", 1, 0);
  EXPECT_EQ(EarnedIn(40), 500);
  EXPECT_FALSE(merchant);
}

TEST_F(ProducerTest, WithRareGoodsGurnashPaysWhatTheCardsInTheBarCost) {
  EnterLevel();
  AddRunBuff("诸海奇珍");
  const Ref<卡片栏> bar = UIManager::Instance()->CardBar;
  const int before = Player().TirrakNum();
  const auto merchant = PlaceChar("Gurnash", 0, 0);
  Pass(3);
  // Only one currency is compared here. The assistant is still active, so the sum holds as long as
  // it adds none of that currency within these three seconds.
  EXPECT_EQ(Player().TirrakNum() - before, bar->CalculateTotalTirrakNum());
  EXPECT_FALSE(merchant);
}

TEST_F(ProducerTest, TheAssistantKeepsItsRhythmFromLevelToLevel) {
  EnterLevel("1-2");
  EXPECT_EQ(EarnedIn(75), 5 * 50);
  Bag().currGoods = {"助战Tuvrik升级"};
  EnterLevel("1-4");
  // The same 75 seconds now hold three payments of 100 instead of five of 50, which makes 300
  // against 250.
  EXPECT_EQ(EarnedIn(75), 3 * 100);
}

}  // namespace
}  // namespace tupsanor
