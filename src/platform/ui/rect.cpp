/*
 * Works out the boxes of UI nodes lazily. A changed field marks its Rect and those below as stale;
 * a later read comes in through BeforeRead, which resolves the parent first. Resolve takes the box
 * from one of three sources: the camera for an outermost screen canvas, the parent's layout, or
 * anchors and margins in the parent's box. It then drives the object's position and lets a layout
 * on the node place the children.
 */
#include "platform/ui/rect.h"

#include "platform/assets/type.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/layout.h"

namespace tupsanor {
namespace {

constexpr std::pair<std::string_view, Anchor> kAnchors[] = {
    {"top-left", Anchor::At({0, 1})},   {"top", Anchor::At({0.5f, 1})},
    {"top-right", Anchor::At({1, 1})},  {"left", Anchor::At({0, 0.5f})},
    {"centre", Anchor::Centre()},       {"center", Anchor::Centre()},
    {"right", Anchor::At({1, 0.5f})},   {"bottom-left", Anchor::At({0, 0})},
    {"bottom", Anchor::At({0.5f, 0})},  {"bottom-right", Anchor::At({1, 0})},
    {"fill", Anchor::Fill()},           {"fill-top", {{0, 1}, {1, 1}}},
    {"fill-x", {{0, 0.5f}, {1, 0.5f}}}, {"fill-bottom", {{0, 0}, {1, 0}}},
    {"fill-left", {{0, 0}, {0, 1}}},    {"fill-y", {{0.5f, 0}, {0.5f, 1}}},
    {"fill-right", {{1, 0}, {1, 1}}},
};

std::int64_t layoutCount = 0;

// Two numbers, given twice, or four.
std::array<float, 4> ReadTwoOrFour(const Data& data) {
  const auto n = ReadValue<std::vector<float>>(data);
  if (n.size() != 2 && n.size() != 4) data.Fail("expected two or four numbers");
  // Two numbers are repeated: [10, 20] becomes 10, 20, 10, 20, which makes an anchor a single
  // point and insets equal on opposite sides.
  return {n[0], n[1], n[n.size() - 2], n[n.size() - 1]};
}

bool InsideCanvas(const Object& object) {
  const Object* parent = object.RawParent();
  return parent && parent->GetInParents<Canvas>();
}

}  // namespace

void Coding<Anchor>::Load(Anchor& anchor, const Data& data, Object*) {
  if (data.IsList()) {
    const auto n = ReadTwoOrFour(data);
    anchor = {{n[0], n[1]}, {n[2], n[3]}};
    return;
  }
  const auto found = std::ranges::find(kAnchors, data.AsText(), [](auto& e) { return e.first; });
  if (found == std::end(kAnchors)) {
    Names known;
    for (const auto& entry : kAnchors) known.emplace_back(entry.first);
    data.FailUnknown("anchor", data.text, known);
  }
  anchor = found->second;
}

std::string Coding<Anchor>::Show(const Anchor& anchor) {
  return ShowValue(std::vector{anchor.min.x, anchor.min.y, anchor.max.x, anchor.max.y});
}

void Coding<Insets>::Load(Insets& insets, const Data& data, Object*) {
  std::array<float, 4> n{};
  if (data.IsList()) {
    n = ReadTwoOrFour(data);
  } else {
    n.fill(data.AsFloat());
  }
  insets = {n[0], n[1], n[2], n[3]};
}

std::string Coding<Insets>::Show(const Insets& insets) {
  return ShowValue(std::vector{insets.left, insets.top, insets.right, insets.bottom});
}

REGISTER_TYPE(Rect, Behaviour);
void Rect::Describe(Type<Rect>& type) {
  type.Field("anchor", &Rect::anchor_).Field("pivot", &Rect::pivot_).Field("pos", &Rect::pos_);
  type.Field("size", &Rect::size_).Field("margin", &Rect::margin_).Field("fit", &Rect::fit_);
  type.Field("grow", &Rect::grow_).Field("free", &Rect::free_);
  type.Watch("width", &Rect::Width).Watch("height", &Rect::Height);
}

Rect& Rect::Require(Object& object) {
  if (Rect* known = Of(object)) return *known;
  if (Rect* listedLater = object.Peek<Rect>()) return *listedLater;
  const Vec2 position = object.LocalPosition();
  Rect& added = *object.Add<Rect>();
  added.pos_ = position;
  added.fit_ = Fit::Both;
  return added;
}

std::int64_t Rect::LayoutCount() { return layoutCount; }

void Rect::OnLoaded(const Data& fields) {
  // Without a pivot of its own the box hangs inward: the anchor top-left gives the pivot (0, 1),
  // the box's own top left corner.
  if (!fields.Find("pivot")) pivot_ = anchor_.Middle();
  pos_ += RawObject()->LocalPosition();
}

void Rect::OnCreated() {
  RawObject()->SetDriver(this);
  // MarkStale stops at a Rect that is already stale, so the flag is cleared for Invalidate to
  // reach the children.
  stale_ = false;
  Invalidate();
}

void Rect::OnParentChanged() { Invalidate(); }

template <class V>
void Rect::Change(V& field, const V& value) {
  if (field == value) return;
  field = value;
  Invalidate();
}

Vec2 Rect::Size() const {
  RawObject()->Transform();
  return extent_;
}

Bounds Rect::Box() const {
  RawObject()->Transform();
  return KnownBox();
}

Bounds Rect::KnownBox() const {
  // The origin is the pivot: an extent of 100 by 40 with the pivot (0, 1) spans (0, -40) to (100,
  // 0). Nothing is read through the object, so Resolve can use this half way.
  const Vec2 min = -extent_ * pivot_;
  return {min, min + extent_};
}

Bounds Rect::WorldBox() const {
  const Affine& transform = RawObject()->Transform();
  const Vec2 x = transform.xAxis * extent_.x, y = transform.yAxis * extent_.y;
  // The upright box around a turned one: 100 by 20 turned by 90 degrees has the sides (0, 100) and
  // (-20, 0), and so measures 20 by 100.
  return Bounds::Around(transform.Point(KnownBox().Centre()),
                        {std::abs(x.x) + std::abs(y.x), std::abs(x.y) + std::abs(y.y)});
}

void Rect::SetSize(Vec2 size) {
  SetWidth(size.x);
  SetHeight(size.y);
}

void Rect::SetWidth(float width) {
  if (fit_ == Fit::Width || fit_ == Fit::Both) {
    Change(fit_, fit_ == Fit::Both ? Fit::Height : Fit::None);
  }
  Change(size_.x, width);
  if (anchor_.min.x == anchor_.max.x || Arranger()) return;
  const float gain = width - Width();
  // A stretched box gets its width through the margins, split so that the pivot stays put: a gain
  // of 40 with pivot 0.25 takes 10 off the left and 30 off the right.
  Change(margin_.left, margin_.left - gain * pivot_.x);
  Change(margin_.right, margin_.right - gain * (1 - pivot_.x));
}

void Rect::SetHeight(float height) {
  if (fit_ == Fit::Height || fit_ == Fit::Both) {
    Change(fit_, fit_ == Fit::Both ? Fit::Width : Fit::None);
  }
  Change(size_.y, height);
  if (anchor_.min.y == anchor_.max.y || Arranger()) return;
  const float gain = height - Height();
  Change(margin_.bottom, margin_.bottom - gain * pivot_.y);
  Change(margin_.top, margin_.top - gain * (1 - pivot_.y));
}

Vec2 Rect::AnchoredPosition() const {
  // Under a layout pos_ has no effect, so the offset is measured from where the object really is.
  if (!Arranger()) return pos_;
  const Bounds parent = ParentRect()->Box();
  return RawObject()->LocalPosition() - (parent.min + parent.Size() * anchor_.Middle());
}

void Rect::SetAnchoredPosition(Vec2 position) {
  pos_ = position;
  // A move changes no size, so nothing is invalidated. A stale Rect picks pos_ up in Resolve; a
  // screen canvas and an arranged child are placed without it.
  if (!stale_ && screen_ != this && !Arranger()) RawObject()->Drive(RestingPlace() + pos_);
}

void Rect::SetAnchors(const Anchor& anchor) { Change(anchor_, anchor); }
void Rect::SetPivot(Vec2 pivot) { Change(pivot_, pivot); }
void Rect::SetMargin(const Insets& margin) { Change(margin_, margin); }

void Rect::CentreInParent() {
  // The present size is kept first, as a stretched box would otherwise fall back on an old size_
  // once its anchors meet.
  Change(size_, Size());
  SetAnchors(Anchor::Centre());
  SetPivot({0.5f, 0.5f});
  SetAnchoredPosition({});
}

void Rect::FillParent() {
  SetAnchors(Anchor::Fill());
  SetMargin({});
  SetAnchoredPosition({});
}

Rect* Rect::ParentRect() const {
  const Object* parent = RawObject()->RawParent();
  return parent ? Of(*parent) : nullptr;
}

Layout* Rect::Arranger() const {
  const Rect* parent = ParentRect();
  if (!parent || free_ || !RawObject()->ActiveSelf() || RawObject()->Doomed()) return nullptr;
  return parent->parts.layout;
}

void Rect::ContentChanged() {
  if (fit_ != Fit::None) Invalidate();
}

void Rect::Invalidate() {
  MarkStale();
  RawObject()->MarkStale();
  // A child's size shifts its siblings and may resize the parent, so staleness climbs as long as a
  // layout is in charge.
  if (Arranger()) ParentRect()->Invalidate();
}

// A box is only ever worked out after its parent's, so everything below a stale one is stale.
void Rect::MarkStale() {
  if (stale_) return;
  stale_ = true;
  for (const Object* child : RawObject()->RawChildren()) {
    if (Rect* rect = Of(*child)) rect->MarkStale();
  }
}

void Rect::BeforeRead() {
  // The camera may have moved without any field changing. Following it can mark this Rect stale,
  // so that test comes after.
  if (!stale_ && screen_) screen_->FollowCamera();
  if (stale_) Resolve();
}

void Rect::AfterMove(Vec2 localPosition) {
  if (screen_ == this) return FollowCamera();
  if (Arranger()) return RawObject()->Drive(RestingPlace());
  // A move of the object is kept as an offset, which later layouts respect: with a resting place
  // at (50, 0), a move to (60, 5) makes pos_ (10, 5).
  pos_ = localPosition - RestingPlace();
}

void Rect::Resolve() {
  Rect* parent = ParentRect();
  // Goes first, because HangIn needs the parent's box, and the parent's layout writes corner_ and
  // extent_ of this Rect.
  if (parent) parent->BeforeRead();
  ++layoutCount;
  stale_ = false;
  screen_ = parent ? parent->screen_ : nullptr;
  if (parts.canvas && !parts.canvas->world && !InsideCanvas(*RawObject())) {
    screen_ = this;
    FollowCamera();
  } else if (Arranger()) {
    RawObject()->Drive(RestingPlace());
  } else {
    HangIn(parent ? parent->KnownBox() : Bounds{});
    RawObject()->Drive(RestingPlace() + pos_);
  }
  if (parts.layout) parts.layout->Arrange(KnownBox());
}

void Rect::HangIn(const Bounds& parent) {
  const Bounds span{parent.min + parent.Size() * anchor_.min,
                    parent.min + parent.Size() * anchor_.max};
  const Bounds inner = margin_.Inside(span);
  const bool stretchX = anchor_.min.x != anchor_.max.x;
  const bool stretchY = anchor_.min.y != anchor_.max.y;
  // Width goes first, as the height may depend on it. In a parent spanning 0 to 400, fill-x with
  // side margins of 10 gives 380 starting at 10; a right anchor with pivot 1 and width 100 starts
  // at 300, whatever its margins.
  extent_.x = stretchX ? std::max(inner.Size().x, 0.f) : WantedWidth();
  extent_.y = stretchY ? std::max(inner.Size().y, 0.f) : WantedHeight(extent_.x);
  corner_.x = stretchX ? inner.min.x : span.min.x - extent_.x * pivot_.x;
  corner_.y = stretchY ? inner.min.y : span.min.y - extent_.y * pivot_.y;
}

void Rect::FollowCamera() {
  Object& self = *RawObject();
  const View view = parts.canvas->GetView();
  Vec2 centre = view.centre;
  float scale = view.Visible().Size().x / Canvas::kWidth;
  if (const Object* parent = self.RawParent()) {
    centre = parent->Transform().InversePoint(centre);
    // The parent's scale is divided out, so the canvas fills the view wherever it hangs; a scale
    // of zero is left out.
    if (const float outer = parent->Transform().xAxis.Length(); outer > 0) scale /= outer;
  }
  if (self.LocalScale() != Vec2{scale, scale}) self.SetLocalScale(scale);
  self.Drive(centre);

  const Vec2 size{Canvas::kWidth, Canvas::kWidth * view.screen.y / view.screen.x};
  // The usual end, since this also runs on reads and the size changes only with the screen's
  // proportions.
  if (size == extent_) return;
  extent_ = size;
  pivot_ = {0.5f, 0.5f};
  for (const Object* child : self.RawChildren()) {
    // Not Invalidate, which would mark this canvas stale too and lead back here through Resolve.
    if (Rect* rect = Of(*child)) rect->MarkStale();
  }
  self.MarkStale();
  if (parts.layout) parts.layout->Arrange(KnownBox());
}

float Rect::WantedWidth() const {
  if (fit_ != Fit::Width && fit_ != Fit::Both) return size_.x;
  if (parts.layout) return parts.layout->PreferredWidth();
  float width = 0;
  for (const Graphic* graphic : parts.graphics) width = std::max(width, graphic->PreferredWidth());
  return width;
}

float Rect::WantedHeight(float width) const {
  if (fit_ != Fit::Height && fit_ != Fit::Both) return size_.y;
  // A layout takes precedence over graphics. The width handed in has to be the settled one, as a
  // narrower box may need more height.
  if (parts.layout) return parts.layout->PreferredHeight(width);
  float height = 0;
  for (const Graphic* graphic : parts.graphics) {
    height = std::max(height, graphic->PreferredHeight(width));
  }
  return height;
}

}  // namespace tupsanor
