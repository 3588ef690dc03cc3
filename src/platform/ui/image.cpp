/*
 * Draws a picture or a plain colour in a box: stretched, fitted, covering, sliced by borders or
 * with rounded corners, and filled in part. Image::Draw first finds the frame where the whole
 * picture would lie, then the part to show, and hands that part to one of the drawing helpers.
 * Borders take precedence over a radius. Straight fills shorten the part, while radial fills draw
 * it whole under a clip.
 */
#include "platform/ui/image.h"

#include "platform/assets/type.h"
#include "platform/render/painter.h"
#include "platform/render/sprite.h"
#include "platform/render/textures.h"

namespace tupsanor {
namespace {

bool Sliced(const Sprite* picture) { return picture && picture->border != std::array<float, 4>{}; }

Vec2 Divide(Vec2 a, Vec2 b) { return {a.x / b.x, a.y / b.y}; }

using Cuts = std::array<Vec2, 4>;

// Calls `paint` with the box and the texture coordinates of each of nine pieces that has an area.
template <class Paint>
void ForEachSlice(const Cuts& at, const Cuts& uv, Paint paint) {
  constexpr float kSliver = 1e-4f;
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      const Bounds piece{{at[x].x, at[y].y}, {at[x + 1].x, at[y + 1].y}};
      // Borders of zero, or borders that meet in the middle, leave pieces without area.
      if (piece.Size().x < kSliver || piece.Size().y < kSliver) continue;
      paint(piece, Bounds{{uv[x].x, uv[y].y}, {uv[x + 1].x, uv[y + 1].y}});
    }
  }
}

// In a box too small for them, the borders shrink together, so round corners stay round.
void DrawSliced(Painter& painter, const Sprite& picture, const Bounds& box, Color tint) {
  const auto [left, top, right, bottom] = picture.border;
  const Vec2 size = box.Size();
  float scale = 1;
  // Borders of 20 + 20 in a width of 30 give 0.75. If top and bottom are also 20 each in a height
  // of 20, 40 * 0.75 is still too much, and the scale drops to 0.5, which fits both ways.
  if (left + right > size.x) scale = size.x / (left + right);
  if ((top + bottom) * scale > size.y) scale = size.y / (top + bottom);

  const Vec2 low{left, bottom}, high{right, top}, one{1, 1};
  // Only the cuts in the box are scaled. Those in the texture stay at the full borders, so a
  // shrunken border still shows its whole picture.
  ForEachSlice({box.min, box.min + low * scale, box.max - high * scale, box.max},
               {Vec2{}, Divide(low, picture.size), one - Divide(high, picture.size), one},
               [&](const Bounds& piece, const Bounds& uv) {
                 painter.Quad({.sprite = &picture, .scale = scale}, piece, tint, uv);
               });
}

// A sliced disc takes a few triangles where an outline takes a hundred, and every unit has a bar.
void DrawRoundedColour(Painter& painter, const Bounds& box, float radius, Color tint) {
  const Patch disc =
      painter.GetTextures().Disc(std::max(RoundToInt(radius * painter.PixelsPerUnit()), 1));
  const Vec2 corner{radius, radius};
  // The disc's centre is given twice, so the corners take its four quarters while the pieces
  // between them stretch its middle lines over any length.
  ForEachSlice({box.min, box.min + corner, box.max - corner, box.max},
               {disc.uv.min, disc.uv.Centre(), disc.uv.Centre(), disc.uv.max},
               [&](const Bounds& piece, const Bounds& uv) {
                 painter.Quad(Patch{disc.texture, uv}, piece, tint);
               });
}

// Its edge fades out over one pixel. `frame` is where the whole picture would lie.
void DrawRounded(Painter& painter, const Sprite* picture, const Bounds& box, const Bounds& frame,
                 float radius, Color tint) {
  constexpr float kLargestDisc = 32;  // pixels
  radius = std::min({radius, box.Size().x / 2, box.Size().y / 2});
  const float pixels = radius * painter.PixelsPerUnit();
  if (!picture && pixels <= kLargestDisc) return DrawRoundedColour(painter, box, radius, tint);

  // Half a pixel to either side of the edge makes the fade one pixel wide. The limit keeps the
  // inner ring from turning inside out in a tiny box.
  const float half = std::min({0.5f / painter.PixelsPerUnit(), box.Size().x / 2, box.Size().y / 2});
  std::vector<Vertex> vertices;
  for (const float inset : {half, -half}) {
    const Bounds ring = Insets{inset, inset, inset, inset}.Inside(box);
    // Taking the inset off the radius keeps both arcs around the same centre: 10 becomes 9.5
    // inside and 10.5 outside. Passing the same `pixels` gives both rings equally many points, on
    // which the pairing of i with n + i relies.
    for (const Vec2 point : RoundedOutline(ring, radius - inset, pixels)) {
      const Vec2 uv = Divide(point - frame.min, frame.Size());
      // The outer ring may reach beyond the frame, so its coordinates are clamped to the picture.
      vertices.push_back(
          {point, {Clamp01(uv.x), Clamp01(uv.y)}, inset > 0 ? tint : tint.WithAlpha(0)});
    }
  }
  const int n = Count(vertices) / 2;
  std::vector<int> indices;
  // A fan from the first point fills the inner ring, which works because the outline is convex.
  for (int i = 1; i + 1 < n; ++i) indices.insert(indices.end(), {0, i, i + 1});
  for (int i = 0; i < n; ++i) {
    // The last point joins up with the first to close the band between the rings.
    const int next = (i + 1) % n;
    indices.insert(indices.end(), {i, n + i, n + next, i, n + next, next});
  }
  painter.Triangles({picture}, vertices, indices);
}

