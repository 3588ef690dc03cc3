/*
 * Places the triangles of the scene's drawables in pixels and gathers them, premultiplied, in a
 * draw list. ComposeScene sets the view and runs each drawable in order; its quads, fans and
 * triangles all end in Paint, which applies the current transform and the picture's place in its
 * texture. Pictures not yet read are left out of the first pass and the scene is gathered again,
 * so a Draw may run twice in one frame. Submit sends the list that ComposeScene left.
 */
#include "platform/render/painter.h"

#include "platform/core/log.h"
#include "platform/render/draw_list.h"
#include "platform/render/geometry.h"
#include "platform/render/sorting.h"
#include "platform/render/sprite.h"

namespace tupsanor {
namespace {

constexpr std::array kQuadIndices{0, 1, 2, 0, 2, 3};

std::array<Vertex, 4> QuadOf(const Bounds& box, Color color, const Bounds& uv = kWholePicture) {
  const auto at = CornersOf(box), from = CornersOf(uv);
  return {{{at[0], from[0], color},
           {at[1], from[1], color},
           {at[2], from[2], color},
           {at[3], from[3], color}}};
}

}  // namespace

// `renderer` must stand before `textures`, which is built from it.
struct Painter::State {
  SDL_Renderer* renderer;
  Textures textures{renderer};
  DrawList list, previous;
  Bounds screen;
  Affine worldToPixels, toPixels;
  // Scratch space, kept so that a steady frame allocates nothing.
  std::vector<Vertex> vertices;
  std::vector<int> indices;
  std::vector<Vec2> points;
};

Painter::Painter(SDL_Renderer* renderer) : state_(new State{renderer}) {}
Painter::~Painter() = default;

void Painter::SetTransform(const Affine& localToWorld) {
  state_->toPixels = state_->worldToPixels * localToWorld;
}

const Affine& Painter::ToPixels() const { return state_->toPixels; }

// The root of the area that a unit square covers: axes {200, 0} and {0, -50} give 100. Pixels
// count downwards, so the cross product is often negative.
float Painter::PixelsPerUnit() const {
  return std::sqrt(std::abs(Cross(ToPixels().xAxis, ToPixels().yAxis)));
}

bool Painter::Shows(const Bounds& box) const {
  const Bounds pixels = Enclose(ToPixels(), box);
  return pixels.Overlaps(state_->screen) && state_->list.MayShow(pixels);
}

void Painter::Quad(const Brush& brush, const Bounds& box, Color color, const Bounds& uv) {
  if (color.a > 0 && Shows(box)) Triangles(brush, QuadOf(box, color, uv), kQuadIndices);
}

void Painter::Quad(const LivePicture& picture, const Bounds& box, Color color) {
  Quad(state_->textures.Live(picture), box, color);
}

void Painter::Quad(const Patch& patch, const Bounds& box, Color color) {
  Paint(patch, QuadOf(box, color), kQuadIndices);
}

void Painter::Fan(const Brush& brush, std::span<const Vertex> vertices) {
  std::vector<int>& indices = state_->indices;
  indices.clear();
  // Five vertices give 0 1 2, 0 2 3 and 0 3 4; fewer than three give no index, and Triangles
  // returns.
  for (int i = 2; i < Count(vertices); ++i) indices.insert(indices.end(), {0, i - 1, i});
  Triangles(brush, vertices, indices);
}

void Painter::Triangles(const Brush& brush, std::span<const Vertex> vertices,
                        std::span<const int> indices) {
  // ShrinkOf divides by the scale, so a transform flattened to nothing must end here.
  if (indices.size() < 3 || PixelsPerUnit() == 0) return;
  Textures& textures = state_->textures;
  // With a covering of 0 the alpha is 0 too: light is added and nothing behind is dimmed.
  const float covering = brush.additive ? 0 : 1;
  if (!brush.sprite) {
    const Patch patch =
        brush.soft ? textures.SoftDot() : textures.Plain(state_->list.LastTexture());
    Paint(patch, vertices, indices, 1, covering);
    return;
  }

  const float shrink =
      ShrinkOf(brush, vertices[indices[0]], vertices[indices[1]], vertices[indices[2]]);
  // At a flash of 0.25 the picture keeps 0.75 of its light but hides as much as before, and the
  // silhouette adds the other 0.25.
  const float flash = Clamp01(brush.flash);
  Paint(textures.Picture(*brush.sprite, shrink), vertices, indices, 1 - flash, covering);
  // What the flash took from the picture comes back as light in the picture's shape.
  if (flash > 0) Paint(textures.Picture(*brush.sprite, shrink, true), vertices, indices, flash, 0);
}

float Painter::ShrinkOf(const Brush& brush, const Vertex& a, const Vertex& b,
                        const Vertex& c) const {
  const Sprite& sprite = *brush.sprite;
  float scale = brush.scale;
  if (scale <= 0) {
    // Both areas are doubled, which cancels out; the root of their ratio is local units to an art
    // unit.
    const float artArea = Cross(b.uv - a.uv, c.uv - a.uv) * sprite.size.x * sprite.size.y;
    const float area = Cross(b.pos - a.pos, c.pos - a.pos);
    // A triangle without area gives no scale, so the picture counts as drawn pixel for pixel.
    if (artArea == 0 || area == 0) return 1;
    scale = std::sqrt(std::abs(area / artArea));
  }
  // With density 2, scale 0.01 and 100 pixels to a unit, two pixels of the file fall on one of the
  // screen.
  return sprite.density / (scale * PixelsPerUnit());
}

void Painter::Paint(const Patch& patch, std::span<const Vertex> vertices,
                    std::span<const int> indices, float share, float covering) {
  // There is no texture while a picture waits to be read, or when it could not be.
  if (!patch.texture) return;
  std::vector<Vertex>& placed = state_->vertices;
  placed.clear();
  const Affine& toPixels = state_->toPixels;
  // A patch's `min` is its bottom left, which has the larger y in a texture, so the height is
  // negative and the picture stands upright.
  const Vec2 uvSize = patch.uv.Size();
  for (const Vertex& v : vertices) {
    const float alpha = Clamp01(v.color.a), light = alpha * share;
    placed.push_back({toPixels.Point(v.pos),
                      patch.uv.min + v.uv * uvSize,
                      {v.color.r * light, v.color.g * light, v.color.b * light, alpha * covering}});
  }
  state_->list.Add(patch, placed, indices);
}

void Painter::PushClip(const Bounds& box) { PushClip(CornersOf(box)); }

void Painter::PushClip(std::span<const Vec2> convexPolygon) {
  state_->points.clear();
  for (const Vec2 point : convexPolygon) state_->points.push_back(ToPixels().Point(point));
  state_->list.PushClip(state_->points);
}

void Painter::PopClip() { state_->list.PopClip(); }

bool Painter::ComposeScene() {
  State& state = *state_;
  const View view = View::Current();
  const float scale = view.PixelsPerUnit();
  const Vec2 origin = view.WorldToScreen({});
  // World y runs up and pixel rows run down: at a scale of 100 with the origin on row 360, a y of
  // 1 lands on row 260.
  state.worldToPixels = {{scale, 0}, {0, -scale}, {origin.x, view.screen.y - origin.y}};
  state.screen = {{}, view.screen};

  const Ref<Camera> camera = Camera::Main();
  // Swapped once, before either pass, so that Reset overwrites the older list and last frame's
  // stays for the comparison.
  std::swap(state.list, state.previous);
  state.textures.BeginFrame();
  const int uploads = state.textures.Uploads();
  const auto gather = [&] {
    state.list.Reset(camera ? camera->background : kBlack);
    for (Drawable* drawable : DrawingOrder()) {
      state.toPixels = state.worldToPixels;
      Guarded(nullptr, "drawing", [&] { drawable->Draw(*this); });
      // A clip left pushed must not cut the next drawable.
      state.list.PopAllClips();
    }
  };
  // The pictures that first show in this frame are read side by side, and the scene gathered again.
  state.textures.Gather();
  gather();
  if (state.textures.LoadGathered()) gather();
  // New pixels can change the look while the triangles stay the same, so uploads count as a
  // change.
  return state.textures.Uploads() != uploads || !state.list.LooksLike(state.previous);
}

void Painter::Submit() { state_->list.Submit(state_->renderer); }
int Painter::BatchCount() const { return state_->list.BatchCount(); }
Textures& Painter::GetTextures() { return state_->textures; }

}  // namespace tupsanor
