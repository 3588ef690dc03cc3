/*
 * Checks three widgets in small scenes: a camera that adapts to the screen's shape, a text box
 * that grows with its lines, and a dropdown whose chosen option can be renamed.
 */
#include "platform/system/screen.h"
#include "services/widgets/adaptive_camera.h"
#include "services/widgets/editable_dropdown.h"
#include "support/ui_test.h"

namespace tupsanor {
namespace {

using WidgetsTest = UiTest;

TEST_F(WidgetsTest, AdaptiveCameraFitsEachShape) {
  // At 4:3 the half height 20/3 shows a half width of 80/9, the same as 5 at 16:9. On the square
  // screen a width of 20 needs a half height of 10.
  const struct {
    const char* fields;
    Vec2 screen;
    float size;
    bool usesMinimum;
  } cases[] = {
      {"", {1280, 720}, 5, false},
      {"", {1024, 768}, 20.f / 3, false},
      {"", {2400, 1080}, 5.5f, false},
      {"minOrthographicSize: 4", {2400, 1080}, 4.5f, false},
      {"allowHorizontalCropWhenMinHeight: true", {2400, 1080}, 4.5f, true},
      {"minVisibleWidth: 20", {1000, 1000}, 10, true},
  };
  for (const auto& [fields, screen, size, usesMinimum] : cases) {
    const auto camera = Spawn(fmt::format("C: {{Camera: {{}}, AdaptiveCamera: {{{}}}}}", fields));
    Frames();
    // Resized after a first frame, so the widget has to follow a change and not just its starting
    // size.
    Screen::SetSize(screen);
    Frames();
    const Ref<AdaptiveCamera> adaptive = camera->Get<AdaptiveCamera>();
    EXPECT_NEAR(adaptive->GetVisibleWorldRect().max.y, size, 1e-4) << fields << screen.x;
    EXPECT_EQ(adaptive->isUsingMinSize, usesMinimum) << fields << screen.x;
  }
}

TEST_F(WidgetsTest, AutoResizeTextFollowsItsLines) {
  Show("T: {Rect: {size: 44}, Text: {size: 20, wrap: true}, AutoResizeText: {fitText: .}}");
  The<Text>("T")->SetText("一二三四五");
  Frames();
  // Two characters of size 20 fit into the width of 44, so five take three lines of 25 each.
  EXPECT_EQ(The<Rect>("T")->Size(), Vec2(44, 75));
  Show("T: {AutoResizeText: {}}");
  EXPECT_TRUE(Contains(TakeErrors(), "not assigned"));
}

TEST_F(WidgetsTest, EditableDropdownRenamesTheChosenOption) {
  Show("D: {extends: ui/dropdown, Dropdown: {options: [一, 二]}, EditableDropdown: {}}");
  const Ref<Dropdown> dropdown = The<Dropdown>("D");
  // Raised before any option is being edited, so "stray" must not rename anything.
  The<EditableDropdown>("D")->editField->onEndEdit.Raise("stray");
  Click("D");
  Click("Item1");
  // Choosing an option opens the edit field, and the dropdown stays disabled until Enter ends the
  // edit.
  EXPECT_FALSE(dropdown->Enabled());
  Send(TextEvent{"新"});
  Strike(Key::Enter);
  EXPECT_EQ(dropdown->Options(), (Names{"一", "新"}));
  EXPECT_EQ(dropdown->caption->GetText(), "新");
  EXPECT_TRUE(dropdown->Enabled());
  EXPECT_FALSE(Node("EditInputField")->Active());
}

}  // namespace
}  // namespace tupsanor
