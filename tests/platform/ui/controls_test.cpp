/*
 * Drives buttons, toggles, sliders, lists, input fields and dropdowns with simulated pointer,
 * wheel, key and text input, and checks what they report. A test builds its controls from a layout
 * with Show, hooks their events with Listen, acts on them and compares the text from Heard. That
 * text gathers events in the order they fire, so one comparison checks names, values, order and
 * count together. Heard also empties it, so a comparison covers just what happened since the last
 * one.
 */
#include "support/ui_test.h"

namespace tupsanor {
namespace {

class ControlsTest : public UiTest {
 protected:
  template <class... Args>
  void Listen(Event<Args...>& event, const std::string& name) {
    // The listener copies name, because the caller's string is often a temporary, but it holds the
    // fixture by pointer and writes into heard_ on each event.
    event.Add(nullptr, std::function<void(Args...)>([this, name](Args... value) {
                // The fold starts from name and appends "=value" for each argument: an event
                // without arguments logs "click ", one that carries true logs "toggle=true ".
                heard_ += (name + ... + ("=" + ShowValue(value))) + " ";
              }));
  }
  std::string Heard() { return std::exchange(heard_, {}); }

 private:
  std::string heard_;
};

TEST_F(ControlsTest, ButtonClicksDoubleClicksAndLongPresses) {
  Show("B: {extends: ui/button, CanvasGroup: {}, Button: {longPressTime: 0.5}}");
  const Ref<Button> button = The<Button>("B");
  Listen(button->onClick, "click");
  Listen(button->onDoubleClick, "double");
  Listen(button->onLongPress, "long");
  int sounds = 0;
  Button::SetClickHook([&](Button&) { return ++sounds; });

  for (int i = 0; i < 3; ++i) Click("B");
  // The double click follows its own second click, and the third click does not pair with the
  // second to make another.
  EXPECT_EQ(Heard(), "click click double click ");
  Press({});
  // The hold lasts three times longPressTime, yet it reports once, and the release after it is no
  // click.
  Pass(1.5f);
  Release({});
  EXPECT_EQ(Heard(), "long ");

  The<CanvasGroup>("B")->interactable = false;
  Click("B");
  EXPECT_EQ(Heard(), "");
  // The hook ran for the three real clicks alone, not for the long press or for the click on the
  // disabled group.
  EXPECT_EQ(sounds, 3);
}

// Clicks aimed at what lay below a panel must not choose for the player, even in a paused fight.
TEST_F(ControlsTest, ControlsTakeNoPressFromBeforeTheyShowedNorInTheirFirstMoments) {
  Show(R"(P: {Rect: {size: 400}, CanvasGroup: {}, children: {
            B: {extends: ui/button, Rect: {pos: [0, 60]}}, T: {extends: ui/toggle, Rect: {pos: [0, -60]}}}})");
  // With game time stopped, the waits below still count, so a control must settle by real time.
  Time::SetScale(0);
  Listen(The<Button>("B")->onClick, "click");
  Listen(The<Toggle>("T")->onChange, "toggle");
  const auto tap = [this](std::string_view name, float after) {
    Pass(after);
    Press(PlaceOf(name));
    Release(PlaceOf(name));
  };
  const struct {
    const char* by;
    std::function<void(bool)> show;
  } ways[] = {{"activation", [this](bool show) { Node("P")->SetActive(show); }},
              {"alpha", [this](bool show) { The<CanvasGroup>("P")->SetAlpha(show ? 1 : 0); }}};
  for (const auto& way : ways) {
    SCOPED_TRACE(way.by);
    way.show(false);
    // The press lands while the panel is hidden. The release half a second later is on a visible
    // button, but a click needs the press there too.
    Press(PlaceOf("B"));
    way.show(true);
    Pass(0.5f);
    Release(PlaceOf("B"));
    EXPECT_EQ(Heard(), "");

    way.show(false);
    Frames();
    way.show(true);
    EXPECT_TRUE(Pointer::AimAt(*Node("B")).settling);
    tap("B", 0);     // pressed 2 frames after showing
    tap("T", 0);     // 6
    tap("B", 0.1f);  // 16
    EXPECT_EQ(Heard(), "");
    tap("B", 0.1f);  // 28
    tap("T", 0);
    EXPECT_EQ(Heard(), "click toggle=true ");
    EXPECT_FALSE(Pointer::AimAt(*Node("B")).settling);
    // Puts the toggle back so that the second way reports toggle=true again. The next call
    // discards the event this causes.
    The<Toggle>("T")->SetOn(false);
    Heard();
  }
}

