/*
 * Checks the window module: stacking and masks, pausing, the queue, preloading, button listeners
 * and the moment before buttons take presses. The fixture writes a window table and templates,
 * loads a bare level scene and only then initialises the module. The probe windows differ in
 * sorting order, which decides who is on top, and count how often they are shown. Names tie class,
 * table entry and template together, so they must agree.
 */
#include "battle/player_manager.h"
#include "platform/ui/ui.h"
#include "services/game_manager.h"
#include "services/windows/ui_agent.h"
#include "services/windows/ui_module.h"
#include "support/engine_test.h"

namespace tupsanor {

// Outside the unnamed namespace, since a window is known by the name of its class.
struct CountingWindow : WindowBase {
  void OnShow() override {
    WindowBase::OnShow();
    ++shows;
  }
  // 1 when this window carries the dark mask, 0 when another window above it does.
  float MaskAlpha() const { return gameObject->Child("UIMask")->Get<CanvasGroup>()->Alpha(); }
  int shows = 0;
};
struct LowWindow : CountingWindow {};
struct StillWindow : CountingWindow {};
struct TwinWindow : CountingWindow {};
// Deliberately left out of the table and the templates, so that loading it fails.
struct LostWindow : CountingWindow {};
struct PausingWindow : CountingWindow {
  void OnShow() override {
    CountingWindow::OnShow();
    PauseLevel();
  }
};

namespace {

class WindowTest : public EngineTest {
 protected:
  WindowTest() {
    std::string table = "windowDataList:\n";
    std::string templates = R"(
frame:
  CanvasGroup: {}
  children: {UIMask: {CanvasGroup: {}}, UIContent: {Button: {}}}
)";
    for (const auto& [name, order] : std::map<std::string, int>{
             {"LowWindow", 10}, {"StillWindow", 90}, {"TwinWindow", 90}, {"PausingWindow", 91}}) {
      table += fmt::format("- {{name: {0}, path: {0}}}\n", name);
      templates +=
          fmt::format("{}: {{extends: frame, Canvas: {{sortingOrder: {}}}}}\n", name, order);
    }
    WriteContent("WindowConfig.yaml", table);
    // Turns on the single mask, which the first test relies on: only one window is dimmed behind
    // at a time.
    WriteContent("UISetting.yaml", "SINGMASK_SYSTEM: true");
    // The level's manager needs the tables, or the game cannot go on, though they may be empty.
    for (const char* name : {"LevelInfo", "CharInfo", "AkumaInfo", "TutorialInfo", "ShopInfo",
                             "WeaponInfo", "ArtifactInfo", "ArchonInfo", "DialogueInfo"}) {
      WriteContent(name + std::string(".yaml"), "{}");
    }
    WriteContent("templates/windows.yaml", templates + "EffectVoice: {AudioSource: {}}\n");
    // UIRoot, the UI camera and the audio objects exist so that windows have a place to open
    // without the full level.
    WriteContent("scenes/关卡.yaml", R"(
UIRoot: {}
UICamera: {Camera: {}}
Audio:
  AudioSource: {}
  AudioManager: {bgmAudioSource: ., effectAudioSource: ., voiceAudioSource: .}
)");
    Scenes::Load(kLevelScene);
    Frames();
    ui.Init();
  }
  UIModule& ui = UIModule::Ins();
};

TEST_F(WindowTest, OnlyTheTopmostWindowIsMaskedAndNoneIsShownTwice) {
  const auto twin = ui.PopUpWindow<TwinWindow>();
  const auto still = ui.PopUpWindow<StillWindow>();
  const auto low = ui.PopUpWindow<LowWindow>();
  const auto masks = [&] {
    return std::vector{low->MaskAlpha(), still->MaskAlpha(), twin->MaskAlpha()};
  };
  // It is already visible, so OnShow() does not run again and it is not raised above StillWindow.
  ui.PopUpWindow<TwinWindow>();
  EXPECT_EQ(twin->shows, 1);
  // The order is low, still, twin. StillWindow shares order 90 with TwinWindow but was opened
  // later, and LowWindow stays below both although it was opened last.
  EXPECT_EQ(masks(), (std::vector<float>{0, 1, 0}));

  twin->HideWindow();
  EXPECT_EQ(Count(ui.VisibleWindows()), 2) << "order 90 closes without animation";
  ui.PopUpWindow<TwinWindow>();
  // Hidden and opened anew, TwinWindow is now the later of the two and takes over the mask.
  EXPECT_EQ(masks(), (std::vector<float>{0, 0, 1}));
}

TEST_F(WindowTest, AWindowEndsOnlyThePauseThatItBeganAndAnimatesThroughIt) {
  PlayerManager& player = *PlayerManager::Instance();
  // A lock held before any window opens. It must remain when the windows are gone.
  player.SetLockTime(1);
  const auto pausing = ui.PopUpWindow<PausingWindow>();
  const Ref<Object> content = pausing->gameObject->Child("UIContent");
  // The content opens at 0.8 of its size and must reach 1 although the level is paused.
  EXPECT_EQ(content->LocalScale().x, 0.8f);
  Pass(0.35f);
  EXPECT_EQ(content->LocalScale().x, 1);

  ui.PopUpWindow<LowWindow>()->HideWindow();
  // One lock from the start and one from PausingWindow; closing a window that never paused must
  // not lift either.
  EXPECT_EQ(player.LockTime(), 2);
  pausing->HideWindow();
  // Hiding twice must release just one lock: from 2 to 1, not to 0.
  pausing->HideWindow();
  EXPECT_EQ(player.LockTime(), 1);
  EXPECT_FALSE(pausing->visible) << "in a level it vanishes at once";
  // Already marked as not visible, the window stays in the module's list until its closing time
  // has passed.
  EXPECT_EQ(Count(ui.VisibleWindows()), 1);
  Pass(0.25f);
  EXPECT_TRUE(ui.VisibleWindows().empty());
  // The count reaches 2 because the hidden window is kept and shown again, not built anew.
  EXPECT_EQ(ui.PopUpWindow<PausingWindow>()->shows, 2);
}

TEST_F(WindowTest, TheQueueShowsOneAfterAnotherAndSkipsAMissingTemplate) {
  Names shown;
  const auto note = [&](WindowBase& window) { shown.push_back(window.name); };
  ui.PushAndPopStackWindow<LowWindow>(note);
  ui.PushAndPopStackWindow<LostWindow>(note);
  ui.PushAndPopStackWindow<StillWindow>(note);
  ui.PushAndPopStackWindow<TwinWindow>(note);
  // Only the head of the queue opens at once; the others wait until it is closed.
  EXPECT_EQ(shown, Names{"LowWindow"});
  ui.HideWindow<LowWindow>();
  EXPECT_TRUE(TakeErrors().ends_with("没有加载到对应的窗口，窗口名字：LostWindow"));
  // Destroying the shown window moves the queue on just as hiding does.
  ui.DestroyWindow<StillWindow>();
  EXPECT_EQ(shown, (Names{"LowWindow", "StillWindow", "TwinWindow"}));
}

TEST_F(WindowTest, APreloadedWindowWakesAtItsFirstShowAndAButtonHasOneAction) {
  ui.PreLoadWindow<LowWindow>();
  const auto window = ui.GetWindow<LowWindow>();
  EXPECT_FALSE(window->isAwake);
  EXPECT_TRUE(ui.PopUpWindow<LowWindow>()->isAwake);

  const Ref<Button> button = window->gameObject->GetInChildren<Button>();
  std::string calls;
  window->AddButtonClickListener(button, [&] { calls += "first"; });
  // The second listener replaces the first on the same button, so one click runs one action.
  window->AddButtonClickListener(button, [&] { calls += "second"; });
  button->onClick.Raise();
  ui.DestroyAllWindow();
  // The test still holds the button after its window is destroyed; raising the click again must
  // run nothing, or calls would read "secondsecond".
  button->onClick.Raise();
  EXPECT_EQ(calls, "second");
}

// A press aimed at what lay there before must not reach a button that has just come into view.
TEST_F(WindowTest, ButtonsTakePressesOnlyAMomentAfterTheirWindowOrTheirOwnScaleShowsThem) {
  const auto window = ui.PopUpWindow<StillWindow>();
  const Ref<Button> button = window->gameObject->GetInChildren<Button>();
  EXPECT_FALSE(button->Settled());
  const auto settlesAfterShowing = [&](const std::function<void()>& show) {
    // Waits until the button is settled first, so that the loss of that state can only come from
    // show().
    Pass(Control::kSettleTime);
    ASSERT_TRUE(button->Settled());
    show();
    EXPECT_FALSE(button->Settled());
  };
  settlesAfterShowing([&] {
    window->HideWindow();
    ui.PopUpWindow<StillWindow>();
  });
  // Here the window stays open and only the button is hidden and shown, which must start the wait
  // anew as well.
  settlesAfterShowing([&] {
    UIAgent::SetVisible(button, false);
    UIAgent::SetVisible(button, true);
  });
  Pass(Control::kSettleTime);
  EXPECT_TRUE(button->Settled());
}

}  // namespace
}  // namespace tupsanor
