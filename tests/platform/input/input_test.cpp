/*
 * Posts raw input events and checks, frame by frame, what the polled state shows. Events queue up
 * until a frame takes them, and a press and its release in one batch are spread over successive
 * frames, so each test posts first, then steps and reads.
 */
#include "platform/input/input.h"

#include "support/engine_test.h"

namespace tupsanor {
namespace {

using InputTest = EngineTest;

void Post(std::initializer_list<InputEvent> events) {
  for (const InputEvent& event : events) Input::Post(event);
}

TEST_F(InputTest, AClickWithinOneFrameIsAPressWhereItHappenedAndThenARelease) {
  Spawn("camera: {pos: [2, 0], Camera: {}}");
  Post({MoveEvent{{640, 720}}, ButtonEvent{MouseButton::Left, true},
        ButtonEvent{MouseButton::Left, false}, MoveEvent{{5, 5}}});
  Frames();
  EXPECT_TRUE(Input::Pressed(MouseButton::Left) && Input::AnyPressed());
  EXPECT_NEAR(Distance(Input::MouseWorldPosition(), {2, 5.4f}), 0, 1e-5);
  Frames();
  EXPECT_TRUE(Input::Released(MouseButton::Left) && !Input::AnyPressed());
  // The release frame keeps the place of the click; the move to (5, 5) waits one frame more.
  EXPECT_EQ(Input::MousePosition(), Vec2(640, 720));
  Frames();
  EXPECT_FALSE(Input::Released(MouseButton::Left));
  EXPECT_EQ(Input::MousePosition(), Vec2(5, 5));
}

TEST_F(InputTest, ARepeatingKeyEditsButIsPressedOnceAndADraftKeepsItsKeys) {
  Post({KeyEvent{Key::Shift, true}, KeyEvent{Key::Left, true}});
  Frames();
  // A second Left without a release is a repeat. Backspace falls in the open draft "guan" and
  // makes no keystroke, which leaves two, and the stray byte 0xff becomes U+FFFD.
  Post({KeyEvent{Key::Left, true}, TextEvent{"guan", true}, KeyEvent{Key::Backspace, true},
        TextEvent{"关\xff"}});
  Frames();
  EXPECT_TRUE(Input::Held(Key::Left) && !Input::Pressed(Key::Left));
  ASSERT_EQ(Input::Keystrokes().size(), 2u);
  EXPECT_TRUE(Input::Keystrokes()[0].key == Key::Left && Input::Keystrokes()[0].shift);
  EXPECT_EQ(Input::Keystrokes()[1].text, "关�");
  EXPECT_EQ(Input::Composition(), "");
}

TEST_F(InputTest, OnlyTheFirstFingerIsTheMouse) {
  using enum Touch::Phase;
  Post({Touch{7, {10, 10}, Began}, Touch{8, {90, 90}, Began}, Touch{7, {12, 10}, Ended}});
  Frames();
  EXPECT_TRUE(Input::Pressed(MouseButton::Left));
  EXPECT_EQ(Input::MousePosition(), Vec2(10, 10));
  Frames();
  EXPECT_TRUE(Input::Released(MouseButton::Left));
  ASSERT_EQ(Input::Touches().size(), 2u);
  EXPECT_EQ(Input::Touches()[1].phase, Stationary);
  // Finger 7 has ended, but the mouse stays where it was left, at (12, 10).
  Post({Touch{8, {50, 50}, Moved}});
  Frames();
  EXPECT_EQ(Input::Touches().size(), 1u);
  EXPECT_EQ(Input::MousePosition(), Vec2(12, 10));
}

}  // namespace
}  // namespace tupsanor