TEST_F(ControlsTest, ClearingListenersKeepsTheLayoutsBindings) {
  // The layout itself binds the click to S.SetValue(0.5). Clear drops the listeners added in code,
  // so the click is not heard but still moves the slider.
  Show("B: {extends: ui/button, Button: {onClick: [S, SetValue, 0.5]}}, S: {Slider: {}}");
  Listen(The<Button>("B")->onClick, "click");
  The<Button>("B")->onClick.Clear();
  Click("B");
  EXPECT_EQ(Heard(), "");
  EXPECT_EQ(The<Slider>("S")->Value(), 0.5f);
}

TEST_F(ControlsTest, GroupReportsOffBeforeOn) {
  Show(R"(G: {Rect: {size: 300}, RowLayout: {}, ToggleGroup: {}, children: {
            A: {extends: ui/choice, Toggle: {on: true}}, B: {extends: ui/choice}}})");
  Listen(The<Toggle>("A")->onChange, "A");
  Listen(The<Toggle>("B")->onChange, "B");
  // A is already on and the group allows no empty choice, so neither the click nor SetOn changes
  // anything, and nothing is reported.
  Click("A");
  The<Toggle>("A")->SetOn(true);
  EXPECT_EQ(Heard(), "");
  Click("B");
  EXPECT_EQ(Heard(), "A=false B=true ");
  EXPECT_FALSE(Node("A")->Child("Mark")->Active());
  // Once an empty choice is allowed, clicking the chosen toggle turns it off and leaves the group
  // with no current one.
  The<ToggleGroup>("G")->allowNone = true;
  Click("B");
  EXPECT_EQ(Heard(), "B=false ");
  EXPECT_FALSE(The<ToggleGroup>("G")->Current());
}

TEST_F(ControlsTest, SliderReportsRealChangesOnly) {
  Show("S: {extends: ui/slider, Slider: {min: 1, max: 5, whole: true}}");
  const Ref<Slider> slider = The<Slider>("S");
  Listen(slider->onChange, "s");
  // 1.2 rounds to 1, the value the slider already has, so no event comes. The press in the middle
  // then gives 3, the release past the right end 5, a maximum of 2 pulls the value down to 2, and
  // a maximum below the minimum leaves it at 1.
  slider->SetValue(1.2f);
  Press({});
  Release({300, 90});
  slider->SetMax(2);
  slider->SetMax(0);
  EXPECT_EQ(Heard(), "s=3 s=5 s=2 s=1 ");
}

TEST_F(ControlsTest, ListScrollsByWheelDragAndBarWithinItsLimits) {
  Show("L: {extends: ui/scroll}");
  EXPECT_FALSE(Node("Bar")->Active());
  for (int i = 0; i < 30; ++i) {
    const auto entry =
        Instantiate<Button>(LoadResource<Template>("ui/entry"), {Node("Content"), {}});
    Listen(entry->onClick, "click");
  }
  const auto scrolled = [this] { return The<Rect>("Content")->AnchoredPosition().y; };
  MoveTo({});
  // The list is already at its top, so scrolling up moves nothing. One notch down moves it 40.
  Send(WheelEvent{5});
  EXPECT_EQ(scrolled(), 0);
  Send(WheelEvent{-1});
  EXPECT_EQ(scrolled(), 40);

  // Dragging 50 upwards takes the list from 40 to 90. The press starts on an entry, which must not
  // hear a click, and the wait after the release shows that the list does not coast on.
  Press({});
  MoveTo({0, 50});
  Pass(0.5f);
  Release({0, 50});
  Pass(0.5f);
  EXPECT_NEAR(scrolled(), 90, 0.01);
  EXPECT_EQ(Heard(), "");

  // The thumb is dragged far below its track, and progress still stops at 1.
  Press(PlaceOf("Thumb"));
  Release({0, -200});
  EXPECT_NEAR(The<ScrollView>("L")->Progress().y, 1, 1e-4);
  // With the content gone there is nothing to scroll, so the offset must fall back to 0 instead of
  // keeping its old value.
  Node("Content")->DestroyChildren();
  Frames();
  EXPECT_NEAR(scrolled(), 0, 0.01);
}

