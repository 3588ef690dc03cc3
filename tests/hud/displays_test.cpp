/*
 * Plays short scenes in an entered level and checks what the battle HUD then shows or does: health
 * and shield bars, damage numbers, coin refunds, the burst icon, tips, overlays, unit selection,
 * the countdown and the step to the next level. A test enters its level before it touches a
 * widget, because the HUD is reached through the UIManager instance. It then calls the widget or
 * changes the player's state, moves time on with Pass, Frames or PassUntil where an effect takes
 * time, and reads the widget's own fields. Several checks depend on no frame passing between a
 * call and its check.
 */
#include "battle/shield_table.h"
#include "characters/character.h"
#include "hitboxes/pickups.h"
#include "hud/burst_icon.h"
#include "hud/damage_number.h"
#include "hud/health_bar.h"
#include "hud/retreat_button.h"
#include "hud/selection.h"
#include "hud/timer.h"
#include "hud/ui_manager.h"
#include "platform/input/input.h"
#include "platform/platform.h"
#include "platform/system/screen.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "services/bag_manager.h"
#include "services/game_manager.h"
#include "support/game/battle_test.h"

namespace tupsanor {
namespace {

class HudTest : public BattleTest {
 protected:
  // Looked up at each call, so it follows the instance of the current scene. It dereferences the
  // pointer, so an instance must exist.
  static UIManager& Ui() { return *UIManager::Instance(); }
  static Ref<血条> NewBar() {
    const Ref<血条> bar = 血条::Create(Conf().血条);
    bar->Init(Object::Create("owner"), {}, "", false, false);
    return bar;
  }
  // The values of the coins that the action drops.
  static std::vector<int> CoinsOf(const std::function<void()>& action) {
    const auto coins = [] {
      std::vector<Ref<Tirrak>> all;
      for (const Ref<Object>& root : Object::Roots()) {
        for (const Ref<Tirrak>& coin : root->GetAllInChildren<Tirrak>()) all.push_back(coin);
      }
      return all;
    };
    // Coins already lying in the scene are left out by identity, not by value, so an old 10 does
    // not hide a new one.
    const std::vector<Ref<Tirrak>> before = coins();
    action();
    std::vector<int> values;
    for (const Ref<Tirrak>& coin : coins()) {
      if (!Contains(before, coin)) values.push_back(coin->Value);
    }
    // Largest first, so that expectations do not depend on the order in which the coins were
    // found.
    std::ranges::sort(values, std::greater());
    return values;
  }
};

TEST_F(HudTest, AShieldShowsItsTopLayerAndCountsThoseBeneath) {
  EnterLevel();
  const Ref<血条> bar = NewBar();
  struct Case {
    const char* name;
    float total, fill;
    const char* layers;
  };
  // With 2000 to a layer, 4500 is two whole layers under a top one of 500, hence a fill of 0.25
  // and a "2". An exact multiple shows a full top layer: 4000 gives 1 and "1", not 0 and "2". With
  // nothing beneath, the count is blank. By the same rule Yrvandel's 250000 would read as full
  // over 124 layers, but that name is measured on a scale of its own and shows half a bar with no
  // count.
  for (const Case& c :
       {Case{"a", 4500, 0.25f, "2"}, Case{"a", 4000, 1, "1"}, Case{"a", 2000, 1, ""},
        Case{"a", 1500, 0.75f, ""}, Case{"Yrvandel", 250000, 0.5f, ""}, Case{"a", 0, 0, ""}}) {
    SCOPED_TRACE(c.total);
    ShieldTable shields;
    shields.Set(c.name, c.total);
    bar->UpdateBar(1, 1, &shields, 2000);
    EXPECT_EQ(bar->盾条->Fill(), c.fill);
    EXPECT_EQ(bar->盾数字->GetText(), c.layers);
    EXPECT_EQ(bar->盾图标->Active(), c.total > 0);
  }
}

TEST_F(HudTest, TheBufferTrailsALossAndJumpsWithAHeal) {
  EnterLevel();
  const Ref<血条> bar = NewBar();
  bar->UpdateBar(80, 100, nullptr, 2000);
  // Lets the buffer settle at 0.8, so that the loss below starts from a known place.
  Pass(1);
  bar->UpdateBar(50, 100, nullptr, 2000);
  Pass(0.25f);
  // A quarter of a second into the fall from 0.8 to 0.5 the buffer is halfway, at 0.65.
  EXPECT_NEAR(bar->血条缓冲条->Fill(), 0.65f, 0.001f);
  // The heal goes above the place where the buffer still trails, and the buffer must be there
  // after a frame instead of gliding up.
  bar->UpdateBar(90, 100, nullptr, 2000);
  Frames();
  EXPECT_FLOAT_EQ(bar->血条缓冲条->Fill(), 0.9f);
}

// The screen canvas rescales with the window, and a bar must not keep the place it had before.
TEST_F(HudTest, ABossBarAfterAResizeSitsWhereANewOneWould) {
  EnterLevel();
  const auto bossBar = [] {
    const Ref<血条> bar = 血条::Create(Conf().Boss血条);
    bar->Init(Object::Create("boss"), {}, "", true, false);
    return bar;
  };
  const Vec2 flat{2400, 1080}, square{1024, 768};
  // Both directions are tried, since a stale place can be off to either side.
  for (const auto& [first, then] : {std::pair{flat, square}, std::pair{square, flat}}) {
    SCOPED_TRACE(first.x);
    Screen::SetSize(first);
    Frames();
    const Ref<血条> early = bossBar();
    Screen::SetSize(then);
    Frames();
    // A bar made after the resize serves as the measure, so the test holds wherever the layout
    // puts boss bars.
    EXPECT_NEAR(Distance(early->Position(), bossBar()->Position()), 0, 1e-4f);
  }
}

TEST_F(HudTest, NumbersPopAndGoAndObeyTheirSwitch) {
  EnterLevel();
  const Ref<伤害数字> crit = 伤害数字::Create({}), heal = 伤害数字::Create({});
  // The sign tells a loss from a heal: -120 is shown as "+120".
  crit->ShowHurtNum(300, "火", true, false, true);
  heal->ShowHurtNum(-120, "治疗", false, false, false);
  EXPECT_EQ(heal->text->GetText(), "+120");
  EXPECT_EQ(crit->object()->LocalScale().x, 3.5f);
  Pass(0.6f);
  // The scale has halved from 3.5 to 1.75 after 0.6 seconds, and by 0.9 seconds both numbers are
  // gone. A Ref tests false once its object is destroyed.
  EXPECT_EQ(crit->object()->LocalScale().x, 1.75f);
  Pass(0.3f);
  EXPECT_FALSE(crit || heal);

  Player().showHurtNum = false;
  const Ref<伤害数字> hidden = 伤害数字::Create({});
  hidden->ShowHurtNum(1, "火", true, false, false);
  // No frame has run since the call, so the number is already marked for removal before it could
  // be seen.
  EXPECT_TRUE(hidden->object()->Doomed());
}

TEST_F(HudTest, RetreatRefundsByGoodsAndBuff) {
  EnterLevel();
  // Puts a fresh unit on the same cell each time, which works only because the retreat before it
  // has emptied that cell.
  const auto retreat = [] {
    Ui().TuvrikRetreat->SetCharacter(PlaceChar("大Tuvrik", 0, 0));  // costs 150
    return CoinsOf([] { Ui().TuvrikRetreat->Retreat(); });
  };
  sandbox::Grant("豪华Tuvrik搜身器");
  EXPECT_TRUE(retreat().empty());
  sandbox::Grant("简易Tuvrik搜身器");
  // The refund is 45, which is 30% of the cost of 150, paid in the largest coins that fit: 25,
  // then 10 and 10 for the remaining 20.
  EXPECT_EQ(retreat(), (std::vector{25, 10, 10}));
  AddRunBuff("阵地转移");
  // The buff raises the refund to the full 150.
  EXPECT_EQ(retreat(), (std::vector{50, 50, 50}));
  EXPECT_TRUE(Cell(0, 0)->currCharacter.empty());

  // 99 breaks down as 50 + 25 + 10 + 10 + 4 × 1, so small change is paid out and not rounded away.
  EXPECT_EQ(CoinsOf([] { Tuvrik撤退按钮::CreateTirrak(99, {}); }),
            (std::vector{50, 25, 10, 10, 1, 1, 1, 1}));
}

TEST_F(HudTest, TheBurstIconBlendsItsColourByEnergy) {
  EnterLevel();
  const 元素爆发图标& icon = *Ui().ElementalBurstIcon;
  Player().SetChargingValue(50);
  // At 50 of 100 the colour is a blend. At full energy red and green reach 1 while blue drops to
  // 0.5.
  EXPECT_EQ(icon.image->color, (Color{0.75f, 0.5f, 1, 1}));
  EXPECT_EQ(icon.dark->Fill(), 0.5f);
  Player().SetChargingValue(100);
  EXPECT_EQ(icon.image->color, (Color{1, 1, 0.5f, 1}));
}

TEST_F(HudTest, ABurstNeedsItsEnergyAndAFreeUnit) {
  EnterLevel();
  元素爆发图标& icon = *Ui().ElementalBurstIcon;
  const Ref<角色基类> unit = PlaceChar("Tuvrik", 0, 0);
  unit->QEnergy = 60;
  // The unit stays at the pointer for the three shots, so its place cannot be what decides between
  // their outcomes.
  unit->SetPosition(Input::MouseWorldPosition());
  const auto fireWith = [&](float energy) {
    Player().SetChargingValue(energy);
    icon.SetIsUsing(true);
    icon.SetCharacter(unit);
    icon.SetOffBurst();
    return Player().ChargingValue();
  };
  // 40 is short of the 60 needed: nothing is spent, the icon stays in use and the tip names the
  // price.
  EXPECT_EQ(fireWith(40), 40);
  EXPECT_TRUE(icon.IsUsing());
  EXPECT_EQ(Ui().Tips->GetInChildren<Text>()->GetText(), "该角色释放元素爆发需要60点能量");
  // 70 pays the 60 and leaves 10.
  EXPECT_EQ(fireWith(70), 10);
  EXPECT_TRUE(unit->isQing);
  // No frame has passed, so the unit is still in its burst. The energy is kept although there is
  // enough of it, and unlike the shortage above this ends the use of the icon.
  EXPECT_EQ(fireWith(70), 70);
  EXPECT_FALSE(icon.IsUsing());
}

TEST_F(HudTest, ATipGivesWayOrReplacesAndThenKeepsItsOwnTime) {
  EnterLevel();
  const Ref<Text> shown = Ui().Tips->GetInChildren<Text>(true);
  Ui().ShowNotice("first", 1);
  // The last argument makes this notice give way to one that is already showing; without it a
  // notice replaces the old one.
  Ui().ShowNotice("polite", 5, false);
  EXPECT_EQ(shown->GetText(), "first");
  Ui().ShowNotice("second", 3);
  // The one second of "first" has run out by now. If its timer had survived the replacement, it
  // would have hidden "second" too early.
  Pass(2);
  EXPECT_TRUE(Ui().Tips->Active());
  EXPECT_EQ(shown->GetText(), "second");
  // 3.1 seconds in all, just past the three that "second" was given.
  Pass(1.1f);
  EXPECT_FALSE(Ui().Tips->Active() || Ui().TipsIsShowing);
}

TEST_F(HudTest, ALongTipWrapsIntoLinesOfAboutTheSameLength) {
  EnterLevel();
  const Ref<Text> shown = Ui().Tips->GetInChildren<Text>(true);
  Ui().ShowNotice("一行就够", 1);
  // The height of a single line is the unit in which the wrapped box is measured.
  const float line = shown->rect()->Height();
  Ui().ShowNotice("您已经完成当前版本的全部主线关卡，感谢体验！可以通过ESC键呼出设置面板返回", 1);
  const Rect& box = *shown->rect();
  EXPECT_NEAR(box.Height(), 2 * line, line / 2);
  // Unwrapped, the text would take its full preferred width. A box under 55% of that leaves at
  // least about 45% for the second line.
  EXPECT_LT(box.Width(), 0.55f * shown->PreferredWidth()) << "the second line is a short one";
  EXPECT_LE(shown->PreferredHeight(box.Width()), box.Height());
}

TEST_F(HudTest, ANewOverlayFadeStopsTheRunningOne) {
  EnterLevel();
  // The second argument picks the overlay: 1 is snowstormEF and 0 is nearDeadEF.
  Ui().ShowScreenEf(true, 1);
  Pass(0.5f);
  // Halfway through the fade-in. If that fade went on beside this one, both would write the same
  // alpha and the last to finish would decide it. The call after it shows that the other overlay
  // fades on its own, up to 0.7.
  Ui().ShowScreenEf(false, 1);
  Ui().ShowScreenEf(true, 0);
  Pass(2);
  EXPECT_EQ(Ui().snowstormEF->color.a, 0);
  EXPECT_EQ(Ui().nearDeadEF->color.a, 0.7f);
}

TEST_F(HudTest, ADelayedDeselectionSparesANewerSelection) {
  EnterLevel();
  const Ref<角色基类> first = PlaceChar("Tuvrik", 0, 0), second = PlaceChar("Tuvrik", 0, 1);
  CharaSelectionManager::Select(first);
  CharaSelectionManager::Select(second);
  // Selecting the second unit deselects the first with a delay. The frames let that late
  // deselection arrive, and it must not clear the newer selection.
  Frames(2);
  EXPECT_EQ(CharaSelectionManager::CurrentSelected(), second);
  second->CancelSelection();
  // The cancellation has not taken effect yet; it needs the frames that follow.
  EXPECT_EQ(CharaSelectionManager::CurrentSelected(), second);
  Frames(2);
  EXPECT_FALSE(CharaSelectionManager::CurrentSelected());
}

TEST_F(HudTest, ATowerRoomIsWonWhenItsCountdownEnds) {
  EnterLevel("Quarvenne1-1");
  Timer& timer = *Ui().timer;
  // The tolerance covers the time that passes while the level is being entered.
  EXPECT_NEAR(timer.currentTime, 480, 0.1f);
  sandbox::AnswerPanels();
  timer.SetCountdownDuration(61.9f);
  timer.ResetTimer(true);
  // Fractions of a second are dropped: 61.9 shows as 01:01, not 01:02.
  EXPECT_EQ(timer.timerText->GetText(), "01:01");
  timer.SetCountdownDuration(1);
  timer.ResetTimer(true);
  Pass(1.1f);
  EXPECT_EQ(Level().CurrLVState(), LevelState::Victory);
  // 1.1 seconds have passed on a countdown of 1, so the display stops at zero.
  EXPECT_EQ(timer.timerText->GetText(), "00:00");
}

TEST_F(HudTest, NextLevelGoesOnOnceOrBackToTheMap) {
  struct Case {
    int from, to;
    const char* scene;
  };
  // Levels 3 and 3001 have a successor. 3002 and 19 are the last of their series, so the id stays
  // and the hall opens.
  for (const Case& c : {Case{3, 4, kLevelScene}, Case{3001, 3002, kLevelScene},
                        Case{3002, 3002, kHallScene}, Case{19, 19, kHallScene}}) {
    EnterLevel(FindLevel(c.from)->Name, {.until = LevelState::Before});
    const Ref<UIManager> ui = UIManager::Instance();
    ui->NextLevelButton();
    // The second press must do nothing, or level 3 would lead to 5.
    ui->NextLevelButton();
    // The Ref turns false when the old scene's manager is destroyed, which shows that the scene
    // has really been left.
    ASSERT_TRUE(PassUntil([&] { return !ui; }));
    Frames(2);
    EXPECT_EQ(GameManager::Instance()->CurrLVID, c.to);
    EXPECT_EQ(Scenes::ActiveName(), c.scene);
  }
}

}  // namespace
}  // namespace tupsanor
