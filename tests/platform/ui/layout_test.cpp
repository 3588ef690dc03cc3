/*
 * Checks where boxes land on a canvas 800 by 450 units with its origin in the middle, and when
 * layout work is done. Tests build a tree from a layout, change it and read it back, often without
 * running a frame, so reading a box must itself bring stale layout up to date. Expected numbers
 * follow from the canvas edges at 400 and 225 units from the centre.
 */
#include "platform/system/screen.h"
#include "support/ui_test.h"

namespace tupsanor {
namespace {

class UiLayoutTest : public UiTest {
 protected:
  // Left, bottom, right and top on the canvas, to the nearest unit.
  std::array<int, 4> Edges(std::string_view name) const {
    // Going from world space back to the canvas keeps the numbers free of camera position and
    // zoom.
    const Bounds world = The<Rect>(name)->WorldBox();
    const Vec2 min = canvas->Get<Rect>()->ToLocal(world.min);
    const Vec2 max = canvas->Get<Rect>()->ToLocal(world.max);
    return {RoundToInt(min.x), RoundToInt(min.y), RoundToInt(max.x), RoundToInt(max.y)};
  }
};
using E4 = std::array<int, 4>;

TEST_F(UiLayoutTest, AnchorsPlaceTheBox) {
  // The second box hangs from the corner (-400, 225): its left is -400 + 10 and its top 225 - 10.
  // In the last, the anchor is at x = -400 + 0.25 * 800 = -200 on the top edge, and the pivot puts
  // the box's lower right corner there, so it stands above the canvas.
  const std::pair<std::string, E4> cases[] = {
      {"{size: [100, 40]}", {-50, -20, 50, 20}},
      {"{anchor: top-left, pos: [10, -10], size: [120, 40]}", {-390, 175, -270, 215}},
      {"{anchor: fill, margin: 8}", {-392, -217, 392, 217}},
      {"{anchor: fill-bottom, margin: [10, 0, 30, 0], size: 50}", {-390, -225, 370, -175}},
      {"{anchor: [0.25, 1], pivot: [1, 0], size: 20}", {-220, 225, -200, 245}},
  };
  for (const auto& [rect, edges] : cases) {
    Show("A: {Rect: " + rect + "}");
    EXPECT_EQ(Edges("A"), edges) << rect;
  }
  // A misspelt anchor must stop the load, not fall back to some default place.
  EXPECT_THROW(Show("A: {Rect: {anchor: topleft}}"), ContentError);
}

TEST_F(UiLayoutTest, CanvasFollowsCameraAndScreenAtOnce) {
  // Half the view is 4.5 high and, at 16:9, 8 wide, so the top right corner of a camera at x = 3
  // is (11, 4.5).
  const Ref<Object> camera = Spawn("Camera: {Camera: {orthographicSize: 4.5}}");
  Show("A: {Rect: {anchor: top-right, size: 10}, children: {Unit: {}}}");
  EXPECT_EQ(canvas->Get<Canvas>()->Size(), Vec2(800, 450));

  camera->SetPosition({3, 0});
  EXPECT_NEAR(Distance(Node("A")->Position(), {11, 4.5f}), 0, 1e-4);
  Screen::SetSize({1024, 768});
  // At 4:3 the canvas stays 800 wide and becomes 600 high, so its top edge moves to 300.
  EXPECT_EQ(Edges("A"), (E4{390, 290, 400, 300}));
  camera->SetPosition({0, 0});
  Frames();
  // Unit has no Rect of its own and must still be carried along. Half the view is now 4.5 * 4 / 3
  // = 6 wide.
  EXPECT_NEAR(Distance(Node("Unit")->Position(), {6, 4.5f}), 0, 1e-4);
}

TEST_F(UiLayoutTest, PositionsAndAnchoredPositionsAgreeEvenBeforeWaking) {
  Show("A: {active: false, Rect: {anchor: top}}, B: {Rect: {anchor: left, size: 40}}");
  // The place is set while A is inactive and must hold once it wakes. Its anchor is at (0, 225),
  // so a local y of 100 reads back as 100 - 225 = -125.
  Node("A")->SetLocalPosition({5, 100});
  Node("A")->SetActive(true);
  EXPECT_EQ(The<Rect>("A")->AnchoredPosition(), Vec2(5, -125));

  const E4 before = Edges("A");
  Node("A")->SetParent(Node("B"));
  EXPECT_EQ(Edges("A"), before);
  // B spans -400 to -360, so its middle is -380, and A, 100 wide, reaches from -430 to -330.
  The<Rect>("A")->CentreInParent();
  EXPECT_EQ(Edges("A"), (E4{-430, -50, -330, 50}));

  const Ref<Object> copy = Instantiate(*Node("A"), {.parent = canvas, .position = Vec2{1, 2}});
  EXPECT_NEAR(Distance(copy->Position(), {1, 2}), 0, 1e-4);
}

TEST_F(UiLayoutTest, RowFollowsItsChildrenWithoutAFrame) {
  Show(R"(Row: {Rect: {size: [200, 40]}, RowLayout: {spacing: 10, padding: 5, align: left},
                children: {A: {Rect: {size: 20}}, B: {Rect: {size: 10, grow: 1}},
                           C: {Rect: {size: 30}}, Free: {Rect: {size: 2, free: true}}}})");
  // The row spans -100 to 100. After padding, A takes -95 to -75 and C 65 to 95; less a gap of 10
  // on each side, B grows to fill -65 to 55. Free takes no part and stays in the middle.
  EXPECT_EQ(Edges("B"), (E4{-65, -5, 55, 5}));
  EXPECT_EQ(Edges("Free"), (E4{-1, -1, 1, 1}));
  // Scaled to nothing, A still keeps its slot; made inactive, it gives the slot up and B starts at
  // the padding.
  Node("A")->SetLocalScale(0);
  EXPECT_EQ(Edges("B")[0], -65);
  Node("A")->SetActive(false);
  EXPECT_EQ(Edges("B")[0], -95);
  Node("C")->SetSiblingIndex(0);
  EXPECT_EQ(Edges("B")[0], -55);
  Node("C")->Destroy();
  EXPECT_EQ(Edges("B"), (E4{-95, -5, 95, 5}));
}

TEST_F(UiLayoutTest, NestedFitsGrowWithTextAndCells) {
  Show(R"(Column: {Rect: {anchor: top, size: 104, fit: height}, ColumnLayout: {stretch: true},
                   children: {Words: {Rect: {fit: height}, Text: {size: 20, wrap: true, text: 一二}},
                              Grid: {Rect: {fit: height}, GridLayout: {cell: 50, spacing: 4},
                                     children: {A: {Rect: {}}, B: {Rect: {}}}}}})");
  // One line of text is 25 high, and two cells with their gap, 50 + 4 + 50, just fit the width of
  // 104 in one row.
  EXPECT_EQ(The<Rect>("Column")->Height(), 25 + 50);
  The<Text>("Words")->SetText("一二三四五六");
  Instantiate(*Node("A"), {.parent = Node("Grid")});
  // Six characters of 20 need 120, so the text wraps into two lines, and the third cell starts a
  // second row: 50 + 4 + 50 high. Both changes must reach the outer column through two levels of
  // fitting.
  EXPECT_EQ(The<Rect>("Column")->Height(), 50 + 104);
  EXPECT_EQ(Edges("A(Clone)"), (E4{-52, 71, -2, 121}));
}

