// Textures: the pictures and glyphs that are on the graphics device. Each is loaded when it is
// first drawn or made ready, at about the size it has on the screen, with its smaller sizes from
// the same reading of the file. Small ones share atlas pages; a large one has a texture to itself.
// What a scene has drawn stays while the scene lasts, so a picture that comes back is not read
// again; a large one that the next scene leaves undrawn gives its texture back.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <unordered_map>

#include "platform/render/bitmap.h"
#include "platform/render/painter.h"
#include "platform/system/sdl.h"
#include "platform/text/font.h"

namespace tupsanor {

struct Patch {
  SDL_Texture* texture = nullptr;  // null when there is nothing to draw
  Bounds uv;                       // where the bottom left and top right corners are in it
  bool opaque = false;
};

struct GlyphPatch {
  Patch patch;
  Bounds box;  // in pixels from the pen, y up
};

// All colours are premultiplied, so that glow and ordinary drawing share one blend mode.
SDL_BlendMode PremultipliedBlend();

class Textures {
 public:
  static constexpr int kFramesKept = 300;
  // Beyond this, a large picture undrawn for kFramesKept frames goes even within its scene.
  static constexpr std::int64_t kLargeBytesKept = std::int64_t{96} << 20;

  explicit Textures(SDL_Renderer* renderer);

  // `shrink` is how many of the file's pixels fall on one of the screen. A silhouette is the
  // picture's shape in white. A file that cannot be read is logged once.
  Patch Picture(const Sprite& sprite, float shrink, bool silhouette = false);
  // Loads now what Picture would load at that shrink, so that drawing it later reads no file;
  // between Gather and LoadGathered, together with the others.
  void Prepare(const Sprite& sprite, float shrink, bool silhouette = false);
  Patch Live(const LivePicture& picture);
  const GlyphPatch& Glyph(const GlyphRequest& request);
  // On the given texture when that is a page, so that the batch goes on.
  Patch Plain(SDL_Texture* preferred);
  Patch SoftDot();
  // A white disc with a smooth edge, of that radius in pixels.
  Patch Disc(int radius);

  // Patches from before this call may no longer be used.
  void BeginFrame();
  // Until LoadGathered, a picture that is not on the device yet is only noted, and draws nothing.
  void Gather();
  // Reads the noted pictures side by side and puts them on the device; false when none was noted.
  bool LoadGathered();

  // Counts every transfer of pixels to the device.
  int Uploads() const { return uploads_; }
  int TextureCount() const {
    return static_cast<int>(pages_.size() + large_.size() + live_.size());
  }

 private:
  struct Shelf {
    int y, height, used;
  };
  struct Page {
    SdlPtr<SDL_Texture> texture;
    std::vector<Shelf> shelves;
    Patch plain;
  };
  struct Single {
    SdlPtr<SDL_Texture> texture;
    bool opaque = false;
    int lastDrawn = 0;
    std::uint64_t revision = 0;
    int width = 0, height = 0;
  };
  struct PictureKey {
    const Sprite* sprite;
    int divisor;
    bool silhouette;
    auto operator<=>(const PictureKey&) const = default;
  };

  SdlPtr<SDL_Texture> Create(int width, int height);
  void Upload(SDL_Texture* texture, const SDL_Rect& area, const void* pixels);
  Patch Use(Single& single) const;
  PictureKey KeyOf(const Sprite& sprite, float shrink, bool silhouette) const;
  std::optional<Patch> Find(const PictureKey& key);
  bool Has(const PictureKey& key) const { return packed_.contains(key) || large_.contains(key); }
  // Notes a picture to be read by LoadGathered.
  void Note(const PictureKey& key);
  // The size at which a picture asked for at `key` is read.
  PictureKey ReadingOf(PictureKey key) const;
  // False when the file cannot be read, which is logged once.
  bool Load(const PictureKey& asked);
  void Place(const PictureKey& key, Bitmap bitmap);
  void Keep(const PictureKey& key, const Bitmap& bitmap);
  // `firstFrame` is the number of the frame that a new scene would begin with.
  void NoteScene(int firstFrame);
  void ClearAtlas();
  const GlyphPatch& AddGlyph(const GlyphRequest& request);
  Patch Pack(const Bitmap& bitmap);
  Patch PackOn(Page& page, const Bitmap& bitmap);
  Page& AddPage();

  SDL_Renderer* renderer_;
  int largestSide_ = 0;
  std::vector<Page> pages_;
  std::map<PictureKey, Patch> packed_;
  std::map<PictureKey, Single> large_;
  std::map<const LivePicture*, Single> live_;
  std::unordered_map<std::uint64_t, GlyphPatch> glyphs_;
  std::set<const Sprite*> unreadable_;
  bool gathering_ = false;
  bool preparing_ = false;  // what is loaded now was made ready rather than drawn
  bool grewPast_ = false;   // drawing added a page beyond twice the pages a scene begins with
  std::vector<PictureKey> gathered_;
  Patch dot_;
  std::map<int, Patch> discs_;
  int frame_ = 0;
  int lastSweep_ = 0;
  int scene_ = 0;       // the scene change last seen
  int sceneStart_ = 0;  // the frame that it began with
  int uploads_ = 0;
};

}  // namespace tupsanor
