/*
 * Walks the object tree below each canvas, once to draw and once to find what lies under the
 * pointer. Drawing goes parent first and children in order; hit testing goes the opposite way, so
 * the first hit is the one drawn last. Both walks skip the same children through Enters and read
 * the parts that components have entered in their node's Rect. They start at the canvas's own
 * object, so the groups above it are brought in through CanvasGroup::EffectOn.
 */
#include "platform/ui/canvas.h"

#include "platform/assets/type.h"
#include "platform/core/roster.h"
#include "platform/render/painter.h"
#include "platform/ui/control.h"
#include "platform/ui/graphic.h"

namespace tupsanor {
namespace {

Roster<Canvas> liveCanvases;

bool Collapsed(const Object& node) { return node.LocalScale().x == 0 || node.LocalScale().y == 0; }

// Null when there is no rect, no such part or the part is not live, so a disabled group or mask
// counts as absent.
template <class T>
const T* LivePart(const Rect* rect, T* Rect::Parts::*part) {
  const T* found = rect ? rect->parts.*part : nullptr;
  return found && found->Live() ? found : nullptr;
}

// Whether a canvas's walk goes into this child. A nested canvas walks for itself.
bool Enters(const Object& child) {
  if (!child.ActiveSelf() || child.Doomed() || Collapsed(child)) return false;
  const Rect* rect = Rect::Of(child);
  return !rect || !rect->parts.canvas;
}

bool CollapsedInWorld(const Object* node) {
  for (; node; node = node->RawParent()) {
    if (Collapsed(*node)) return true;
  }
  return false;
}

// Keeps `point` in place: at scale 0.9 about x = 100 the shift is 10, so 100 stays 100 while 200
// becomes 190.
Affine ScaleAbout(Vec2 point, float scale) { return {{scale, 0}, {0, scale}, point * (1 - scale)}; }

void PushMask(Painter& painter, const Bounds& box, float radius) {
  if (radius <= 0) return painter.PushClip(box);
  painter.PushClip(RoundedOutline(box, radius, radius * painter.PixelsPerUnit()));
}

void DrawGraphics(Painter& painter, const Rect& rect, const Affine& transform, const Bounds& box,
                  float alpha) {
  for (const Graphic* graphic : rect.parts.graphics) {
    Color tint = graphic->color * graphic->clipTint * graphic->stateTint;
    tint.a *= alpha;
    if (!graphic->Live() || tint.a <= 0) continue;
    painter.SetTransform(transform * Affine::From(graphic->clipPose));
    graphic->Draw(painter, box, tint);
  }
}

// `look` is what the squeezed nodes above do to the world.
void DrawNode(Painter& painter, const Object& node, float alpha, Affine look) {
  const Rect* rect = Rect::Of(node);
  if (const CanvasGroup* group = LivePart(rect, &Rect::Parts::group)) alpha *= group->Alpha();
  // Alpha only multiplies on the way down, so nothing below could show either.
  if (alpha <= 0) return;

  const Mask* mask = LivePart(rect, &Rect::Parts::mask);
  if (rect) {
    const Bounds box = rect->Box();
    const Affine& world = node.Transform();
    // The squeeze goes into `look` and not into the node's transform. Hit testing therefore still
    // uses the full box, and a button that shrinks when pressed does not slip from under a pointer
    // at its edge.
    if (rect->squeeze != 1) look = look * ScaleAbout(world.Point(box.Centre()), rect->squeeze);
    DrawGraphics(painter, *rect, look * world, box, alpha);
    if (mask) {
      // DrawGraphics leaves the painter in the pose of the last graphic drawn, so the node's own
      // transform is set again before the clip. The node's own graphics, drawn already, are not
      // clipped.
      painter.SetTransform(look * world);
      PushMask(painter, box, mask->radius);
    }
  }
  for (const Object* child : node.RawChildren()) {
    if (Enters(*child)) DrawNode(painter, *child, alpha, look);
  }
  // Must match the push above, after all children. A mask is found only through a rect, so the
  // push has taken place.
  if (mask) painter.PopClip();
}

bool Covers(const Rect& rect, Vec2 point) { return rect.Box().Contains(rect.ToLocal(point)); }

// The topmost node at the point: later children first, then earlier ones, then the node itself. A
// child may be hit outside its parent's box unless a mask cuts it off.
Object* HitNode(Object& node, Vec2 point) {
  const Rect* rect = Rect::Of(node);
  const CanvasGroup* group = LivePart(rect, &Rect::Parts::group);
  // Lets the pointer through the whole subtree; a group further down cannot take it back.
  if (group && (!group->blocks || group->Alpha() <= 0)) return nullptr;
  if (LivePart(rect, &Rect::Parts::mask) && !Covers(*rect, point)) return nullptr;

  const std::vector<Object*>& children = node.RawChildren();
  for (auto child = children.rbegin(); child != children.rend(); ++child) {
    if (!Enters(**child)) continue;
    if (Object* hit = HitNode(**child, point)) return hit;
  }
  if (!rect) return nullptr;
  const auto takesPointer = [](const Graphic* graphic) {
    return graphic->blocks && graphic->Live();
  };
  return std::ranges::any_of(rect->parts.graphics, takesPointer) && Covers(*rect, point) ? &node
                                                                                         : nullptr;
}

}  // namespace

REGISTER_TYPE(Canvas, Behaviour);
void Canvas::Describe(Type<Canvas>& type) {
  DescribeSorting(type);
  type.Field("camera", &Canvas::camera).Field("world", &Canvas::world);
}

void Canvas::OnCreated() {
  Rect& own = Rect::Require(*object());
  own.parts.canvas = this;
  own.Invalidate();
}

void Canvas::OnEnable() { liveCanvases.Add(this, place_); }
void Canvas::OnDisable() { liveCanvases.Remove(place_); }

View Canvas::GetView() const {
  return camera && camera->main && camera->Live() ? camera->GetView() : View::Current();
}

void Canvas::FollowCameras() {
  liveCanvases.ForEach([](Canvas& canvas) {
    // The result is dropped; the call is there to bring the transform up to date. World canvases
    // stay with their object.
    if (!canvas.world) canvas.object()->Transform();
  });
}

void Canvas::Draw(Painter& painter) {
  if (CollapsedInWorld(object())) return;
  // Starts at the parent because DrawNode applies the canvas's own group. Counted twice, an alpha
  // of 0.5 would come out as 0.25.
  DrawNode(painter, *object(), CanvasGroup::EffectOn(object()->RawParent()).alpha, {});
}

Object* Canvas::HitAt(Vec2 worldPoint) const {
  // Enters tests only children, so the canvas's own object is tested here.
  if (object()->Doomed() || CollapsedInWorld(object())) return nullptr;
  const CanvasGroup::Effect above = CanvasGroup::EffectOn(object()->RawParent());
  return above.blocks && above.alpha > 0 ? HitNode(*object(), worldPoint) : nullptr;
}

Object* Canvas::TopHitAt(Vec2 worldPoint) {
  // Canvases are kept as their Drawable base, to be compared with the entries of the drawing
  // order.
  std::vector<std::pair<const Drawable*, Object*>> hits;
  liveCanvases.Scan([&](const Canvas& canvas) {
    if (Object* hit = canvas.world ? nullptr : canvas.HitAt(worldPoint))
      hits.emplace_back(&canvas, hit);
  });
  if (hits.size() < 2) return hits.empty() ? nullptr : hits[0].second;
  Object* top = nullptr;
  // The order runs from back to front, so the last match is the topmost.
  for (const Drawable* drawable : DrawingOrder()) {
    for (const auto& [canvas, hit] : hits) {
      if (canvas == drawable) top = hit;
    }
  }
  return top;
}

REGISTER_TYPE(CanvasGroup, Behaviour);
void CanvasGroup::Describe(Type<CanvasGroup>& type) {
  type.Field("alpha", &CanvasGroup::alpha_).Field("interactable", &CanvasGroup::interactable);
  type.Field("blocks", &CanvasGroup::blocks).Method("SetAlpha", &CanvasGroup::SetAlpha);
}

void CanvasGroup::SetAlpha(float alpha) {
  // Must be read before alpha_ changes. Controls that come into view restart their settling time,
  // so a press already under way on them no longer counts.
  const bool appears = alpha_ <= 0 && alpha > 0;
  alpha_ = alpha > 0 ? Clamp01(alpha) : 0;
  if (appears && Live()) Control::ShownNow(*object());
}

void CanvasGroup::OnCreated() { Rect::Require(*object()).parts.group = this; }

// Multiplies the alphas and requires every switch to be on, from the object itself up to the root:
// two groups at 0.5 give 0.25. Null gives the neutral effect.
CanvasGroup::Effect CanvasGroup::EffectOn(const Object* object) {
  Effect effect;
  for (; object; object = object->RawParent()) {
    const CanvasGroup* group = LivePart(Rect::Of(*object), &Rect::Parts::group);
    if (!group) continue;
    effect.alpha *= group->alpha_;
    effect.interactable &= group->interactable;
    effect.blocks &= group->blocks;
  }
  return effect;
}

}  // namespace tupsanor
