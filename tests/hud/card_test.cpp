/*
 * Plays cards as a player would and checks their price, cooldown, placement and order in the bar.
 * The usual path is Choose, which fills the bar while the level waits at team selection, then
 * GoOn, which starts the fight, then Play. A card's state combines two conditions, enough currency
 * and a finished cooldown, so tests that watch one of them first settle the other. The belt tests
 * enter their level directly, since its cards are dealt and not chosen.
 */
#include "battle/camera_manager.h"
#include "battle/mode_manager.h"
#include "characters/character.h"
#include "hud/card_bar.h"
#include "hud/character_card.h"
#include "hud/conveyor_belt.h"
#include "hud/ui_manager.h"
#include "platform/platform.h"
#include "platform/ui/image.h"
#include "services/bag_manager.h"
#include "services/tables.h"
#include "support/game/battle_test.h"

namespace tupsanor {
namespace {

class CardTest : public BattleTest {
 protected:
  static UIManager& Ui() { return *UIManager::Instance(); }
  // Gives null when no card bears the name. Callers use the result unchecked, so a name must
  // belong to a card that the level offers.
  static Ref<角色卡片> Card(const std::string& name) {
    for (const Ref<角色卡片>& card : Ui().object()->GetAllInChildren<角色卡片>(true)) {
      if (card->charInfoItem->Name == name) return card;
    }
    return nullptr;
  }