// The mode names the direction of growth: Right at 0.3 in a box 100 wide cuts 70 off the right
// side. A radial mode would cut nothing.
Bounds FilledPart(const Bounds& box, FillMode mode, float fill) {
  const Vec2 gone = box.Size() * (1 - fill);
  Insets cut;
  if (mode == FillMode::Right) cut.right = gone.x;
  if (mode == FillMode::Left) cut.left = gone.x;
  if (mode == FillMode::Up) cut.top = gone.y;
  if (mode == FillMode::Down) cut.bottom = gone.y;
  return cut.Inside(box);
}

// A wedge of at most half a turn that reaches beyond the box; turns count clockwise from the top.
std::array<Vec2, 5> Wedge(const Bounds& box, float fromTurn, float toTurn) {
  std::array<Vec2, 5> points{box.Centre()};
  // Going from the larger turn to the smaller gives anticlockwise points for either sign: a
  // quarter turn runs from 0 to 90 degrees.
  const float first = std::max(fromTurn, toTurn), last = std::min(fromTurn, toTurn);
  for (int i = 0; i < 4; ++i) {
    const float degrees = 90 - 360 * Lerp(first, last, static_cast<float>(i) / 3);
    // The rim lies a full diagonal from the centre. Over half a turn the points are 60 degrees
    // apart, so the chords come no nearer than about 0.87 of the diagonal, well past the box's
    // corners at 0.5.
    points[i + 1] = box.Centre() + Direction(degrees) * box.Size().Length();
  }
  return points;
}

}  // namespace

REGISTER_TYPE(Image, Graphic);
void Image::Describe(Type<Image>& type) {
  type.Field("fill", &Image::fill_).Field("fillMode", &Image::fillMode);
  type.Field("keepAspect", &Image::keepAspect).Field("cover", &Image::cover);
  type.Field("radius", &Image::radius).Method("SetFill", &Image::SetFill);
}

void Image::SetSprite(const Sprite* picture) {
  if (picture == sprite) return;
  sprite = picture;
  // The preferred size follows the picture, so the layout has to hear of the change.
  rect()->ContentChanged();
}

void Image::LoadSprite(std::string_view path) { SetSprite(LoadResource<Sprite>(path)); }

float Image::PreferredWidth() const { return sprite ? sprite->size.x : 0; }

float Image::PreferredHeight(float width) const {
  if (!sprite) return 0;
  // A sliced picture stretches in width alone and keeps its height. Others keep their shape: 200
  // by 100 at width 100 is 50 high.
  return Sliced(sprite) ? sprite->size.y : sprite->size.y * (width / sprite->size.x);
}

void Image::Draw(Painter& painter, const Bounds& box, Color tint) const {
  if (fill_ <= 0 || box.Size().x <= 0 || box.Size().y <= 0 || !painter.Shows(box)) return;
  const Sprite* picture = stateSprite ? stateSprite : sprite;
  Bounds frame = box;
  if (picture && (keepAspect || cover)) {
    const Vec2 ratio = Divide(box.Size(), picture->size);
    // A square picture of 100 in a box of 200 by 100 has the ratios 2 and 1. Fitting takes 1 and
    // leaves the sides free; covering takes 2, for a frame of 200 by 200 of which the box shows
    // the middle half. With both set, `cover` wins.
    const float scale = cover ? std::max(ratio.x, ratio.y) : std::min(ratio.x, ratio.y);
    frame = Bounds::Around(box.Centre(), picture->size * scale);
  }
  // Texture coordinates are measured against the frame and not the part, so a partial fill crops
  // the picture instead of squeezing it. A sliced picture is instead sliced anew within the part.
  const auto drawIn = [&](const Bounds& part) {
    if (Sliced(picture)) return DrawSliced(painter, *picture, part, tint);
    if (radius > 0) return DrawRounded(painter, picture, part, frame, radius, tint);
    painter.Quad(
        {picture}, part, tint,
        {Divide(part.min - frame.min, frame.Size()), Divide(part.max - frame.min, frame.Size())});
  };

  const Bounds shown = cover ? box : frame;
  if (fill_ >= 1) return drawIn(shown);
  if (fillMode != FillMode::Radial && fillMode != FillMode::RadialBack) {
    return drawIn(FilledPart(shown, fillMode, fill_));
  }
  const float way = fillMode == FillMode::Radial ? 1 : -1;
  // A wedge spans at most half a turn, so a larger fill takes two: 0.75 draws 0 to 0.5 and then
  // 0.5 to 0.75. A negative `way` runs them anticlockwise.
  for (const float from : {0.f, 0.5f}) {
    if (fill_ <= from) break;
    painter.PushClip(Wedge(shown, way * from, way * std::min(fill_, from + 0.5f)));
    drawIn(shown);
    painter.PopClip();
  }
}

}  // namespace tupsanor
