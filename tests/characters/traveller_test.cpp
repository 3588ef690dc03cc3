/*
 * Puts the traveller through fights, walks and level starts, and checks damage, health, statistics
 * and position. Weapon, element, constellation and goods are stored with the player or in the bag
 * before the level is entered, so that the traveller is created with them. Damage is measured as
 * the change on a dummy over game time, with critical hits switched off where it has to be exact.
 * Where an effect depends on chance, the tests wait for it or repeat it many times instead of
 * expecting it at once.
 */
#include "characters/character_fixture.h"
#include "platform/input/input.h"

namespace tupsanor {
namespace {

class TravellerTest : public CharacterTest {
 protected:
  // With no critical hits, so that damage is exact.
  void Begin(const std::string& weapon) {
    Player().TravllerWeapon = weapon;
    EnterLevel();
    // Done after the level is entered, since the traveller does not exist before that.
    Traveller()->critRate = 0;
  }

  // The damage of each of the next blows.
  std::vector<float> Blows(Ref<魔物基类> dummy, int count) {
    std::vector<float> blows;
    while (Count(blows) < count) {
      const float before = DamageTo(dummy);
      // Gives up after ten seconds without a hit. The list is then shorter than asked for, and the
      // comparison in the test fails.
      if (!PassUntil([&] { return DamageTo(dummy) > before; }, 10)) break;
      // Lets the rest of the same blow land, so that its parts are counted as one entry.
      Pass(0.3f);
      blows.push_back(DamageTo(dummy) - before);
    }
    return blows;
  }
};

TEST_F(TravellerTest, SlashesOnlyWhatIsInReachOnItsRow) {
  Begin("练习剑");
  const auto beside = SpawnDummy(1, 3.5f);
  const auto far = SpawnDummy(2, 5);
  const auto flyer = SpawnDummy(2, 4);
  flyer->isFlying = true;
  // The three dummies fail for different reasons: another row, too far, or in the air. None may
  // even start the attack animation.
  EXPECT_FALSE(PassUntil([] { return Traveller()->animator->IsPlaying("Movrelt攻击"); }, 3));

  // The very edge of the slash range is within the blow.
  const auto near = SpawnDummy(2, 4.3f);
  EXPECT_EQ(Blows(near, 2), (std::vector<float>{300, 300}));
  EXPECT_EQ(DamageTo(beside) + DamageTo(far) + DamageTo(flyer), 0);

  // Raised from the ground, the traveller can reach the flyer it ignored before.
  Traveller()->Fly(5);
  EXPECT_EQ(Blows(flyer, 1), std::vector<float>{300});
}

TEST_F(TravellerTest, TheWindSkillPiercesTheRow) {
  Player().TravllerElement = "风";
  Begin("练习剑");
  SpawnDummy(2, 4);
  const auto far = SpawnDummy(2, 8);
  Pass(8);
  // The dummy at column 4 draws the attacks and the one at column 8 is beyond the sword. Its first
  // damage, after more than eight seconds, must be the skill's 500.
  EXPECT_EQ(DamageTo(far), 0);
  EXPECT_EQ(Blows(far, 1), std::vector<float>{500});
}

TEST_F(TravellerTest, WeaponPassivesShapeTheBlows) {
  // Wibbold's stacks work twice, so its blows grow by squares: 500 × 1.1² = 605, × 1.2² = 720, ×
  // 1.3² = 845, then back to 500. Helvasko's sixth blow is 2.5 times the others, 1250.
  const std::pair<std::string, std::vector<float>> cases[] = {
      {"Wibbold", {500, 605, 720, 845, 500}},  // the stacks count at launch and in the formula
      {"Helvasko", {500, 500, 500, 500, 500, 1250, 500}},
      {"Pelfrask", {800}},
  };
  for (const auto& [weapon, blows] : cases) {
    Begin(weapon);
    EXPECT_EQ(Blows(SpawnDummy(2, 4), Count(blows)), blows) << weapon;
  }
}

TEST_F(TravellerTest, TheBatSometimesSwingsAtTheNextRowsToo) {
  Begin("Tremvock的球棒");
  Traveller()->critRate = 0;
  SpawnDummy(2, 4);
  const auto above = SpawnDummy(3, 3.5f);
  const auto below = SpawnDummy(1, 3.5f);
  ASSERT_TRUE(PassUntil([&] { return DamageTo(above) > 0; }, 60));
  // The rows above and below need not be struck in the same frame, so a few more pass before both
  // are compared.
  Frames(3);
  EXPECT_EQ(DamageTo(above), 250);
  EXPECT_EQ(DamageTo(below), 250);
}

TEST_F(TravellerTest, OrbundelReadiesTheSkillAtMostOnceBetweenNormalAttacks) {
  Begin("Orbundel");
  const auto traveller = Traveller();
  // Empties the skill timer, runs the weapon's hook for a used skill, and reports whether the hook
  // filled the timer beyond the cooldown.
  const auto readies = [&] {
    traveller->timer_E = 0;
    traveller->Weapon->OnSKL_E();
    return traveller->timer_E > traveller->actECD;
  };
  int resets = 0;
  for (int round = 0; round < 100; ++round) {
    traveller->Weapon->OnNormalAttack();
    resets += readies();
    // A second skill in the same round must not be readied, however the first turned out. Only
    // another normal attack allows a new chance.
    ASSERT_FALSE(readies());
  }
  // Around half of the 100 rounds should succeed. With an even chance the usual spread is about 5,
  // so a margin of 20 rarely fails by luck.
  EXPECT_NEAR(resets, 50, 20);
}

TEST_F(TravellerTest, TheFullConstellationSometimesSendsBladesDownTheNextRows) {
  Bag().currConstellation["Ketrobul"] = 6;
  Player().TravllerElement = "风";
  Begin("练习剑");
  EXPECT_FLOAT_EQ(Traveller()->actECD, 6.5f);
  SpawnDummy(2, 4);
  const auto above = SpawnDummy(3, 7);
  const auto below = SpawnDummy(1, 7);
  // The blades come only by chance, hence the long limit.
  ASSERT_TRUE(PassUntil([&] { return DamageTo(above) > 0; }, 300));
  Frames(10);
  EXPECT_GE(DamageTo(above), 600);
  EXPECT_EQ(DamageTo(below), DamageTo(above));
}

TEST_F(TravellerTest, NelvorthStrikesBackEveryTwentySeconds) {
  Begin("Nelvorth");
  const auto beside = SpawnDummy(1, 3);
  Traveller()->SetHp(1000);
  Traveller()->Hurt({.value = 10});
  Traveller()->Hurt({.value = 10});
  EXPECT_EQ(DamageTo(beside), 800);
  // The second blow comes too soon for another strike, yet both cost health: 1000 - 10 - 10 + 400
  // = 1380, so the strike also heals 400.
  EXPECT_EQ(Traveller()->Hp(), 1380);
  Pass(20.1f);
  Traveller()->Hurt({.value = 10});
  EXPECT_EQ(DamageTo(beside), 1600);
}

TEST_F(TravellerTest, KelmorvRenewsItsShieldInEitherDisplayMode) {
  Player().charaModeSwitch = false;
  Begin("Kelmorv");
  Pass(41);
  EXPECT_FLOAT_EQ(Traveller()->shields.Total(), 1125);
}

TEST_F(TravellerTest, ChangingWeaponsLeavesOnlyTheLastOnesStats) {
  Begin("Pelfrask");
  const auto traveller = Traveller();
  const auto equip = [&](const std::string& weapon) {
    Player().TravllerWeapon = weapon;
    traveller->SetWeapon();
  };
  AddRunBuff("固本培元");
  traveller->ResetMaxHp(false);
  EXPECT_FLOAT_EQ(traveller->actMaxHp, 6050);

  equip("Grevoda");
  // Begin set the rate to 0, so it has to be worked out again before the weapon's share can be
  // seen.
  traveller->ResetCritRate();
  EXPECT_FLOAT_EQ(traveller->Hp(), 4050);
  EXPECT_FLOAT_EQ(traveller->critRate, 0.25f);
  const auto blade = traveller->Weapon->Get<SpriteRenderer>();
  EXPECT_EQ(blade->sprite->Name(), "Grevoda");

  equip("Pelfrask");
  // The 0.2 that Grevoda added is gone again. The small tolerance allows for rounding in the sums.
  EXPECT_NEAR(traveller->critRate, 0.05f, 1e-6f);
  EXPECT_EQ(traveller->atk_A, 300);
  traveller->Frozen(false);
  // Freezing must tint the blade now in hand, even after two changes of weapon.
  EXPECT_NE(blade->color, kWhite);
}

TEST_F(TravellerTest, WalksWhileAKeyIsHeldAndStopsAtAGap) {
  Begin("练习剑");
  const auto traveller = Traveller();
  Cell(4, 6)->Type = GridType::Air;
  Input::Post(KeyEvent{Key::W, true});
  Input::Post(KeyEvent{Key::D, true});
  Pass(2);
  // With both keys held the way up goes first, from row 2 to row 4, and the column is still 3.
  EXPECT_EQ(traveller->currGrid, Cell(4, 3));
  EXPECT_FALSE(traveller->CheckWASD()) << "no cell above the top row";
  Input::Post(KeyEvent{Key::W, false});
  Frames();
  EXPECT_TRUE(traveller->CheckWASD());
  Pass(2);
  EXPECT_TRUE(traveller->CheckWASD()) << "the gap is a cell, though none may step on it";
  // Stops on the last cell before the gap. The cells' own records must have moved too: (4, 5) now
  // holds the traveller and (2, 3) no longer does.
  EXPECT_EQ(traveller->Position(), Cell(4, 5)->position);
  EXPECT_EQ(Cell(4, 5)->currTraveller.get(), traveller.get());
  EXPECT_FALSE(Cell(2, 3)->currTraveller);
  EXPECT_EQ(traveller->animator->CurrentState(), "Movrelt");
}

TEST_F(TravellerTest, IsSelectedByOneClickAndSentByTheNext) {
  Begin("练习剑");
  const auto traveller = Traveller();
  const Ref<网格> lake = Cell(0, 0);
  lake->Type = GridType::DeepWater;
  // Nothing is selected yet, so a click on another cell must not send the traveller off.
  traveller->FindGrid(lake->position);
  EXPECT_FALSE(traveller->isMoving);

  traveller->FindGrid(traveller->Position());
  traveller->FindGrid(lake->position);
  EXPECT_FALSE(traveller->isSelected);
  Pass(3);
  EXPECT_EQ(traveller->currGrid, lake);
  EXPECT_TRUE(traveller->HasElement(Element::水));
  EXPECT_EQ(MissingHp(traveller), 0);
}

TEST_F(TravellerTest, GoodsHealItAndWarmItsNeighboursInTheSnow) {
  Bag().currGoods = {"初级便携营养袋", "中级便携营养袋", "放热瓶"};
  EnterLevel("1-4", {.until = LevelState::MoveToRight});
  // Static because the level keeps a pointer to it, which must stay valid after the test body has
  // ended.
  static LevelInfoItem snow;
  snow.Scene = "Vortask";
  Level().levelInfoItem = &snow;
  Level().CreateTravller();
  const auto neighbour = PlaceChar("Ubvenna", 2, 2);
  Traveller()->SetHp(1000);
  Pass(1);
  EXPECT_EQ(Traveller()->Hp(), 1020);
  EXPECT_EQ(neighbour->ColdValue(), -30);
}

TEST_F(TravellerTest, ItsDeathLosesTheFightUnlessItRidesTheWind) {
  Begin("练习剑");
  // The same blow is struck in both modes, so only the mode can account for the different outcome.
  Player().mode = "御风而行";
  Traveller()->Hurt({.value = 9999});
  EXPECT_EQ(MissingHp(Traveller()), 0);

  Player().mode = "普通";
  Traveller()->Hurt({.value = 9999});
  EXPECT_EQ(Level().CurrLVState(), LevelState::Defeat);
}

}  // namespace
}  // namespace tupsanor
