// Run buffs: where they come from, and what each of them changes.
#include "battle/buff_tables.h"
#include "battle/spawner.h"
#include "characters/character_fixture.h"
#include "characters/specialists/aimed.h"
#include "hud/buff_choice_panel.h"
#include "hud/card_bar.h"
#include "hud/character_card.h"
#include "hud/ui_manager.h"
#include "services/bag_manager.h"
#include "services/tables.h"

namespace tupsanor {
namespace {

using enum Element;

// Brings together the figures that the buffs change, each measured the same way before and after.
// The members are public because the functions in kEffects stand outside the class and reach them
// through a reference.
class RunBuffTest : public CharacterTest {
 public:
  static Buff管理器& Buffs() { return *Buff管理器::Instance(); }
  static 选择Buff面板& Choice() { return *UIManager::Instance()->ChooseBuffPanel; }
  static void Take(const std::string& buff) {
    // Goes through the panel as a player would, so the buff counts as chosen; tests that only need
    // it active write to buffList instead.
    Choice().Show(true);
    Choice().Choose(buff);
    Choice().Confirm();
  }

  // --- Figures that a buff moves. ---
  float Damage(Element element) {
    // The aura is cleared so that no reaction alters the damage. The attacker is placed anew on
    // each call, with no critical hits, which makes two calls comparable.
    dummy->elementsOnBody.clear();
    const auto fresh = PlaceChar("Tuvrik", 4, 0);
    fresh->critRate = 0;
    const float before = DamageTo(dummy);
    dummy->Hurt({.value = 1000, .element = element, .character = fresh});
    fresh->Dead(false);
    return DamageTo(dummy) - before;
  }
  float Melt() {
    dummy->elementsOnBody = {冰};
    // A reaction locks out the hits after it; without this reset a second Melt would find the lock
    // of the first and measure no melting.
    dummy->elementTimer = 0;
    unit->critRate = 0;
    const float before = DamageTo(dummy);
    dummy->Hurt({.value = 1000, .element = 火, .elementAmount = 1, .character = unit});
    return DamageTo(dummy) - before;
  }
  template <class Action>
  float Healed(Action action) {
    // Starting from 1 leaves room to heal; at full health the gain would be cut to nothing.
    unit->SetHp(1);
    action();
    return unit->Hp() - 1;
  }
  template <class Action>
  float Earned(Action action) {
    // The purse is emptied first, so what it holds afterwards is what the action brought in.
    Player().SetTirrakNum(0);
    action();
    return float(Player().TirrakNum());
  }
  template <class Action>
  float Charged(Action action) {
    Player().SetChargingValue(0);
    action();
    return Player().ChargingValue();
  }
  float SkillAfterMajorWave() {
    unit->timer_E = 0;
    MajorWave();
    return unit->timer_E;
  }
  float Refund() {
    const auto leaver = PlaceChar("Tuvrik", 4, 0);
    // A round cost makes the refund easy to read: 舍生取益 gives back 20 of these 100. The coins need
    // some seconds to arrive.
    leaver->actTirrakNum = 100;
    return Earned([&] {
      leaver->Dead(true);
      Pass(5);
    });
  }
  float SecondsFrozen() {
    unit->Frozen(false);
    const float start = Time::Now();
    // Fails if the unit does not thaw in time, so that an endless freeze is not taken for a long
    // one.
    EXPECT_TRUE(PassUntil([&] { return !unit->isFrozing; }));
    return Time::Now() - start;
  }
  float OverloadPush() {
    dummy->elementsOnBody = {雷};
    dummy->elementTimer = 0;
    dummy->Hurt({.element = 火, .elementAmount = 1, .character = unit});
    // The speed is read shortly after the blast, while the push is on. The two seconds that follow
    // let it die down before the next measurement.
    Pass(0.15f);
    const float speed = dummy->repulseSpeed;
    Pass(2);
    return speed;
  }
  float AuraFromFire() {
    // With no aura and no lock, fire leaves exactly one element on the dummy, or none under 断绝深仇.
    dummy->elementsOnBody.clear();
    dummy->elementTimer = 0;
    dummy->Hurt({.element = 火, .elementAmount = 1});
    return float(Count(dummy->elementsOnBody));
  }
  float FallDamage() {
    const float before = DamageTo(dummy);
    // Puts the dummy in the air by hand, so that Fall has a drop to deal damage for.
    dummy->KnockUpLayer = 1;
    dummy->Fall();
    return DamageTo(dummy) - before;
  }
  float SpoilsOfAKill() {
    return Earned([this] {
      SpawnAkuma("Tobrunk人", 2, 8)->Dead(true);
      Pass(5);
    });
  }
  float FreshSkillCooldown() {
    // Reads a newly placed unit, because the test sets the actECD of the shared one to a fixed 10.
    const auto fresh = PlaceChar("Drosvel", 4, 0);
    const float cooldown = fresh->actECD;
    fresh->Dead(false);
    return cooldown;
  }
  // Calls what the buffs do at a major wave without bringing on a wave and its monsters.
  static void MajorWave() { 魔物刷新管理器::Instance()->MajorWaveBuff(); }

