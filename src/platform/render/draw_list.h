// DrawList: one frame's triangles in screen pixels, clipped and gathered into batches.
#pragma once

#include <span>
#include <vector>

#include "platform/render/textures.h"

namespace tupsanor {

class DrawList {
 public:
  void Reset(Color background);

  // Positions are pixels, `uv` is within the texture, and colours are premultiplied.
  void Add(const Patch& patch, std::span<const Vertex> vertices, std::span<const int> indices);
  void PushClip(std::span<const Vec2> convexPolygon);
  void PopClip();
  void PopAllClips();
  // Whether anything in the box can get past the clips.
  bool MayShow(const Bounds& pixels) const;

  SDL_Texture* LastTexture() const { return batches_.empty() ? nullptr : batches_.back().texture; }
  int BatchCount() const { return static_cast<int>(batches_.size()); }
  bool LooksLike(const DrawList& other) const;
  void Submit(SDL_Renderer* renderer) const;

 private:
  struct Batch {
    SDL_Texture* texture;
    bool opaque;
    int firstVertex, firstIndex;  // its indices count from that vertex
    bool operator==(const Batch&) const = default;
  };
  // Keeps the points that are not behind it.
  struct Edge {
    Vec2 point, inward;
    float Depth(Vec2 p) const { return Dot(p - point, inward); }
  };

  void Append(std::span<const Vertex> vertices);
  void AddClipped(const Vertex& a, const Vertex& b, const Vertex& c);

  SDL_Color background_{};
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
  std::vector<Batch> batches_;
  std::vector<Edge> edges_;
  std::vector<std::size_t> clipStarts_;
  std::vector<Vertex> polygon_, cut_;
};

}  // namespace tupsanor
