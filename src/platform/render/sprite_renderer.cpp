/*
 * Draws a sprite as one quad about its pivot, cut by a mask where the renderer asks for one. Draw
 * looks up the mask, pushes its box as a clip in the mask's own space and then draws in the
 * renderer's. What lies outside a mask is drawn in up to four parts, one for each box around the
 * hole.
 */
#include "platform/render/sprite_renderer.h"

#include "platform/assets/type.h"
#include "platform/render/geometry.h"
#include "platform/render/painter.h"
#include "platform/render/sprite.h"

namespace tupsanor {
namespace {

// Around the pivot, in world units.
Bounds BoxOf(const Sprite& sprite) {
  // The pivot counts down from the top, the box upwards: size 100 by 50 with pivot (50, 10) runs
  // from (-50, -40) to (50, 10), then is divided into world units.
  const Vec2 bottomLeft{-sprite.pivot.x, sprite.pivot.y - sprite.size.y};
  return {bottomLeft / Sprite::kArtUnitsPerWorldUnit,
          (bottomLeft + sprite.size) / Sprite::kArtUnitsPerWorldUnit};
}

// The pivot is the local origin, so a flipped picture turns over about it and stays in place.
Affine Flips(const SpriteRenderer& renderer) {
  return {{renderer.flipX ? -1.f : 1.f, 0}, {0, renderer.flipY ? -1.f : 1.f}, {}};
}

const SpriteMask* MaskOver(const SpriteRenderer& renderer) {
  const SpriteMask* mask = nullptr;
  // The climb ends at the first mask found. If that one is not live, no mask higher up takes its
  // place.
  for (const Object* at = renderer.object(); at && !mask; at = at->RawParent()) {
    mask = at->GetInChildren<SpriteMask>(true);
  }
  if (!mask || !mask->Live()) return nullptr;
  const SortingGroup* group = renderer.object()->GetInParents<SortingGroup>();
  const int order = group ? group->sortingOrder : renderer.sortingOrder;
  // With 0 at the back and 5 in front, orders 1 to 5 are cut.
  return order > mask->backSortingOrder && order <= mask->frontSortingOrder ? mask : nullptr;
}

// Four boxes that cover everything but `hole`.
std::array<Bounds, 4> Surroundings(const Bounds& hole) {
  // In the mask object's units; what lies further out is not drawn. The side boxes span just the
  // hole's height, so no two boxes overlap and a translucent picture is not laid over itself.
  constexpr float kFar = 1000;
  return {{{{-kFar, hole.max.y}, {kFar, kFar}},
           {{-kFar, -kFar}, {kFar, hole.min.y}},
           {{-kFar, hole.min.y}, {hole.min.x, hole.max.y}},
           {{hole.max.x, hole.min.y}, {kFar, hole.max.y}}}};
}

}  // namespace

REGISTER_TYPE(SpriteRenderer, Visual);
void SpriteRenderer::Describe(Type<SpriteRenderer>& type) {
  DescribeSorting(type);
  type.Field("flash", &SpriteRenderer::flash)
      .Field("flipX", &SpriteRenderer::flipX)
      .Field("flipY", &SpriteRenderer::flipY)
      .Field("additive", &SpriteRenderer::additive)
      .Field("maskInteraction", &SpriteRenderer::maskInteraction);
}

Bounds SpriteRenderer::WorldBounds() const {
  const Bounds box = sprite ? BoxOf(*sprite) : Bounds{};
  return Enclose(object()->Transform() * Flips(*this), box);
}

void SpriteRenderer::Draw(Painter& painter) {
  const Color tint = color * clipTint;
  if (!sprite || tint.a <= 0) return;
  const auto draw = [&] {
    // Read from the right: the flip comes first, then the clip's pose, then the object's place.
    painter.SetTransform(object()->Transform() * Affine::From(clipPose) * Flips(*this));
    painter.Quad({.sprite = sprite, .flash = flash, .additive = additive}, BoxOf(*sprite), tint);
  };
  const SpriteMask* mask = maskInteraction == MaskInteraction::None ? nullptr : MaskOver(*this);
  if (!mask) {
    // With no mask there is no inside to show, while everything counts as outside.
    if (maskInteraction != MaskInteraction::VisibleInside) draw();
    return;
  }

  const auto drawWithin = [&](const Bounds& box) {
    // Needed for the push alone: the clip is turned into pixels there, and draw() then sets the
    // renderer's own transform.
    painter.SetTransform(mask->object()->Transform());
    painter.PushClip(box);
    draw();
    painter.PopClip();
  };
  const Bounds maskBox = Bounds::Around(mask->offset, mask->size);
  if (maskInteraction == MaskInteraction::VisibleInside) {
    drawWithin(maskBox);
  } else {
    for (const Bounds& box : Surroundings(maskBox)) drawWithin(box);
  }
}

REGISTER_TYPE(SpriteMask, Behaviour);
void SpriteMask::Describe(Type<SpriteMask>& type) {
  type.Field("size", &SpriteMask::size)
      .Field("offset", &SpriteMask::offset)
      .Field("backSortingOrder", &SpriteMask::backSortingOrder)
      .Field("frontSortingOrder", &SpriteMask::frontSortingOrder);
}

}  // namespace tupsanor
