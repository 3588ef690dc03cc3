/*
 * Scrolls a content box behind a viewport by changing the content's anchored position. Drag,
 * fling, wheel, bar and code all go through Shift, which alone applies the limits. LateUpdate
 * calls it in each frame even at rest, so content that was moved or resized elsewhere is pulled
 * back too. Drags feed velocity_, which carries the list on after release, while a jump to a given
 * place clears it. ScrollBar keeps only its grip and turns the pointer's height on the track into
 * a progress for the view.
 */
#include "platform/ui/scroll_view.h"

#include "platform/assets/type.h"

namespace tupsanor {
namespace {

constexpr float kSlack = 0.01f;
constexpr float kGlide = 0.93f;      // the share of its speed that a flung list keeps in a frame
constexpr float kSlowest = 0.05f;    // canvas units in a frame
constexpr float kLeastThumb = 0.1f;  // of the track

// How far a span must move to cover the view; one that is too short rests at `rest` in it.
float IntoLimits(float start, float length, float viewStart, float viewLength, float rest) {
  const float spare = viewLength - length;
  // A span of 60 in a view from 0 to 100 with a rest of 0.5 is brought to start at 20.
  if (spare >= 0) return viewStart + spare * rest - start;
  // Spare is negative here: a span of 300 in a view from 0 to 100 may start between -200 and 0, so
  // one that starts at 30 gets -30.
  return std::clamp(start, viewStart + spare, viewStart) - start;
}

// Content no longer than the view has no travel; it reports 0 and is not divided by.
float Share(float part, float whole) { return whole > kSlack ? Clamp01(part / whole) : 0; }

Rect& ParentOf(const Rect& rect) { return *rect.object()->Parent()->Get<Rect>(); }

}  // namespace

REGISTER_TYPE(ScrollView, Behaviour);
void ScrollView::Describe(Type<ScrollView>& type) {
  type.Field("content", &ScrollView::content).Field("extent", &ScrollView::extent);
  type.Field("thumb", &ScrollView::thumb).Field("wheelStep", &ScrollView::wheelStep);
  type.Field("horizontal", &ScrollView::horizontal).Field("vertical", &ScrollView::vertical);
  type.Watch("progress", &ScrollView::Progress);
}

const Rect& ScrollView::Viewport() const { return ParentOf(*content); }

// By local poses, which stay exact while the window above is scaled, even to nothing.
Bounds ScrollView::InViewport(const Rect& rect) const {
  Bounds box = rect.Box();
  const Object* viewport = content->object()->RawParent();
  // Each turn carries the box from one object's space into its parent's, so the walk ends in the
  // viewport's space.
  for (const Object* at = rect.object(); at && at != viewport; at = at->RawParent()) {
    const Vec2 origin = at->LocalPosition();
    box = {origin + box.min * at->LocalScale(), origin + box.max * at->LocalScale()};
  }
  return box;
}

Bounds ScrollView::Extent() const { return InViewport(extent ? *extent : *content); }

void ScrollView::Shift(Vec2 offset) {
  const Bounds view = Viewport().Box(), box = Extent();
  // The limits are tested where the move would end, and the correction joins the offset. The
  // content's pivot says where short content rests: a pivot of y = 1 holds it at the top.
  const Vec2 start = box.min + offset, rest = content->Pivot();
  offset.x += IntoLimits(start.x, box.Size().x, view.min.x, view.Size().x, rest.x);
  offset.y += IntoLimits(start.y, box.Size().y, view.min.y, view.Size().y, rest.y);
  // The flags count as 1 or 0, so an axis that is off is neither scrolled nor corrected.
  offset = offset * Vec2(horizontal, vertical);
  if (offset.Length() > kSlack) content->SetAnchoredPosition(content->AnchoredPosition() + offset);
}

Vec2 ScrollView::Progress() const {
  const Bounds view = Viewport().Box(), box = Extent();
  const Vec2 travel = box.Size() - view.Size();
  // With y up, the vertical share is taken between the top edges: content 300 high in a view of
  // 100, its top 50 above the view's, gives 50 / 200 = 0.25.
  return {Share(view.min.x - box.min.x, travel.x), Share(box.max.y - view.max.y, travel.y)};
}

void ScrollView::SetProgress(Vec2 progress) {
  const Bounds view = Viewport().Box(), box = Extent();
  const Vec2 gone = (box.Size() - view.Size()) * progress;
  velocity_ = {};
  Shift({view.min.x - gone.x - box.min.x, view.max.y + gone.y - box.max.y});
}

void ScrollView::Reveal(const Rect& item) {
  const Bounds view = Viewport().Box(), box = InViewport(item);
  // The moves that bring the item's lower left and upper right corners to the view's. An item that
  // fits needs a move between them, and 0 if that will do.
  const Vec2 least = view.min - box.min, most = view.max - box.max;
  velocity_ = {};
  // For an item larger than the view the two conflict; the order of min and max then favours its
  // left and its top edge.
  Shift({std::max(least.x, std::min(most.x, 0.f)), std::min(most.y, std::max(least.y, 0.f))});
}

void ScrollView::LateUpdate() {
  if (!content) return;
  // OnDrag has already moved a held list, so the empty shift only enforces the limits.
  Shift(dragging_ ? Vec2{} : velocity_);
  // A held list loses its swing quickly, so that one let go at rest stays.
  velocity_ *= dragging_ ? 0.6f : kGlide;
  // Decay by a factor would not bring the speed to rest by itself.
  if (velocity_.Length() < kSlowest) velocity_ = {};
  if (thumb) ShowBar();
}

void ScrollView::ShowBar() {
  const float height = Extent().Size().y, seen = Viewport().Height();
  const bool needed = height > seen + kSlack;
  thumb->object()->Parent()->SetActive(needed);
  if (!needed) return;
  const float length = std::max(seen / height, kLeastThumb);
  // With a quarter of the content in view and a progress of 0.5, top is 1 - 0.75 * 0.5 = 0.625 and
  // the thumb spans 0.375 to 0.625 of the track.
  const float top = 1 - (1 - length) * Progress().y;
  thumb->SetAnchors({{0, top - length}, {1, top}});
}

void ScrollView::OnDisable() {
  dragging_ = false;
  velocity_ = {};
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
  dragging_ = Live();
  // Starting from the press makes the first step include the way covered before the drag began.
  grip_ = Viewport().ToLocal(event.pressWorld);
}

// Relative to the last point, so that a drag passed on by a child as well counts once.
void ScrollView::OnDrag(const PointerEvent& event) {
  if (!dragging_) return;
  const Vec2 point = Viewport().ToLocal(event.world);
  const Vec2 step = point - std::exchange(grip_, point);
  if (step == Vec2{}) return;
  // 0.4 is what the 0.6 decay of a held list takes away: at one steady step of 10 a frame, the
  // speed here approaches 10.
  velocity_ += step * 0.4f;
  Shift(step);
}

void ScrollView::OnEndDrag(const PointerEvent&) { dragging_ = false; }

void ScrollView::OnWheel(const PointerEvent& event) {
  velocity_ = {};
  Shift((vertical ? Vec2{0, -1} : Vec2{1, 0}) * (event.wheel * wheelStep));
}

REGISTER_TYPE(ScrollBar, Behaviour);

void ScrollBar::OnPointerDown(const PointerEvent& event) {
  const Ref<Rect> thumb = object()->GetInParents<ScrollView>()->thumb;
  const float above = thumb->ToLocal(event.world).y - thumb->Box().Centre().y;
  // A press beside the thumb takes it by the middle, so the OnDrag below makes it jump to the
  // pointer.
  grip_ = std::abs(above) <= thumb->Height() / 2 ? above : 0;
  OnDrag(event);
}

void ScrollBar::OnDrag(const PointerEvent& event) {
  const Ref<ScrollView> view = object()->GetInParents<ScrollView>();
  const Rect& track = ParentOf(*view->thumb);
  const float length = view->thumb->Height();
  const float top = track.ToLocal(event.world).y - grip_ + length / 2;
  // The inverse of ShowBar: on a track of 200 a thumb of 50 has 150 to travel, so a top edge 75
  // down means 0.5.
  view->SetProgress({view->Progress().x, Share(track.Box().max.y - top, track.Height() - length)});
}

}  // namespace tupsanor