TEST_F(UiLayoutTest, MovingFillingAndCountingCostNoLayout) {
  const Ref<Object> camera = Spawn("Camera: {Camera: {}}");
  Show(
      "Bar: {extends: ui/bar, children: {Number: {extends: ui/text}}}, List: {extends: ui/scroll}");
  const auto readAll = [this] {
    for (const Ref<Rect>& rect : canvas->GetAllInChildren<Rect>(true)) rect->WorldBox();
  };
  // Settles every box first, so that the count below covers only the work caused by the loop.
  readAll();
  const std::int64_t before = Rect::LayoutCount();
  for (int i = 0; i < 5; ++i) {
    camera->Move({1, 0});
    Node("Bar")->SetPosition(Vec2(i, 1));
    The<Image>("Fill")->SetFill(0.1f * static_cast<float>(i));
    The<Text>("Number")->SetText(i);
    Frames();
    readAll();
  }
  EXPECT_EQ(Rect::LayoutCount(), before);
  // Number was moved only through its parent, so this shows that skipping layout did not leave it
  // behind.
  EXPECT_NEAR(Node("Number")->Position().x, 4, 1e-4);
}

TEST_F(UiLayoutTest, TextShrinksToFitAndValuesReadBack) {
  Show("T: {Rect: {size: [50, 20]}, Text: {size: 14, shrinkTo: 9}, Image: {}, CanvasGroup: {}}");
  const Ref<Text> text = The<Text>("T");
  // The tag takes no width. Five characters fit the width of 50 when shrunk to 10, but six need 54
  // even at the smallest size of 9.
  text->SetText("<color=red>一二三四五");
  EXPECT_FALSE(text->Overflows());
  text->SetText("一二三四五六");
  EXPECT_TRUE(text->Overflows());
  text->SetText(0.1f);
  EXPECT_EQ(text->GetText(), "0.1");

  // Values are held to 0 to 1 and NaN becomes 0. Two thirds must read back exactly, so it may not
  // pass through a coarser form.
  for (const auto& [given, kept] : {std::pair{2.f / 3, 2.f / 3}, {-1, 0}, {7, 1}, {NAN, 0}}) {
    The<Image>("T")->SetFill(given);
    The<CanvasGroup>("T")->SetAlpha(given);
    EXPECT_EQ(The<Image>("T")->Fill(), kept);
    EXPECT_EQ(The<CanvasGroup>("T")->Alpha(), kept);
  }
}

}  // namespace
}  // namespace tupsanor
