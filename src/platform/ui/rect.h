// Rect: the box of a UI node, anchored in its parent's box. Canvas units, y up.
//
//   Rect: {anchor: top-left, pos: [10, -10], size: [120, 40]}
//   Rect: {anchor: fill, margin: 8}
#pragma once

#include <vector>

#include "platform/assets/codec.h"
#include "platform/core/behaviour.h"

namespace tupsanor {

class Canvas;
class CanvasGroup;
class Graphic;
class Layout;
class Mask;

// Where in the parent's box a node hangs, in fractions from its lower left corner. On an axis where
// the two differ the node stretches between them. In YAML a name (docs/ui.md), [x, y] or
// [x0, y0, x1, y1].
struct Anchor {
  Vec2 min{0.5f, 0.5f}, max{0.5f, 0.5f};

  static constexpr Anchor At(Vec2 point) { return {point, point}; }
  static constexpr Anchor Centre() { return {}; }
  static constexpr Anchor Fill() { return {{0, 0}, {1, 1}}; }
  bool operator==(const Anchor&) const = default;
  constexpr Vec2 Middle() const { return (min + max) / 2; }
};

// In YAML one number, [horizontal, vertical] or [left, top, right, bottom].
struct Insets {
  float left = 0, top = 0, right = 0, bottom = 0;

  bool operator==(const Insets&) const = default;
  constexpr Vec2 Total() const { return {left + right, top + bottom}; }
  constexpr Bounds Inside(const Bounds& box) const {
    return {box.min + Vec2{left, bottom}, box.max - Vec2{right, top}};
  }
};

template <>
struct Coding<Anchor> {
  static void Load(Anchor& anchor, const Data& data, Object*);
  static std::string Show(const Anchor& anchor);
};
template <>
struct Coding<Insets> {
  static void Load(Insets& insets, const Data& data, Object*);
  static std::string Show(const Insets& insets);
};

// The axes on which a node takes the size of its text, picture or laid-out children.
enum class Fit { None, Width, Height, Both };
constexpr std::string_view EnumNames(Fit) { return "none width height both"; }

// The object's origin is the pivot of the box. Everything read here, and the object's position, is
// current, on inactive objects too. Moving the object by its position costs no layout.
class Rect final : public Behaviour, private TransformDriver {
 public:
  static void Describe(Type<Rect>& type);
  static Rect* Of(const Object& object) { return static_cast<Rect*>(object.Driver()); }
  // The object's Rect; one that fits its content is added when it has none.
  static Rect& Require(Object& object);
  // How many times a box has been worked out in this process.
  static std::int64_t LayoutCount();

  Vec2 Size() const;
  float Width() const { return Size().x; }
  float Height() const { return Size().y; }
  // On a stretched axis this moves the margins.
  void SetSize(Vec2 size);
  void SetWidth(float width);
  void SetHeight(float height);

  // The pivot's offset from its anchored place.
  Vec2 AnchoredPosition() const;
  void SetAnchoredPosition(Vec2 position);
  const Anchor& Anchors() const { return anchor_; }
  void SetAnchors(const Anchor& anchor);
  Vec2 Pivot() const { return pivot_; }
  void SetPivot(Vec2 pivot);
  void SetMargin(const Insets& margin);
  // Anchors and pivot in the middle and no offset, keeping the size.
  void CentreInParent();
  void FillParent();

  // About the object's origin.
  Bounds Box() const;
  Bounds WorldBox() const;
  Vec2 ToLocal(Vec2 world) const { return RawObject()->Transform().InversePoint(world); }

 private:
  // What a move of the object reads comes first, beside the object and the driver's table: a
  // crowd's health bars move in every frame. The box as last worked out: the corner is the lower
  // left one in the parent, before pos_ is added.
  Vec2 corner_;
  Vec2 extent_;
  Vec2 pivot_{0.5f, 0.5f};
  Vec2 pos_;                // the anchored position
  Rect* screen_ = nullptr;  // the canvas at or above it that follows the camera
  bool stale_ = true;
  bool free_ = false;  // stays out of its parent's layout

 public:
  // The other UI behaviours of the object, which enter themselves here.
  struct Parts {
    std::vector<Graphic*> graphics;
    Canvas* canvas = nullptr;
    CanvasGroup* group = nullptr;
    Layout* layout = nullptr;
    Mask* mask = nullptr;
  } parts;
  // Scales the look of the node and all below it about its middle, and nothing else.
  float squeeze = 1;

  // Has the box, and all that depends on it, worked out afresh when next read.
  void Invalidate();
  // The text or picture has changed, which matters only to a box that fits it.
  void ContentChanged();

  void OnLoaded(const Data& fields) override;
  void OnCreated() override;
  void OnParentChanged() override;

 private:
  friend class Layout;

  void BeforeRead() override;
  void AfterMove(Vec2 localPosition) override;
  Rect* ParentRect() const;
  Layout* Arranger() const;
  void MarkStale();
  void Resolve();
  float WantedWidth() const;
  float WantedHeight(float width) const;
  void HangIn(const Bounds& parent);
  void FollowCamera();
  Vec2 RestingPlace() const { return corner_ + extent_ * pivot_; }
  Bounds KnownBox() const;
  template <class V>
  void Change(V& field, const V& value);

  Anchor anchor_;
  Vec2 size_{100, 100};  // on the axes that neither stretch nor fit
  Insets margin_;        // on the axes that stretch
  Fit fit_ = Fit::None;
  float grow_ = 0;  // its share of the spare length of a row or column
};

}  // namespace tupsanor