  // Characters are granted before the level is entered. AddCard may turn a card down, because the
  // bar is full or the level bars it, and Choose does not report this; such tests read isChosen
  // themselves.
  void Choose(const Names& team, const std::string& level = "1-4") {
    for (const std::string& name : team) sandbox::Grant(name);
    EnterLevel(level, {.until = LevelState::TeamConf});
    Pass(1.5f);
    for (const std::string& name : team) Card(name)->AddCard(true);
  }
  // Waves are held back only once the fight has begun, so that no monsters disturb the timing of
  // the tests.
  void GoOn(LevelState state = LevelState::Fight) {
    sandbox::HurryTo(state, [this] { Frames(); });
    if (state == LevelState::Fight) sandbox::HoldWaves([this] { Frames(); });
  }
  // The card must be in its placing state before PlaceChar. A failed ASSERT here ends Play but not
  // the test that called it.
  static void Play(Ref<角色卡片> card, Ref<网格> cell) {
    card->EnterWantPlace();
    ASSERT_TRUE(card->WantPlace());
    card->PlaceChar(cell);
  }
};

TEST_F(CardTest, BuffsAndArtifactChangeCostAndCooldown) {
  Choose({"Gudvash", "Sorquen·Balqueth"});
  // Buffs and artifact are set between Choose and GoOn, so the cards must take them into account
  // by the time the fight starts.
  for (const char* buff : {"开源节流", "妙手频出", "阵地转移"}) AddRunBuff(buff);
  Bag().lastArtifact["Sorquen·Balqueth"] = "Jostrevik";
  GoOn();

  EXPECT_EQ(Card("Gudvash")->actTirrak, 52);
  EXPECT_FLOAT_EQ(Card("Gudvash")->CD, float(FindChar("Gudvash")->CD) * 0.65f);
  EXPECT_FLOAT_EQ(Card("Sorquen·Balqueth")->CD, 13.5f);
}

TEST_F(CardTest, OnlyFightingCardsOpenWithTwoThirdsOfTheirCooldown) {
  Choose({"Gudvash", "Tuvrik", "暖石"});
  GoOn();
  // With plenty of currency a card can be held back only by its cooldown, so the states below
  // speak for that alone.
  Player().SetTirrakNum(500);
  EXPECT_EQ(Card("Tuvrik")->State(), CardState::CanPlace);
  EXPECT_EQ(Card("暖石")->State(), CardState::CanPlace);

  const Ref<角色卡片> card = Card("Gudvash");
  // The two reads lie 0.3 s before and 0.2 s after two thirds of the cooldown.
  Pass(card->CD * 2 / 3 - 0.3f);
  EXPECT_EQ(card->State(), CardState::NoCD);
  Pass(0.5f);
  EXPECT_EQ(card->State(), CardState::CanPlace);
  EXPECT_EQ(card->CDMark->Fill(), 0);
}

TEST_F(CardTest, PlayingPaysAndCoolsDownInGameTime) {
  Choose({"Tuvrik"});
  GoOn();
  const Ref<角色卡片> card = Card("Tuvrik");
  // Paying 50 out of 60 leaves 10, too little for another. The card then lacks both currency and
  // cooldown, hence NoBoth.
  Player().SetTirrakNum(60);
  Play(card, Cell(0, 0));
  EXPECT_EQ(Player().TirrakNum(), 10);
  EXPECT_EQ(Cell(0, 0)->currCharacter.at(0)->actTirrakNum, 50);
  EXPECT_EQ(card->State(), CardState::NoBoth);
  EXPECT_FALSE(Ui().currCard);

  // More than a whole cooldown passes while time is locked. The mark still reads one half after
  // the later CD / 2, so none of the locked time was counted.
  Player().SetLockTime(1);
  Pass(card->CD + 1);
  Player().SetLockTime(0);
  // Enough for one more card, so that the state is NoCD and not NoBoth.
  Player().SetTirrakNum(50);
  Pass(card->CD / 2);
  EXPECT_EQ(card->State(), CardState::NoCD);
  EXPECT_NEAR(card->TimeMark->Fill(), 0.5f, 0.03f);
  Pass(card->CD / 2 + 0.3f);
  EXPECT_EQ(card->State(), CardState::CanPlace);
}

TEST_F(CardTest, TerrainAndOccupantsDecideWhereACardGoes) {
  Choose({"Tuvrik"});
  GoOn();
  const Ref<角色卡片> card = Card("Tuvrik");
  const Ref<网格> cell = Cell(0, 0);
  const auto fits = [&] { return card->Check(cell->position) == cell; };
  card->EnterWantPlace();

  struct Case {
    CardGridTpye rule;
    bool land, shallow, deep;
  };
  // Each row gives a rule and whether it accepts land, shallow water and deep water. Air is
  // refused under all three rules.
  for (const Case& c : {Case{CardGridTpye::Default, true, true, false},
                        Case{CardGridTpye::OnlyWater, false, true, true},
                        Case{CardGridTpye::OnlyLand, true, false, false}}) {
    card->cardGridTpye = c.rule;
    for (const auto& [type, expected] : {std::pair{GridType::Default, c.land},
                                         {GridType::Water, c.shallow},
                                         {GridType::DeepWater, c.deep},
                                         {GridType::Air, false}}) {
      cell->Type = type;
      EXPECT_EQ(fits(), expected) << ToString(c.rule) << " on " << ToString(type);
    }
  }

  card->cardGridTpye = CardGridTpye::Default;
  cell->Type = GridType::DeepWater;
  // Ice makes deep water usable for a card whose rule would otherwise refuse it.
  cell->haveIce = true;
  EXPECT_TRUE(fits());
  cell->haveIce = false;
  cell->Type = GridType::Default;
  // A point 1.01 left of the centre already lies outside the cell, and no other cell takes it.
  EXPECT_FALSE(card->Check(cell->position - Vec2{1.01f, 0}));

  PlaceChar("小Tuvrik", 0, 0);
  EXPECT_FALSE(fits());
  card->canStack = true;
  EXPECT_TRUE(fits());
  // A blocked cell refuses even a card that may stack.
  cell->canPlace = false;
  EXPECT_FALSE(fits());
}

// Ostrubel is the boat: it fits on bare deep water, but not on a cell that already has one.
// Quenmar fits only once the boat is there, and with one passenger aboard the cell is full for
// everybody.
TEST_F(CardTest, ABoatCarriesOneCardOverDeepWater) {
  Choose({"Ostrubel", "Quenmar", "Cledrix"});
  GoOn();
  // Cooldown and price are taken out of play, so only the terrain and the occupants decide.
  Ui().noCDMode = true;
  Player().SetTirrakNum(1000);
  const Ref<网格> cell = Cell(0, 0);
  cell->Type = GridType::DeepWater;
  const auto fitting = [&] {
    Names names;
    // Names are collected in the order of the bar, so the expected lists must follow the order
    // given to Choose.
    for (const Ref<角色卡片>& card : Ui().CardBar->ChosenCards) {
      card->EnterWantPlace();
      if (card->Check(cell->position)) names.push_back(card->charInfoItem->Name);
    }
    return names;
  };
  EXPECT_EQ(fitting(), (Names{"Ostrubel", "Cledrix"}));
  Play(Card("Ostrubel"), cell);
  EXPECT_EQ(fitting(), (Names{"Quenmar", "Cledrix"}));
  Play(Card("Quenmar"), cell);
  EXPECT_EQ(fitting(), Names{});
}

TEST_F(CardTest, ABandageCardHealsItsOwnKindAndIsFreeWhenThereIsNoWound) {
  sandbox::Grant("Drazhul骑士包扎术");
  Choose({"Gudvash"});
  GoOn();
  const Ref<角色卡片> card = Card("Gudvash");
  Pass(card->CD);
  // Exactly one price is in hand. Had the first play, on an unhurt patient, been charged, the
  // second could not be paid for.
  Player().SetTirrakNum(card->actTirrak);
  const Ref<角色基类> patient = PlaceChar("Gudvash", 0, 0);
  Play(card, Cell(0, 0));
  EXPECT_EQ(Player().TirrakNum(), card->actTirrak);

  patient->SetHp(1);
  Play(card, Cell(0, 0));
  EXPECT_EQ(patient->Hp(), patient->actMaxHp);
  // Still one character on the cell: the card healed the patient instead of placing a second
  // Gudvash.
  EXPECT_EQ(Count(Cell(0, 0)->currCharacter), 1);
  EXPECT_EQ(Player().TirrakNum(), 0);
  EXPECT_FALSE(card->CDOK());
}

// Six cards fit, so the seventh is refused. A locked card stays when it is removed, so only Tuvrik
// leaves. The cards behind close the gap: Gudvash now has orderNum 2, counted from 1, and sits in
// Card1, counted from 0.
TEST_F(CardTest, TheBarKeepsItsOrderAndItsLimits) {
  Choose({"Quenmar", "Tuvrik", "Gudvash", "Hemvirel", "Drosvel", "Umbrett", "Quibsen"});
  EXPECT_FALSE(Card("Quibsen")->isChosen);

  Card("Quenmar")->isLocked = true;
  Ui().CardBar->RemoveCards(Card("Quenmar"));
  Ui().CardBar->RemoveCards(Card("Tuvrik"));
  EXPECT_EQ(Player().NewCards, (std::vector{0, 2, 3, 4, 5}));
  EXPECT_EQ(Card("Tuvrik")->orderNum, 0);
  EXPECT_EQ(Card("Gudvash")->orderNum, 2);
  EXPECT_EQ(Card("Gudvash")->object()->Parent()->name, "Card1");
}

TEST_F(CardTest, IndestructibleModeBarsProducersAndHoldsSingleUseCardsBack) {
  Choose({"Tuvrik", "Quenmar", "Hemvirel"}, "1-14");
  EXPECT_FALSE(Card("Tuvrik")->isChosen);
  // Leaving team selection this way lets the test stop at Prepare and read the cards before the
  // fight begins.
  镜头管理器::Instance()->MoveForLVStartBack(true);
  ASSERT_TRUE(PassUntil([] { return Level().CurrLVState() == LevelState::Prepare; }));
  EXPECT_EQ(Card("Quenmar")->State(), CardState::CanPlace);
  EXPECT_EQ(Card("Hemvirel")->State(), CardState::NoCD);

  GoOn();
  // The single-use card was held back at Prepare and becomes ready after two thirds of its
  // cooldown in the fight.
  Pass(Card("Hemvirel")->CD * 2 / 3 + 0.5f);
  EXPECT_EQ(Card("Hemvirel")->State(), CardState::CanPlace);
}

// The first card arrives between 4.8 and 5.2 s. At one card every 5 s, the 85 s in all would bring
// 17, so a count of ten shows the limit.
TEST_F(CardTest, TheBeltDealsUpToTenCardsThatQueue) {
  EnterLevel("1-10");
  const std::vector<Ref<Object>>& slots = Ui().ConveyerBelt->CurrCards;
  Pass(4.8f);
  EXPECT_EQ(Count(slots), 0);
  Pass(0.4f);
  EXPECT_EQ(Count(slots), 1);
  Pass(80);
  ASSERT_EQ(Count(slots), 10);
  // Cards queue from the left edge: the first centre lies half a width in, and each later one
  // follows a width plus a gap of 2.5 further on.
  const float width = Rect::Of(*slots[0])->Width();
  EXPECT_NEAR(slots[0]->LocalPosition().x, width / 2, 1.1f);
  for (int i = 1; i < 10; ++i) {
    EXPECT_NEAR(slots[i]->LocalPosition().x - slots[i - 1]->LocalPosition().x, width + 2.5f, 0.6f);
  }
}

TEST_F(CardTest, TheBeltDrawsByWholeWeightsAndNothingWithoutAny) {
  EnterLevel("1-10");
  const auto draw = [](const std::string& level, const std::vector<ConveyerBeltItem>& items) {
    return 传送带::SelectWeightedCardIndex({{level, items}});
  };
  // The only list belongs to another level than the one entered, so nothing can be drawn.
  EXPECT_FALSE(draw("1-18", {{"Tuvrik", 10}}));
  EXPECT_FALSE(draw("1-10", {{"Tuvrik", 0.5f}}));

  std::map<int, int> counts;
  for (int i = 0; i < 2000; ++i) {
    // Weights lose their fraction: 0.9 counts as 0, leaving 3 and 1. Tuvrik's share is 3 / 4 of
    // 2000 draws, or 1500, and the margin of 80 is about four standard deviations.
    ++counts[draw("1-10", {{"Hemvirel", 0.9f}, {"Tuvrik", 3}, {"Gudvash", 1}}).value()];
  }
  // Counted before the map is indexed below, since indexing a missing key would add it.
  EXPECT_EQ(Count(counts), 2);
  EXPECT_NEAR(counts[FindChar("Tuvrik")->Id], 1500, 80);
}

}  // namespace
}  // namespace tupsanor
