/*
 * Triangles are cut to the active clips, turned into SDL vertices and appended to shared arrays,
 * which batches divide by texture and opacity. Clips are kept as a flat list of edges, and a point
 * must be on the inner side of each, so nested clips intersect. A frame begins with Reset, then
 * mixes Add with pushed and popped clips, and ends in Submit, which replays the batches in the
 * order they were added.
 */
#include "platform/render/draw_list.h"

#include <cstring>

#include "platform/core/strings.h"
#include "platform/render/geometry.h"

namespace tupsanor {
namespace {

SDL_Color ToBytes(Color color) {
  const auto byte = [](float value) {
    // Clamps before the cast and rounds to nearest: 0.5 gives 127.5 + 0.5 = 128. NaN fails both
    // tests and becomes 0.
    return static_cast<Uint8>(value >= 1 ? 255 : value > 0 ? value * 255 + 0.5f : 0);
  };
  return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

Vertex Between(const Vertex& a, const Vertex& b, float t) {
  return {Lerp(a.pos, b.pos, t), Lerp(a.uv, b.uv, t), Lerp(a.color, b.color, t)};
}

}  // namespace

void DrawList::Reset(Color background) {
  background_ = ToBytes(background);
  vertices_.clear();
  indices_.clear();
  batches_.clear();
  PopAllClips();
}

void DrawList::Add(const Patch& patch, std::span<const Vertex> vertices,
                   std::span<const int> indices) {
  bool crossesClip = false;
  for (const Edge& edge : edges_) {
    const auto outside =
        std::ranges::count_if(vertices, [&](const Vertex& v) { return edge.Depth(v.pos) < 0; });
    // A shape wholly behind one edge is hidden. One that lies outside without being behind a
    // single edge goes on to AddClipped, which cuts it down to nothing.
    if (outside == std::ssize(vertices)) return;
    crossesClip |= outside > 0;
  }

  // Not blending a backdrop saves a good part of a frame where there is no graphics card.
  const bool opaque =
      patch.opaque && std::ranges::all_of(vertices, [](const Vertex& v) { return v.color.a >= 1; });
  // Draw order is kept, so textures A, B, A make three batches.
  if (LastTexture() != patch.texture || batches_.back().opaque != opaque) {
    batches_.push_back({patch.texture, opaque, Count(vertices_), Count(indices_)});
  }

  if (crossesClip) {
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
      AddClipped(vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]]);
    }
  } else {
    // Must be taken before Append grows the array. If the batch starts at vertex 100 and 108 are
    // stored, first is 8 and index 2 becomes 10.
    const int first = Count(vertices_) - batches_.back().firstVertex;
    for (const int index : indices) indices_.push_back(first + index);
    Append(vertices);
  }
}

void DrawList::Append(std::span<const Vertex> vertices) {
  for (const Vertex& v : vertices) {
    vertices_.push_back({{v.pos.x, v.pos.y}, ToBytes(v.color), {Clamp01(v.uv.x), Clamp01(v.uv.y)}});
  }
}

void DrawList::AddClipped(const Vertex& a, const Vertex& b, const Vertex& c) {
  // Each edge trims the result of the one before, so a triangle may gain a corner per edge but
  // stays convex.
  polygon_.assign({a, b, c});
  for (const Edge& edge : edges_) {
    cut_.clear();
    for (std::size_t i = 0; i < polygon_.size(); ++i) {
      const Vertex& from = polygon_[i];
      const Vertex& to = polygon_[(i + 1) % polygon_.size()];
      const float fromDepth = edge.Depth(from.pos), toDepth = edge.Depth(to.pos);
      if (fromDepth >= 0) cut_.push_back(from);
      if ((fromDepth >= 0) != (toDepth >= 0)) {
        // Depths of 3 and -1 cut at 3 / 4 of the way. Their signs differ here, so the divisor
        // cannot be zero.
        cut_.push_back(Between(from, to, fromDepth / (fromDepth - toDepth)));
      }
    }
    std::swap(polygon_, cut_);
  }
  // A convex polygon splits into a fan around its first corner: five corners give (0,1,2), (0,2,3)
  // and (0,3,4).
  const int first = Count(vertices_) - batches_.back().firstVertex;
  for (int i = 2; i < static_cast<int>(polygon_.size()); ++i) {
    indices_.insert(indices_.end(), {first, first + i - 1, first + i});
  }
  Append(polygon_);
}

