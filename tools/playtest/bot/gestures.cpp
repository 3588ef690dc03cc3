/*
 * Turns the bot's intentions into pointer and key events, mostly through the helpers of hands.h.
 * TryClick looks once and gives up at once if there is nothing to hit; Click keeps looking, and
 * waits, scrolls or moves the pointer until the target holds still under it. The game runs on
 * while events are sent, so a position read before a gesture may be stale after it.
 */
#include "playtest/bot/gestures.h"

#include "platform/render/camera.h"
#include "platform/ui/ui.h"
#include "playtest/hands.h"
#include "playtest/playthrough.h"
#include "playtest/probe.h"
#include "playtest/script.h"

namespace tupsanor::bot {
namespace {

constexpr int kMostTries = 120;

// Drags the list or map that holds the node, to bring that nearer to the middle.
void ScrollToward(Playthrough& play, const Object& node) {
  const Ref<ScrollView> list = node.GetInParents<ScrollView>();
  if (!list) return play.Frames(2);
  const View view = View::Current();
  const Bounds box = Rect::Of(*list->object())->WorldBox();
  const Vec2 way = box.Centre() - node.Position(), most = box.Size() * 0.3f;
  // At most 30% of the box on each axis, so a drag that starts in the middle also ends inside the
  // box. In a list 400 high, a node 300 away comes 120 nearer, and Click's next round does the
  // rest.
  const Vec2 step{std::clamp(way.x, -most.x, most.x), std::clamp(way.y, -most.y, most.y)};
  if (step.Length() < 0.5f) return play.Frames(2);
  DragBetween(play, view.WorldToScreen(box.Centre()), view.WorldToScreen(box.Centre() + step));
  play.Frames(30);
}

}  // namespace

void Tap(Playthrough& play, Key key) {
  for (const bool down : {true, false}) {
    Input::Post(KeyEvent{key, down});
    play.Frames();
  }
}

void ClickWorld(Playthrough& play, Vec2 point) {
  ClickAt(play, View::Current().WorldToScreen(point));
}

void RightClick(Playthrough& play) { ClickAt(play, Input::MousePosition(), MouseButton::Right); }

bool TryClick(Playthrough& play, Ref<Object> node) {
  const std::optional<Vec2> pixel = node ? Pointer::AimAt(*node).screen : std::nullopt;
  if (pixel) ClickAt(play, *pixel);
  return pixel.has_value();
}

bool TryClick(Playthrough& play, const std::string& target) {
  const std::optional<Vec2> pixel = AimAtAny(target).screen;
  if (pixel) ClickAt(play, *pixel);
  return pixel.has_value();
}

void Click(Playthrough& play, Ref<Object> node) {
  Pointer::Aim aim;
  for (int tries = 0; tries < kMostTries; ++tries) {
    aim = Pointer::AimAt(*node);
    if (aim.settling) {
      play.Frames(2);
    } else if (!aim.screen) {
      ScrollToward(play, *node);
    } else if (Distance(Input::MousePosition(), *aim.screen) < 1) {
      // Reached only when the pointer already stood within a pixel of this fresh aim, so a click
      // usually takes two rounds: one to move there, one to confirm.
      return ClickAt(play, *aim.screen);
    } else {
      MovePointer(play, *aim.screen);
    }
  }
  throw Failure(fmt::format("'{}' {}", node->name, aim.screen ? "keeps moving" : aim.obstacle));
}

void Click(Playthrough& play, const std::string& target) { Click(play, FindTarget(target)); }

}  // namespace tupsanor::bot