  Ref<角色基类> unit;
  Ref<魔物基类> dummy;
  Ref<角色卡片> card;
};

// The figure is `factor` times what it was without the buff, plus `added`.
struct Effect {
  std::string buff;
  // A plain function pointer, so the functions in the table cannot capture anything and get the
  // fixture as their argument.
  float (*figure)(RunBuffTest&);
  // With 0 the earlier figure does not matter and `added` alone is expected, as with 元气充盈, which
  // always ends at 100.
  float factor;
  float added = 0;
};

// clang-format off
const Effect kEffects[] = {
    {"固本培元", [](RunBuffTest& t) { return t.unit->actMaxHp; }, 1.35f},
    {"锐不可当", [](RunBuffTest& t) { return t.unit->atkBonus; }, 1, 0.3f},
    {"固若金汤", [](RunBuffTest& t) { return t.unit->defBonus; }, 1, 0.35f},
    {"百步穿杨", [](RunBuffTest& t) { return t.unit->critRate; }, 1, 0.2f},
    {"迅捷之息", [](RunBuffTest& t) { return t.unit->actECD; }, 0.65f},
    {"开源节流", [](RunBuffTest& t) { return float(t.card->actTirrak); }, 0.7f},
    {"妙手频出", [](RunBuffTest& t) { return t.card->CD; }, 0.65f},
    {"魔术技巧", [](RunBuffTest& t) { return t.Melt(); }, 1.3f},
    {"熔融之火", [](RunBuffTest& t) { return t.Melt(); }, 1.5f},
    {"愈战弥坚", [](RunBuffTest& t) { return t.Healed([&] { t.Melt(); }) / t.unit->actMaxHp; }, 1, 0.05f},
    {"疗愈之水", [](RunBuffTest& t) { return t.Healed([&] { t.unit->Treat(100, t.unit); }); }, 1.5f},
    {"生生不息", [](RunBuffTest& t) { return (1 + t.Healed(t.MajorWave)) / t.unit->actMaxHp; }, 0, 1},
    {"元气充盈", [](RunBuffTest& t) { return t.Charged(t.MajorWave); }, 0, 100},
    {"整装待发", [](RunBuffTest& t) { return t.Earned(t.MajorWave) / float(t.card->actTirrak); }, 0, 1},
    {"聚沙成塔", [](RunBuffTest& t) { return t.Earned([&] { t.Buffs().AddTirrak(250); }); }, 0, 30},
    {"风驰电掣", [](RunBuffTest& t) { return t.Charged([] { PlayerManager::Instance()->SetChargingValue(10); }); }, 1.2f},
    {"连吃带拿", [](RunBuffTest& t) { return t.Charged([] { PlayerManager::Instance()->SetChargingValue(10); }); }, 0.5f},
    {"摸金校尉", [](RunBuffTest& t) { return t.SpoilsOfAKill(); }, 1, 5},
    {"迟滞之水", [](RunBuffTest& t) { return t.FreshSkillCooldown(); }, 2},
    {"舍生取益", [](RunBuffTest& t) { return t.Refund(); }, 0, 20},
    {"气定神闲", [](RunBuffTest& t) { return t.SkillAfterMajorWave(); }, 0, 10},
    {"凝结之冰", [](RunBuffTest& t) { return t.SecondsFrozen(); }, 1, 1},
    {"Tenquaro", [](RunBuffTest& t) { return t.OverloadPush(); }, 1.3f},
    {"断绝深仇", [](RunBuffTest& t) { return t.AuraFromFire(); }, 0},
    {"以柔克刚", [](RunBuffTest& t) { return t.FallDamage(); }, 2},
    {"聚变之雷", [](RunBuffTest& t) { return t.Damage(雷); }, 1.5f},
    {"熔融之火", [](RunBuffTest& t) { return t.Damage(火); }, 1.5f},
    {"激荡之风", [](RunBuffTest& t) { return t.Damage(风); }, 1.5f},
    {"霜寒之冰", [](RunBuffTest& t) { return t.Damage(冰); }, 1.6f},
    {"易碎之棱", [](RunBuffTest& t) { return t.Damage(冰); }, 1.5f},
    {"重嶂之岩", [](RunBuffTest& t) { return t.Damage(岩); }, 1.5f},
    {"Haxtrelo", [](RunBuffTest& t) { return t.Damage(物理); }, 1.5f},
};
// clang-format on

TEST_F(RunBuffTest, EachBuffMovesItsFigure) {
  EnterLevel();
  const Ref<卡片栏> bar = UIManager::Instance()->CardBar;
  card = 角色卡片::Create(*FindChar("Quenmar"), bar->Slot(0));
  // The card goes on the bar by hand, since two of the buffs are measured by its cost and its
  // cooldown.
  bar->ChosenCards = {card};
  dummy = SpawnDummy(0, 8);
  Object::Find("助战Tuvrik")->SetActive(false);  // her coins would pass for a buff's
  Pass(0.1f);
  for (const auto& [buff, figure, factor, added] : kEffects) {
    // Each round starts over with an empty list, a reset card and a new unit, so that no buff
    // colours the figure of the next.
    Buffs().buffList.clear();
    card->ReSetCdTirrak();
    unit = PlaceChar("Tuvrik", 0, 0);
    // A fixed cooldown gives known results: 迅捷之息 makes it 6.5, and 气定神闲 brings timer_E to the full
    // 10.
    unit->actECD = 10;
    // The unit must not act by itself while time passes, or its own attacks and skills would mix
    // into the figures.
    unit->SetEnabled(false);
    unit->CancelCalls();
    // The figure without the buff has to be measured before Take. For 舍生取益 the sum is 0 times the
    // old refund plus 20.
    const float expected = figure(*this) * factor + added;
    // A figure of 0 would match any factor and prove nothing, so it is ruled out unless the factor
    // itself is 0.
    if (factor != 0) {
      EXPECT_GT(expected, 0) << buff;
    }
    Take(buff);
    // The margin is one percent of the expected value. Where 0 is expected, as for 断绝深仇, the match
    // has to be exact.
    EXPECT_NEAR(figure(*this), expected, 0.01f * expected) << buff;
    unit->Dead(false);
  }
}

TEST_F(RunBuffTest, SomeKillsYieldEnergy) {
  sandbox::Grant("1-3");  // which unlocks the burst icon
  EnterLevel();
  AddRunBuff("顺手牵羊");
  const float energy = Charged([&] {
    // The yield is a matter of chance, so a hundred kills are made and a wide band, 20 to 60, is
    // accepted. It stays clear of the cap of 100, which would hide too high a yield.
    for (int i = 0; i < 100; ++i) SpawnAkuma("Tobrunk人", 0, 8)->Dead(true);
    Pass(5);
  });
  EXPECT_NEAR(energy, 40, 20);
}

TEST_F(RunBuffTest, TheLevelDecidesTheStartingList) {
  const struct {
    std::string level;
    Names list;
    // Does not simply follow the list: 1-22 and Quarvenne8-3 start with buffs and still show no
    // panel.
    bool popup;
  } cases[] = {
      {"1-4", {}, false},
      {"1-22", {"Vortask暴风雪"}, false},
      {"炸翻一切！", {"疾速装填"}, true},
      {"Quarvenne1-1", {"聚变之雷"}, true},
      {"Quarvenne11-1", {"Lurdevik"}, true},
      {"Quarvenne7-2", {"锐不可当", "Haxtrelo"}, true},
      {"Quarvenne8-3", {"锐不可当", "Tenquaro", "Vortask暴风雪"}, false},
  };
  EnterLevel();
  for (const auto& [level, list, popup] : cases) {
    // A buff carried from an earlier room, put back before each entry. It may show up in
    // Quarvenne7-2 and 8-3, but not in the ordinary levels or in rooms 1-1 and 11-1.
    Bag().abyssBuffs = {"锐不可当"};
    EnterLevel(level, {.until = LevelState::Before});
    EXPECT_EQ(Buffs().buffList, list) << level;
    EXPECT_EQ(UIManager::Instance()->LevelBuffPanel->Live(), popup) << level;
  }
}

TEST_F(RunBuffTest, OnlyChosenBuffsFollowIntoTheNextRoom) {
  EnterLevel("Quarvenne8-3");
  Take("画地为牢");
  EXPECT_EQ(Level().CurrLVState(), LevelState::Fight);
  // The room's own buffs are in the list as well, Tenquaro and Vortask暴风雪 here, but only the one
  // taken through the panel may be carried on.
  Buffs().SetAbyssBuffListOnVictory();
  EXPECT_EQ(Bag().abyssBuffs, Names{"画地为牢"});
}

TEST_F(RunBuffTest, SomeFloorsTouchEverybodyEveryHalfMinute) {
  const std::pair<std::string, Elements> floors[] = {
      {"Quarvenne1-1", {雷}}, {"Quarvenne2-1", {火}}, {"Quarvenne3-1", {}}, {"Quarvenne6-1", {冰}}};
  for (const auto& [level, aura] : floors) {
    EnterLevel(level);
    dummy = SpawnDummy(0, 8);
    // One second more than the half minute, so the effect has come once. Quarvenne3-1 shows a
    // floor that leaves no aura, and Quarvenne10-1 below deals damage.
    Pass(31);
    EXPECT_EQ(dummy->elementsOnBody, aura) << level;
    EXPECT_EQ(Traveller()->elementsOnBody, aura) << level;
  }
  EnterLevel("Quarvenne10-1");
  dummy = SpawnDummy(0, 8);
  Pass(31);
  EXPECT_GT(DamageTo(dummy), 100);
}

TEST_F(RunBuffTest, OverlappingStormsDoubleTheColdUntilTheSecondEnds) {
  EnterLevel("Hamzukel-1");
  const auto coldOfASecond = [&] {
    // Cold and health are reset each time, so the result is the cold of one second alone and the
    // traveller lives through the long run.
    Traveller()->SetColdValue(0);
    Traveller()->SetHp(Traveller()->actMaxHp);
    Pass(1);
    return Traveller()->ColdValue();
  };
  Buffs().Hamzukel之顶暴风雪(true);
  EXPECT_EQ(coldOfASecond(), 10);
  Pass(4);
  // The second storm begins five seconds after the first. Each of the next 13 seconds brings 20,
  // and by 14.5 seconds after its start the rate is back at 10.
  Buffs().Hamzukel之顶暴风雪(true);
  for (int second = 5; second < 18; ++second) EXPECT_EQ(coldOfASecond(), 20) << second;
  Pass(1.5f);
  EXPECT_EQ(coldOfASecond(), 10);
}

TEST_F(RunBuffTest, MoneyBuysStacksAndShockWaves) {
  EnterLevel();
  unit = PlaceChar("Tuvrik", 0, 0);
  AddRunBuff("艺术投资");
  Buffs().艺术投资(350);
  // Payments add up: 350 and 50 make 400, at which health stands at 1.2 times MaxHp. The 9000 that
  // follow bring Ystz to 80 and atkBonus to 5.
  Buffs().艺术投资(50);
  EXPECT_FLOAT_EQ(unit->actMaxHp, 1.2f * unit->MaxHp);
  Buffs().艺术投资(9000);
  EXPECT_EQ(Buffs().Ystz(), 80);
  EXPECT_NEAR(unit->atkBonus, 5, 0.001f);

  AddRunBuff("因财施教");
  Buffs().AddTirrak(900);  // with no monster, 500 of it are wasted
  dummy = SpawnDummy(0, 8);
  Pass(1);
  EXPECT_EQ(DamageTo(dummy), 0);
  // Of the 900, 400 were left after the waste. These 100 complete the next 500, and one wave takes
  // about half of the dummy's health.
  Buffs().AddTirrak(100);
  Pass(1);
  EXPECT_NEAR(DamageTo(dummy) / kDummyHp, 0.5f, 0.06f);
}

TEST_F(RunBuffTest, TheUnscheduledFieldEffectsWetAndPush) {
  EnterLevel();
  unit = PlaceChar("Tuvrik", 0, 0);
  dummy = SpawnDummy(0, 8);
  // Auras and timers are cleared on both sides; otherwise the water of the first effect would pass
  // for that of the second.
  const auto afresh = [&] {
    dummy->elementsOnBody.clear();
    dummy->elementTimer = 0;
    unit->elementsOnBody.clear();
    unit->elementTimer = 0;
  };
  Buffs().潮涌之水();
  EXPECT_TRUE(dummy->HasElement(水));
  EXPECT_GT(DamageTo(dummy), 0);

  afresh();
  Buffs().迟滞之水();
  EXPECT_TRUE(dummy->HasElement(水));
  EXPECT_TRUE(unit->HasElement(水));

  Buffs().激荡之风();
  Pass(0.2f);
  EXPECT_GT(dummy->repulseSpeed, 0);
}

TEST_F(RunBuffTest, CursesWoundByPlaceAndByTime) {
  EnterLevel();
  const auto byTheStone = SpawnDummy(0, 1);
  dummy = SpawnDummy(0, 8);
  Buffs().buffList = {"右支左绌"};
  // The list is set after the level has begun, so the step that applies it at the start of a fight
  // is called by hand.
  Buffs().SetBuffAtStartFight();
  UIManager::Instance()->LevelBuffPanel->Show(false);
  // Half health makes healing visible. Far from the stone the share lost falls from 0.5 to 0.49,
  // while the dummy in column 1 loses a quarter.
  dummy->SetHp(kDummyHp / 2);
  Pass(5.5f);
  EXPECT_FLOAT_EQ(DamageTo(byTheStone), 0.25f * kDummyHp);
  EXPECT_FLOAT_EQ(DamageTo(dummy), 0.49f * kDummyHp);

  EnterLevel();
  dummy = SpawnDummy(0, 8);
  Buffs().buffList = {"血债血偿"};
  Buffs().SetBuffAtStartFight();
  UIManager::Instance()->LevelBuffPanel->Show(false);
  // From a single point the dummy must recover to about nine tenths, so the expected loss is one
  // tenth and not nearly all of its health.
  dummy->SetHp(1);
  Pass(261);
  EXPECT_NEAR(DamageTo(dummy) / kDummyHp, 0.1f, 0.015f);
}

TEST_F(RunBuffTest, AMajorWaveEndsTheCooldownsItIsMeantFor) {
  EnterLevel("祈愿命运");
  const auto& cards = UIManager::Instance()->CardBar->ChosenCards;
  ASSERT_EQ(Count(cards), 2);
  const auto coolingAfterMajorWave = [&](const std::string& buff) {
    Buffs().buffList = {buff};
    for (const Ref<角色卡片>& each : cards) {
      // Long enough that no card gets ready by itself in the two seconds that pass; one that is
      // ready afterwards owes it to the major wave.
      each->CD = 100;
      each->SetCDOK(false);
    }
    Pass(1);
    MajorWave();
    Pass(1);
    Names cooling;
    for (const Ref<角色卡片>& each : cards) {
      if (!each->CDOK()) cooling.push_back(each->charInfoItem->Name);
    }
    return cooling;
  };
  EXPECT_EQ(coolingAfterMajorWave("诸海奇珍"), Names{"小Tuvrik"});
  EXPECT_EQ(coolingAfterMajorWave("整装待发"), Names{});
}

TEST_F(RunBuffTest, TheMerchantOfTheBazaarPaysTheCostOfTheWholeBar) {
  EnterLevel("百货奇货", {.challenge = true});
  const Ref<卡片栏> bar = UIManager::Instance()->CardBar;
  card = 角色卡片::Create(*FindChar("Quenmar"), bar->Slot(1));
  // A second card makes the payment differ from the merchant's own cost, which shows that the
  // whole bar is added up.
  bar->ChosenCards.push_back(card);
  const float paid = Earned([&] {
    PlaceChar("Gurnash", 0, 0);
    Pass(20);
  });
  EXPECT_EQ(paid, float(FindChar("Gurnash")->Tirrak + FindChar("Quenmar")->Tirrak));
}

TEST_F(RunBuffTest, TheFlameKeepersChallengesFireHimAtOnceOrBurnHim) {
  EnterLevel("单枪匹马");
  dummy = SpawnDummy(0, 5);
  PlaceChar("Sorquen·Balqueth", 0, 0);
  // He is not clicked: the damage has to come within three seconds of placing him.
  Pass(3);
  EXPECT_GE(DamageTo(dummy), 6000);

  EnterLevel("怒而失智");
  for (int row = 0; row < 网格管理器::kRows; ++row)
    ASSERT_EQ(Count(Cell(row, 0)->currCharacter), 1);
  const auto keeper = Cell(0, 0)->currCharacter[0].As<Sorquen_Balqueth1>();
  // With the cooldown out of reach and no critical hits, what happens next comes from the click
  // and the layers set here.
  keeper->CD = kForever;
  keeper->critRate = 0;
  keeper->SetLayer(20);
  dummy = SpawnDummy(0, 5);
  SpawnDummy(0, 6)->SetHp(1);
  ClickAt(Cell(0, 0)->position);
  Pass(3);
  EXPECT_NEAR(DamageTo(dummy), 5 * 4500, 2500);
  // The attack costs its owner a fifth of his maximum health.
  EXPECT_NEAR(MissingHp(keeper), 0.2f * keeper->actMaxHp, 1);
}

TEST_F(RunBuffTest, TheMortarsChallengeReloadsItInTenSeconds) {
  EnterLevel("炸翻一切！");
  unit = PlaceChar("Zobrel·Tolvanix", 0, 0);
  Pass(2.1f);
  // The first click picks the mortar and the second gives its target. Nine seconds later it is
  // still loading, and after twelve it can aim again.
  ClickAt(Cell(0, 0)->position);
  ClickAt(Cell(3, 8)->position);
  Pass(9);
  EXPECT_FALSE(unit->ReadyToAim());
  Pass(3);
  EXPECT_TRUE(unit->ReadyToAim());
}

TEST_F(RunBuffTest, TheChoiceOffersOnlyWhatIsLeft) {
  EnterLevel("Quarvenne1-1", {.until = LevelState::Before});
  // This room opens with a panel already showing. It is put away first, so the pause count read
  // below belongs to the choice alone.
  UIManager::Instance()->LevelBuffPanel->Show(false);
  for (const RunBuff& buff : ChosenBuffs().subspan(2)) AddRunBuff(std::string(buff.name));
  Choice().Show(true);
  // Showing the panel twice must neither double its two offers nor pause twice, since a single
  // Show(false) has to bring the count back to 0.
  Choice().Show(true);
  EXPECT_EQ(Choice().Group->ChildCount(), 2);
  Choice().Show(false);
  EXPECT_EQ(Player().LockTime(), 0);

  for (const RunBuff& buff : ChosenBuffs().first(2)) AddRunBuff(std::string(buff.name));
  // With nothing left to offer, the panel stays closed and does not pause the game, and the level
  // goes on to MoveToRight instead of waiting for a choice.
  Choice().Show(true);
  EXPECT_FALSE(Choice().Live());
  EXPECT_EQ(Player().LockTime(), 0);
  EXPECT_EQ(Level().CurrLVState(), LevelState::MoveToRight);
}

}  // namespace
}  // namespace tupsanor
