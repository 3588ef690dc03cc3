/*
 * Checks which object the pointer finds and which events reach it. Spy behaviours placed in
 * layouts by name write each callback into a string, and a test takes that string to compare the
 * exact sequence. The last two tests leave events aside and ask hit testing and aiming directly.
 */
#include "support/ui_test.h"

namespace tupsanor {
namespace {

class PointerSpy : public Behaviour, public HoverHandler, public PressHandler, public ClickHandler {
 public:
  std::string Take() { return std::exchange(heard, {}); }
  void OnPointerEnter(const PointerEvent&) override { heard += "enter "; }
  void OnPointerExit(const PointerEvent&) override { heard += "exit "; }
  void OnPointerDown(const PointerEvent&) override { heard += "down "; }
  void OnPointerUp(const PointerEvent&) override { heard += "up "; }
  void OnClick(const PointerEvent&) override { heard += "click "; }

  std::string heard;
};
REGISTER_TYPE(PointerSpy, Behaviour);

class DragSpy final : public PointerSpy, public DragHandler {
  void OnBeginDrag(const PointerEvent&) override { heard += "begin "; }
  void OnEndDrag(const PointerEvent&) override { heard += "end "; }
};
// Registered with PointerSpy as its base, so Heard can find a DragSpy through The<PointerSpy> as
// well.
REGISTER_TYPE(DragSpy, PointerSpy);

class PointerTest : public UiTest {
 protected:
  std::string Heard(std::string_view name) { return The<PointerSpy>(name)->Take(); }
  std::string Top() {
    const Ref<Object> hit = Pointer::HitAt(PixelAt({}));
    return hit ? hit->name : "";
  }
};

TEST_F(PointerTest, EventsBubbleToTheFirstHandlerEvenWhilePaused) {
  Time::SetScale(0);
  Show(R"(Outer: {Rect: {size: 200}, Image: {}, PointerSpy: {}, children: {
            Inner: {Rect: {}, PointerSpy: {}, children: {Picture: {Rect: {}, Image: {}}}}}})");
  // Picture handles nothing itself, so the press and click go to Inner, its nearest ancestor that
  // does, and stop there. Hovering is different: Outer is entered too.
  Click("Picture");
  EXPECT_EQ(Heard("Inner"), "enter down up click ");
  EXPECT_EQ(Heard("Outer"), "enter ");
  EXPECT_TRUE(Pointer::OverUi());

  Press({});
  // The release is outside Inner, which reaches 50 from the centre, but inside Outer, which
  // reaches 100. Inner still gets the up for its press, but no click, and Outer was never left.
  Release({80, 0});
  EXPECT_EQ(Heard("Inner"), "down exit up ");
  EXPECT_EQ(Heard("Outer"), "");
  MoveTo({300, 0});
  EXPECT_FALSE(Pointer::OverUi());
}

TEST_F(PointerTest, ADragIsNoClickButATrembleIs) {
  Show(R"(List: {Rect: {}, DragSpy: {}, children: {Item: {Rect: {}, Image: {}, PointerSpy: {}}}})");
  Press({});
  // A travel of 3 units still counts as a click.
  Release({3, 0});
  EXPECT_EQ(Heard("Item"), "enter down up click ");
  Press({});
  // At 30 units the list takes the gesture over: Item gets its up at once and hears nothing more,
  // even though the release comes back to where the press began.
  MoveTo({30, 0});
  EXPECT_EQ(Heard("Item"), "down up ");
  Release({});
  EXPECT_EQ(Heard("Item"), "");
  EXPECT_EQ(Heard("List"), "enter begin end ");
}

TEST_F(PointerTest, ATapClicksAndLeavesNoHoverAndTheTargetMayDie) {
  Show("A: {Rect: {}, Image: {}, PointerSpy: {}}");
  Send(Touch{0, PixelAt({}), Touch::Phase::Began});
  Send(Touch{0, PixelAt({}), Touch::Phase::Ended});
  Frames(2);
  EXPECT_EQ(Heard("A"), "enter down up click exit ");

  Press({1, 1});
  // The pressed object is gone by the time of the release, which has to pass without reaching for
  // it.
  Node("A")->Destroy();
  Release({20, 20});
}

TEST_F(PointerTest, WhatIsOnTopAndInViewTakesThePointer) {
  // Upper comes later and so lies on top, unless something lets the pointer through. Full
  // transparency in the colour still blocks, while a group alpha of 0 does not. In the last case
  // Upper covers x from 30 to 130, and its mask cuts Wide off at the centre.
  const std::pair<std::string, std::string> cases[] = {
      {"Image: {color: '#00000000'}", "Upper"},
      {"Image: {blocks: false}", "Lower"},
      {"Text: {text: 字}", "Lower"},
      {"Image: {}, scale: 0", "Lower"},
      {"Image: {}, CanvasGroup: {alpha: 0}", "Lower"},
      {"Image: {}, CanvasGroup: {blocks: false}", "Lower"},
      {"Image: {}, Canvas: {sortingLayer: Akuma}", "Lower"},
      {"Image: {}, Canvas: {}", "Upper"},
      {"pos: [80, 0], Mask: {}, children: {Wide: {Rect: {size: 400}, Image: {}}}", "Lower"},
  };
  for (const auto& [upper, expected] : cases) {
    Show("Lower: {Rect: {}, Image: {}}, Upper: {Rect: {}, " + upper + "}");
    EXPECT_EQ(Top(), expected) << upper;
    // Removes the boxes so that the next case cannot hit them.
    canvas->Destroy();
  }
}

TEST_F(PointerTest, AimingFindsAFreeSpotOrSaysWhyNot) {
  Show("A: {extends: ui/button}, Cover: {Rect: {size: 60}, Image: {}}");
  const auto obstacle = [this] { return Pointer::AimAt(*Node("A")).obstacle; };
  EXPECT_EQ(obstacle(), "was only just shown");
  Pass(Control::kSettleTime);
  // Cover hides the middle of the button, so the aim has to find a spot beside it that really hits
  // the button.
  EXPECT_EQ(Pointer::HitAt(Pointer::AimAt(*Node("A")).screen.value()), Node("A"));
  The<Rect>("Cover")->FillParent();
  EXPECT_EQ(obstacle(), "is covered by Canvas(Clone)/Cover");
  The<Rect>("A")->SetAnchoredPosition({900, 0});
  EXPECT_EQ(obstacle(), "is off the screen");
  // The button is still off the screen here, but being hidden is the reason given first.
  Node("A")->SetLocalScale(0);
  EXPECT_EQ(obstacle(), "is hidden");
}

}  // namespace
}  // namespace tupsanor
