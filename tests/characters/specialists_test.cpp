// The bombers, the healer and the keeper of the flame.
#include "characters/specialists/specialists.h"

#include "characters/character_fixture.h"
#include "characters/specialists/aimed.h"
#include "hud/selection.h"

namespace tupsanor {
namespace {

using SpecialistTest = CharacterTest;
using State = Zobrel_Tolvanix::State;

TEST_F(SpecialistTest, TheBomberSpendsAFullHandOfSparksBeforeHerSkill) {
  EnterLevel();
  const auto bomber = PlaceChar<Zobrel>("Zobrel", 0, 0);
  const auto far = SpawnDummy(0, 5.5f);
  // More than she can hold: the count is found at 5 below, which is a full hand.
  bomber->SetSpark(9);
  bomber->timer_E = 100;
  Pass(5);
  EXPECT_EQ(bomber->Spark(), 5);
  EXPECT_EQ(DamageTo(far), 0) << "out of sight";

  SpawnDummy(0, 3);
  const auto beside = SpawnDummy(1, 3);
  // With a target in reach a spark goes first, 5 to 4. Only then does the skill, ready since the
  // start, bring the count back to 5.
  ASSERT_TRUE(PassUntil([&] { return bomber->Spark() == 4; }, 3));
  Pass(1);
  EXPECT_GT(DamageTo(beside), 0) << "a spark widens the blast";
  ASSERT_TRUE(PassUntil([&] { return bomber->Spark() == 5; }, 2));
  // The timer stood at 100 or more, so a value under 1 shows that the skill has just been used.
  EXPECT_LT(bomber->timer_E, 1);
}

TEST_F(SpecialistTest, TheHealerMendsNeighboursAndTheCellTwoAheadWhileHerRingLasts) {
  EnterLevel();
  const auto healer = PlaceChar<Trozelm>("Trozelm", 0, 0);
  const auto beside = PlaceChar("Tuvrik", 1, 0);
  const auto ahead = PlaceChar("暖石", 0, 2);
  const auto beyond = PlaceChar("Tuvrik", 0, 3);
  for (const auto& unit : {beside, ahead, beyond}) unit->SetHp(1);
  Pass(2.5f);
  EXPECT_EQ(beside->Hp(), 1) << "she heals only as she attacks";

  SpawnDummy(0, 4.5f);
  Pass(1);
  // Exactly one heal within the second. The cell two ahead gets the same amount, while the unit at
  // column 3 is out of reach and stays at 1.
  EXPECT_EQ(beside->Hp(), 1 + healer->treat_E_Range);
  EXPECT_EQ(ahead->Hp(), beside->Hp());
  EXPECT_EQ(beyond->Hp(), 1);

  Pass(19);
  EXPECT_FALSE(healer->Child("Trozelm的水环"));
  beside->SetHp(1);
  // The dummy is still in her row, so she has something to attack; without the ring those attacks
  // no longer heal.
  Pass(4);
  EXPECT_EQ(beside->Hp(), 1);
}

class MortarTest : public CharacterTest {
 protected:
  // Leaves the mortar loaded and selected, so that a test's next click chooses the target. It
  // needs about two seconds after placing before a click on its own cell selects it. If the
  // assertion fails, the test body is not run.
  void SetUp() override {
    EnterLevel();
    mortar = PlaceChar<Zobrel_Tolvanix>("Zobrel·Tolvanix", 0, 0);
    Pass(2.1f);
    ClickAt(Cell(0, 0)->position);
    ASSERT_EQ(mortar->currstate, State::Selected);
  }