TEST_F(ControlsTest, FieldEditsByCharacters) {
  Show("F: {extends: ui/input, InputField: {limit: 5}}");
  const Ref<InputField> field = The<InputField>("F");
  Click("F");
  // Text still being composed is displayed but is not yet part of the field's text.
  Send(TextEvent{"lv", true});
  EXPECT_EQ(field->GetText(), "");
  EXPECT_EQ(field->display->GetText(), "lv");
  Send(TextEvent{"旅行者"});
  // The caret steps back over the last character, so Backspace removes the middle one, whole,
  // although it takes three bytes in UTF-8.
  Strike(Key::Left);
  Strike(Key::Backspace);
  EXPECT_EQ(field->GetText(), "旅者");

  // The line break and the invalid bytes are dropped. Two characters are already there and the
  // limit is five, so a, 人 and b go in at the caret and cdef is cut off.
  SetClipboardText("a\n\xff\xfe人bcdef");
  Strike(Key::V, Key::Control);
  EXPECT_EQ(field->GetText(), "旅a人b者");
  // The caret stands after the pasted b, so the selection back to the start takes in everything
  // but the last character.
  Strike(Key::Home, Key::Shift);
  Strike(Key::X, Key::Control);
  EXPECT_EQ(field->GetText(), "者");
  EXPECT_EQ(ClipboardText(), "旅a人b");

  Send(TextEvent{"风"});
  // Dragging across the field selects both characters, and the typed x replaces them.
  Press({-89, 0});
  Release({80, 0});
  Send(TextEvent{"x"});
  EXPECT_EQ(field->GetText(), "x");
}

TEST_F(ControlsTest, EditEndsOnceAndBeforeTheClickThatTookTheFocus) {
  Show("F: {extends: ui/input}, B: {extends: ui/button, Rect: {pos: [0, 80]}}");
  Listen(The<InputField>("F")->onEndEdit, "end");
  Listen(The<Button>("B")->onClick, "click");
  Click("F");
  Send(TextEvent{"a"});
  Click("B");
  EXPECT_EQ(Heard(), "end=a click ");
  EXPECT_FALSE(Input::TypingBox());

  Click("F");
  // The first edit ends by Enter and the second by hiding the field. The later click elsewhere
  // must not end either of them again.
  Strike(Key::Enter);
  Click("F");
  Node("F")->SetActive(false);
  Click("B");
  EXPECT_TRUE(Heard().starts_with("end=a end=a click "));
}

TEST_F(ControlsTest, DropdownOpensOnScreenPicksAndCloses) {
  // The dropdown sits at the bottom edge, so its list has to open where Item2 can still be
  // clicked.
  Show(R"(D: {extends: ui/dropdown, Rect: {anchor: bottom}, Dropdown: {options: [一, 二, 三]}},
          B: {extends: ui/button})");
  const Ref<Dropdown> dropdown = The<Dropdown>("D");
  Listen(dropdown->onChange, "d");
  Listen(The<Button>("B")->onClick, "click");
  Click("D");
  // Items count from 0, so Item2 is the third option and the event carries 2.
  Click("Item2");
  EXPECT_EQ(dropdown->caption->GetText(), "三");
  Click("D");
  // A click outside an open list just closes it; the button underneath hears nothing.
  Click("B");
  EXPECT_FALSE(dropdown->IsOpen());
  EXPECT_EQ(Heard(), "d=2 ");
}

}  // namespace
}  // namespace tupsanor
