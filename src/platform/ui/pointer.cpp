/*
 * Turns the pointer's state in each frame into hover, press, drag, click and wheel events for the
 * handlers on UI objects. Dispatch finds the topmost object once, then handles hover, press, drag
 * and release in that order, while `state` carries the hovered chain and the open press between
 * frames. AimAt goes the other way, from a node to a pixel where a press would land on it.
 */
#include "platform/ui/pointer.h"

#include "platform/input/input.h"
#include "platform/ui/canvas.h"
#include "platform/ui/control.h"
#include "platform/ui/input_field.h"

namespace tupsanor {
namespace {

constexpr float kDragThreshold = 7;  // canvas units

// Each kind bubbles on its own, so a press on a button inside a scrolling list can have the button
// as pressed and clicked but the list as dragged.
struct Press {
  Vec2 screen;
  Ref<Object> pressed, clicked, dragged;  // the objects that handle each
  bool dragging = false;
};

struct State {
  std::vector<Ref<Object>> hovered;  // innermost first
  std::optional<Press> press;
  Vec2 lastScreen;
  bool lifted = false;  // the finger has left the screen, so nothing is pointed at
} state;

template <class Handler>
Handler* LiveHandlerOn(const Object& object) {
  for (const auto& behaviour : object.Behaviours()) {
    auto* handler = dynamic_cast<Handler*>(behaviour.get());
    if (handler && behaviour->Live()) return handler;
  }
  return nullptr;
}

template <class Handler>
Object* Bubble(const Object* from) {
  while (from && !LiveHandlerOn<Handler>(*from)) from = from->RawParent();
  return const_cast<Object*>(from);
}

// An exit or an up also reaches what was hidden meanwhile, which may have a look to undo.
enum class Reach { Live, HiddenToo };

template <class Handler>
void Send(Ref<Object> target, void (Handler::*method)(const PointerEvent&),
          const PointerEvent& event, Reach reach = Reach::Live) {
  // The target and the count are tested anew each round, since a handler may destroy the object or
  // change its behaviours.
  for (std::size_t i = 0; target && i < target->Behaviours().size(); ++i) {
    Behaviour* behaviour = target->Behaviours()[i].get();
    auto* handler = dynamic_cast<Handler*>(behaviour);
    if (!handler || !(reach == Reach::Live ? behaviour->Live() : behaviour->Enabled())) continue;
    Guarded(behaviour, "a pointer event", [&] { (handler->*method)(event); });
  }
}

bool Within(const Object* node, const Object* ancestor) {
  while (node && node != ancestor) node = node->RawParent();
  return node != nullptr;
}

void Hover(Object* hit, const PointerEvent& event) {
  std::vector<Ref<Object>> now;
  // The whole chain up to the root counts as hovered, so moving between two children of a panel
  // leaves one and enters the other, but not the panel.
  for (Object* at = hit; at; at = at->RawParent()) now.emplace_back(at);
  const std::vector<Ref<Object>> before = std::exchange(state.hovered, now);
  for (const Ref<Object>& object : before) {
    if (!Contains(now, object)) Send(object, &HoverHandler::OnPointerExit, event, Reach::HiddenToo);
  }
  for (const Ref<Object>& object : now) {
    if (!Contains(before, object)) Send(object, &HoverHandler::OnPointerEnter, event);
  }
}

void BeginPress(Ref<Object> hit, const PointerEvent& event) {
  if (Ref<InputField> field = InputField::Focused(); field && !Within(hit, field->object())) {
    field->Blur();
  }
  state.press = Press{event.screen, Bubble<PressHandler>(hit), Bubble<ClickHandler>(hit),
                      Bubble<DragHandler>(hit)};
  Send(state.press->pressed, &PressHandler::OnPointerDown, event);
}

void Drag(Press& press, const PointerEvent& event, float pixelsPerCanvasUnit) {
  const DragHandler* handler = press.dragged ? LiveHandlerOn<DragHandler>(*press.dragged) : nullptr;
  if (!handler) return;
  if (!press.dragging) {
    // The threshold is scaled to pixels: at 2 pixels per canvas unit, a drag begins beyond 14.
    // With 0, any move will do.
    const float threshold = handler->DragsAtOnce() ? 0 : kDragThreshold * pixelsPerCanvasUnit;
    if (Distance(press.screen, event.screen) <= threshold) return;
    press.dragging = true;
    if (press.pressed != press.dragged) {
      // Emptied as it is sent, so the release does not bring a second up.
      Send(std::exchange(press.pressed, nullptr), &PressHandler::OnPointerUp, event);
    }
    Send(press.dragged, &DragHandler::OnBeginDrag, event);
  }
  Send(press.dragged, &DragHandler::OnDrag, event);
}

void EndPress(Ref<Object> hit, const PointerEvent& event) {
  // Taken out of the state first, so that handlers find no press open.
  const Press press = *std::exchange(state.press, std::nullopt);
  Send(press.pressed, &PressHandler::OnPointerUp, event, Reach::HiddenToo);
  // A drag rules out a click. Otherwise the release must bubble to the same handler as the press,
  // so going from a button's label to its icon still clicks.
  if (press.dragging) {
    Send(press.dragged, &DragHandler::OnEndDrag, event);
  } else if (press.clicked.get() == Bubble<ClickHandler>(hit)) {
    Send(press.clicked, &ClickHandler::OnClick, event);
  }
}

// Points all over the boxes on and below the node, each box's middle first.
void CollectSamples(const Object& node, std::vector<Vec2>& points) {
  constexpr float kFractions[] = {0.5f, 0.3f, 0.7f, 0.1f, 0.9f};
  if (const Rect* rect = Rect::Of(node)) {
    const Bounds box = rect->Box();
    for (const float y : kFractions) {
      for (const float x : kFractions) {
        points.push_back(node.Transform().Point(box.min + box.Size() * Vec2{x, y}));
      }
    }
  }
  for (const Ref<Object>& child : node.Children()) {
    if (child->ActiveSelf()) CollectSamples(*child, points);
  }
}

// Whether a press that begins there now would count.
bool Settled(const Object* hit) {
  for (; hit; hit = hit->RawParent()) {
    if (const Control* control = LiveHandlerOn<Control>(*hit)) return control->Settled();
  }
  return true;
}

bool Hidden(const Object& node) {
  const Vec2 scale = node.WorldScale();
  return !node.Active() || scale.x == 0 || scale.y == 0 || CanvasGroup::EffectOn(&node).alpha <= 0;
}

}  // namespace

bool Pointer::OverUi() { return !state.lifted && HitAt(Input::MousePosition()); }

Ref<Object> Pointer::HitAt(Vec2 screen) {
  return Canvas::TopHitAt(View::Current().ScreenToWorld(screen));
}

Pointer::Aim Pointer::AimAt(const Object& target) {
  if (Hidden(target)) return {.obstacle = "is hidden"};
  std::vector<Vec2> points;
  CollectSamples(target, points);
  if (points.empty()) return {.obstacle = "is no part of the UI"};
  const View view = View::Current();
  std::erase_if(points, [&](Vec2 point) { return !view.Visible().Contains(point); });
  if (points.empty()) return {.obstacle = "is off the screen"};

  // A point that clicks the target itself is better than one on a button inside it.
  const Object* handler = Bubble<ClickHandler>(&target);
  std::optional<Vec2> inside;
  bool settling = false;
  // The first point that clicks the target's own handler wins. One on a button inside is kept as
  // second best, and one on a control that has not settled is only noted for the message.
  for (const Vec2 point : points) {
    const Object* hit = Canvas::TopHitAt(point);
    if (!Within(hit, &target)) continue;
    if (!Settled(hit)) {
      settling = true;
    } else if (Bubble<ClickHandler>(hit) == handler) {
      return {.screen = view.WorldToScreen(point)};
    } else if (!inside) {
      inside = view.WorldToScreen(point);
    }
  }
  if (inside) return {.screen = inside};
  if (settling) return {.obstacle = "was only just shown", .settling = true};
  const Object* cover = Canvas::TopHitAt(points[0]);
  // When the hit is an ancestor of the target, the press fell through to what lies behind, so
  // nothing covers the target.
  if (!cover || Within(&target, cover)) return {.obstacle = "is out of view or takes no pointer"};
  return {.obstacle = "is covered by " + cover->Path()};
}

void Pointer::Dispatch() {
  Canvas::FollowCameras();
  const View view = View::Current();
  const Vec2 screen = Input::MousePosition();
  const bool pressed = Input::Pressed(MouseButton::Left);
  // Compared before the event below stores the new lastScreen, after which the two would be equal.
  const bool moved = screen != state.lastScreen;
  if (moved || pressed) state.lifted = false;
  // On the frame of a new press, pressWorld is the present point; later it is the press's pixel
  // seen through this frame's view.
  const PointerEvent event{
      .screen = screen,
      .world = view.ScreenToWorld(screen),
      .pressWorld = view.ScreenToWorld(state.press && !pressed ? state.press->screen : screen),
      .delta = (screen - std::exchange(state.lastScreen, screen)) / view.PixelsPerUnit(),
      .wheel = Input::Wheel()};

  const Ref<Object> hit = state.lifted ? nullptr : Canvas::TopHitAt(event.world);
  Hover(hit, event);
  if (pressed) BeginPress(hit, event);
  if (state.press && moved) Drag(*state.press, event, view.screen.x / Canvas::kWidth);
  // A press and a release within one frame pass through both steps, so a quick click is not lost.
  if (state.press && !Input::Held(MouseButton::Left)) {
    EndPress(hit, event);
    // After a touch there is no hit until the next move or press, so Hover sends the exits.
    state.lifted = !Input::Touches().empty();
  }
  if (event.wheel != 0) Send(Bubble<WheelHandler>(hit), &WheelHandler::OnWheel, event);
}

// Forgets the press and the hovered objects without sending them an up or an exit.
void Pointer::Reset() { state = {}; }

}  // namespace tupsanor