  Ref<Zobrel_Tolvanix> mortar;
};

TEST_F(MortarTest, BombsTheChosenCellAndReloads) {
  const auto target = SpawnDummy(4, 8);
  // The click goes to row 3 while the dummy stands in row 4, so the blast has to reach beyond the
  // chosen cell.
  ClickAt(Cell(3, 8)->position);
  EXPECT_TRUE(PassUntil([&] { return DamageTo(target) >= mortar->dmg_A; }, 5));
  EXPECT_EQ(mortar->currstate, State::Charging);
  EXPECT_FALSE(CharaSelectionManager::CurrentSelected());
  Pass(15);
  // Still reloading after 15 seconds, ready again by 25.
  EXPECT_FALSE(mortar->ReadyToAim());
  Pass(10);
  EXPECT_TRUE(mortar->ReadyToAim());
}

TEST_F(MortarTest, AClickAsAStunEndsDoesNotJamIt) {
  mortar->Dazed(0.1f);
  ClickAt(Cell(3, 8)->position);
  Pass(2);
  // The click made during the stun fires nothing and leaves the mortar selected, so a right click
  // can still put it back to Ready.
  ASSERT_EQ(mortar->currstate, State::Selected);
  Input::Post(ButtonEvent{MouseButton::Right, true});
  Frames();
  EXPECT_EQ(mortar->currstate, State::Ready);
}

TEST_F(SpecialistTest, RunBuffsHastenTheMortarAndLetTheKeeperStrikeOnArrival) {
  EnterLevel();
  for (const char* buff : {"疾速装填", "阵地转移", "燃尽此身"}) AddRunBuff(buff);
  const auto dummy = SpawnDummy(0, 5);
  PlaceChar("Sorquen·Balqueth", 0, 0)->critRate = 0;
  const auto mortar = PlaceChar<Zobrel_Tolvanix>("Zobrel·Tolvanix", 4, 0);
  Pass(2.1f);
  // DamageAt(30) is about 6000, so the five strikes come to roughly 30,000, without any click on
  // the keeper.
  EXPECT_EQ(DamageTo(dummy), 5 * Sorquen_Balqueth1::DamageAt(30));

  ClickAt(Cell(4, 0)->position);
  ClickAt(Cell(4, 8)->position);
  // With the buffs the reload ends between 9.5 and 10.5 seconds; without them it takes more than
  // 15.
  Pass(9.5f);
  EXPECT_EQ(mortar->currstate, State::Charging);
  Pass(1);
  EXPECT_EQ(mortar->currstate, State::Ready);
}

TEST_F(MortarTest, AFarClickOrAStunLeavesItLoaded) {
  // A point past the corner of the field, on no cell. It drops the selection and costs no shot.
  ClickAt(Cell(4, 9)->position + Vec2{1.6f, 1.6f});
  EXPECT_EQ(mortar->currstate, State::Ready);
  EXPECT_FALSE(CharaSelectionManager::CurrentSelected());

  ClickAt(Cell(0, 0)->position);
  ClickAt(Cell(3, 8)->position);
  // The bomb has been ordered but not thrown, so the stun returns the mortar to Ready instead of
  // starting a reload.
  ASSERT_EQ(mortar->currstate, State::Fired);
  mortar->Dazed(1);
  Pass(1.2f);
  EXPECT_EQ(mortar->currstate, State::Ready);
  EXPECT_TRUE(mortar->animator->IsPlaying("ZobrelTolvanix准备"));
}

TEST_F(SpecialistTest, TheKeyKTakesTheFirstLoadedMortarOnly) {
  EnterLevel();
  const auto first = PlaceChar<Zobrel_Tolvanix>("Zobrel·Tolvanix", 0, 0);
  const auto second = PlaceChar<Zobrel_Tolvanix>("Zobrel·Tolvanix", 1, 0);
  // The key goes down before either mortar is loaded and is not released, so it must still count
  // when the first becomes ready.
  Input::Post(KeyEvent{Key::K, true});
  Pass(3);
  EXPECT_EQ(first->currstate, State::Selected);
  EXPECT_EQ(second->currstate, State::Ready);
}

TEST_F(SpecialistTest, TheFlameGrowsWithItsStacks) {
  const std::pair<int, float> kDamage[] = {{4, 874.5f}, {14, 3537.9f}, {15, 3750}, {30, 6000}};
  for (const auto& [stacks, damage] : kDamage) {
    EXPECT_NEAR(Sorquen_Balqueth1::DamageAt(stacks), damage, 0.1f);
  }

  EnterLevel();
  const auto keeper = PlaceChar<Sorquen_Balqueth1>("Sorquen·Balqueth", 0, 0);
  keeper->CD = kForever;
  const Ref<魔物基类> dummies[] = {SpawnDummy(0, 2), SpawnDummy(0, 9), SpawnDummy(1, 9)};
  // The pairs must stay in rising order. Damage on the dummies is not cleared between rounds, so
  // each count includes those hit earlier: none, then 1, 2 and 3.
  const std::pair<int, int> kReach[] = {{3, 0}, {5, 1}, {6, 2}, {20, 3}};
  for (const auto& [stacks, monstersHit] : kReach) {
    keeper->SetLayer(stacks);
    ClickAt(Cell(0, 0)->position);
    Pass(3);
    EXPECT_EQ(std::ranges::count_if(dummies, DamageTo), monstersHit) << stacks << " stacks";
  }
}

}  // namespace
}  // namespace tupsanor