void DrawList::PushClip(std::span<const Vec2> polygon) {
  // The edge count before this polygon tells PopClip where to cut back to.
  clipStarts_.push_back(edges_.size());
  float area = 0;
  for (std::size_t i = 2; i < polygon.size(); ++i) {
    area += Cross(polygon[i - 1] - polygon[0], polygon[i] - polygon[0]);
  }
  if (area == 0) {
    edges_.push_back({{1e9f, 0}, {1, 0}});  // an empty shape lets nothing through
    return;
  }
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    // Reversing clockwise polygons makes the left-hand normal point inward: from (0,0) to (4,0) it
    // is (0,4). Its length is left unnormalised, since depths are used only for their sign and
    // their ratio along one edge.
    const Vec2 along = (polygon[(i + 1) % polygon.size()] - polygon[i]) * (area > 0 ? 1.f : -1.f);
    // The direction of a sliver of an edge is mostly rounding error.
    if (along.Length() > 0.01f) edges_.push_back({polygon[i], {-along.y, along.x}});
  }
}

void DrawList::PopClip() {
  if (clipStarts_.empty()) return;
  edges_.resize(clipStarts_.back());
  clipStarts_.pop_back();
}

void DrawList::PopAllClips() {
  edges_.clear();
  clipStarts_.clear();
}

bool DrawList::MayShow(const Bounds& pixels) const {
  // Tests the box's corner farthest along the inward direction. If even that is behind an edge,
  // nothing of the box shows; a true result may still be a near miss beyond a clip's corner.
  return std::ranges::all_of(edges_, [&](const Edge& edge) {
    return edge.Depth({edge.inward.x > 0 ? pixels.max.x : pixels.min.x,
                       edge.inward.y > 0 ? pixels.max.y : pixels.min.y}) >= 0;
  });
}

bool DrawList::LooksLike(const DrawList& other) const {
  // Textures are compared by pointer, not by their pixels.
  return std::memcmp(&background_, &other.background_, sizeof background_) == 0 &&
         batches_ == other.batches_ && indices_ == other.indices_ &&
         vertices_.size() == other.vertices_.size() &&
         (vertices_.empty() || std::memcmp(vertices_.data(), other.vertices_.data(),
                                           vertices_.size() * sizeof(SDL_Vertex)) == 0);
}

void DrawList::Submit(SDL_Renderer* renderer) const {
  SDL_SetRenderDrawColor(renderer, background_.r, background_.g, background_.b, 255);
  SDL_RenderClear(renderer);
  // Stands in as the batch after the last, so that every batch ends where the next begins.
  const Batch end{nullptr, false, Count(vertices_), Count(indices_)};
  for (std::size_t i = 0; i < batches_.size(); ++i) {
    const Batch& batch = batches_[i];
    const Batch& next = i + 1 < batches_.size() ? batches_[i + 1] : end;
    // A batch whose triangles were all clipped away has no indices, and its first index may lie
    // past the end of the array.
    if (next.firstIndex == batch.firstIndex) continue;
    SDL_SetTextureBlendMode(batch.texture,
                            batch.opaque ? SDL_BLENDMODE_NONE : PremultipliedBlend());
    SDL_RenderGeometry(renderer, batch.texture, &vertices_[batch.firstVertex],
                       next.firstVertex - batch.firstVertex, &indices_[batch.firstIndex],
                       next.firstIndex - batch.firstIndex);
  }
}

}  // namespace tupsanor
