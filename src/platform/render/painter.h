// Painter: what drawables draw with. It clips triangles and gathers them into few batches.
#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "platform/render/camera.h"

struct SDL_Renderer;

namespace tupsanor {

class Sprite;
class Textures;
struct Patch;

struct Vertex {
  Vec2 pos;
  Vec2 uv;  // from (0, 0) at the picture's bottom left to (1, 1) at its top right
  Color color;
};

inline constexpr Bounds kWholePicture{{0, 0}, {1, 1}};

// A picture whose pixels change, such as a video's: rows from the top, bytes R, G, B, A, opaque.
struct LivePicture {
  int width = 0, height = 0;
  std::vector<std::uint8_t> pixels;
  std::uint64_t revision = 0;  // raise it after each change
};

struct Brush {
  const Sprite* sprite = nullptr;  // null paints the plain colour
  // Local units to an art unit, which decides how finely the picture is sampled. At 0 it is judged
  // from the first triangle; the pieces of a sliced picture should say.
  float scale = 0;
  float flash = 0;
  bool additive = false;
  bool soft = false;  // without a sprite, paints a dot that fades at its rim
};

class Painter {
 public:
  explicit Painter(SDL_Renderer* renderer);
  ~Painter();

  // Positions are local to this transform, y up. Each drawable begins with the identity.
  void SetTransform(const Affine& localToWorld);
  // From local units to pixels from the top left corner.
  const Affine& ToPixels() const;
  float PixelsPerUnit() const;
  // False when nothing inside the box could show: for skipping work, never needed.
  bool Shows(const Bounds& box) const;

  void Quad(const Brush& brush, const Bounds& box, Color color, const Bounds& uv = kWholePicture);
  void Triangles(const Brush& brush, std::span<const Vertex> vertices,
                 std::span<const int> indices);
  // Triangles that share the first vertex: a convex polygon, or a sector about its centre.
  void Fan(const Brush& brush, std::span<const Vertex> vertices);
  void Quad(const LivePicture& picture, const Bounds& box, Color color);
  // A piece of a texture, such as a glyph.
  void Quad(const Patch& patch, const Bounds& box, Color color);

  // Until the matching pop, nothing is drawn outside the shape. Clips nest, and keep their place
  // when the transform changes.
  void PushClip(const Bounds& box);
  void PushClip(std::span<const Vec2> convexPolygon);
  void PopClip();

  // Gathers the scene as the main camera sees it; false when it looks just as it did last time.
  bool ComposeScene();
  // Sends what was gathered to the graphics device.
  void Submit();
  int BatchCount() const;
  Textures& GetTextures();

 private:
  // Pixels of the sprite's file to one of the screen.
  float ShrinkOf(const Brush& brush, const Vertex& a, const Vertex& b, const Vertex& c) const;
  // `share` scales the colour; `covering` is how much of what lies behind is hidden.
  void Paint(const Patch& patch, std::span<const Vertex> vertices, std::span<const int> indices,
             float share = 1, float covering = 1);

  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace tupsanor
