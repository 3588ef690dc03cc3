/*
 * Turns sprites, glyphs, live pictures and a few made shapes into textures, and hands out patches
 * that say where each one lies. Small bitmaps share atlas pages and large ones get a texture each,
 * under a key of sprite, divisor and silhouette. Between Gather and LoadGathered, missing pictures
 * are noted and then read together; at other times they are read on the spot. BeginFrame must open
 * each frame, since ages count from it. It may destroy textures, so a patch should not be kept
 * across it.
 */
#include "platform/render/textures.h"

#include <atomic>
#include <system_error>
#include <thread>

#include "platform/assets/scenes.h"
#include "platform/core/log.h"
#include "platform/render/sprite.h"

namespace tupsanor {
namespace {

constexpr int kPageSide = 2048;
// By the longer side, in pixels; anything larger gets its own texture.
constexpr int kLargestPacked = 512;
// Beyond this many pages as a scene begins, the atlas is mostly what earlier scenes left, and
// starts afresh; a scene that alone needs twice as many also starts afresh, but seldom.
constexpr std::size_t kMostPages = 3;
// Texture rows run from the top, so the bottom left corner has y 1.
constexpr Bounds kWholeTexture{{0, 1}, {1, 0}};
constexpr float kSmallestSide = 16;

float LongSide(const Sprite& sprite) {
  return std::max(sprite.size.x, sprite.size.y) * sprite.density;
}

// Bilinear sampling is clean up to a little under two pixels to one.
int DivisorFor(float longSide, float shrink, int largestSide) {
  constexpr float kMostShrink = 1.8f;
  float divisor = 1;
  // For a side of 1000 and a shrink of 5 the divisor goes to 2 (still 2.5 to one), then to 4
  // (1.25) and stops. The limit on the side holds whatever the shrink.
  while (longSide / divisor > static_cast<float>(largestSide) ||
         (shrink / divisor > kMostShrink && longSide / divisor > kSmallestSide)) {
    divisor *= 2;
  }
  return static_cast<int>(divisor);
}

// Each pixel the mean of a block of two by two; a lone last row or column stands for itself.
Bitmap Halved(const Bitmap& bitmap) {
  // Rounds up, so 5 pixels become 3 and the last one is met by the clamp below.
  Bitmap half((bitmap.width + 1) / 2, (bitmap.height + 1) / 2);
  for (int y = 0; y < half.height; ++y) {
    const int top = 2 * y, bottom = std::min(top + 1, bitmap.height - 1);
    for (int x = 0; x < half.width; ++x) {
      const int left = 2 * x, right = std::min(left + 1, bitmap.width - 1);
      const Bitmap::Pixel* block[] = {&bitmap.At(left, top), &bitmap.At(right, top),
                                      &bitmap.At(left, bottom), &bitmap.At(right, bottom)};
      const auto mean = [&](std::uint8_t Bitmap::Pixel::*channel) {
        // Starting at 2 rounds to the nearest. Four times 255 gives 1022, which is still 255 after
        // the division.
        int sum = 2;
        for (const Bitmap::Pixel* pixel : block) sum += pixel->*channel;
        return static_cast<std::uint8_t>(sum / 4);
      };
      half.At(x, y) = {mean(&Bitmap::Pixel::r), mean(&Bitmap::Pixel::g), mean(&Bitmap::Pixel::b),
                       mean(&Bitmap::Pixel::a)};
    }
  }
  return half;
}

Bitmap MakeSoftDot() {
  constexpr int kSide = 32;
  Bitmap dot(kSide, kSide);
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      // From 0 at the centre to 1 at the rim; the dot is full up to half of that and then fades.
      const float radius = (Vec2(x + 0.5f, y + 0.5f) / (kSide / 2.f) - Vec2{1, 1}).Length();
      dot.At(x, y) = Bitmap::White(static_cast<std::uint8_t>(255 * SmoothStep((1 - radius) * 2)));
    }
  }
  return dot;
}

Bitmap MakeDisc(int radius) {
  Bitmap disc(2 * radius, 2 * radius);
  const auto reach = static_cast<float>(radius);
  for (int y = 0; y < disc.height; ++y) {
    for (int x = 0; x < disc.width; ++x) {
      const float distance = Distance(Vec2(x + 0.5f, y + 0.5f), {reach, reach});
      // The edge fades over one pixel: full half a pixel inside the radius, half on it, nothing
      // half a pixel outside.
      disc.At(x, y) = Bitmap::White(RoundToInt(255 * Clamp01(reach + 0.5f - distance)));
    }
  }
  return disc;
}

}  // namespace

// The source is added as it is, and what lies behind is scaled by one minus the source's alpha. An
// alpha of 0 therefore adds pure light, and both kinds of brush can share this mode.
SDL_BlendMode PremultipliedBlend() {
  static const SDL_BlendMode mode = SDL_ComposeCustomBlendMode(
      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
  return mode;
}

Textures::Textures(SDL_Renderer* renderer) : renderer_(renderer) {
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer, &info);
  // `info` starts at zero, so if the query fails or reports no limit, the side of a page still
  // holds.
  largestSide_ = std::max(kPageSide, std::min(info.max_texture_width, info.max_texture_height));
}

void Textures::BeginFrame() {
  // Counted up first: the ages below, and the start of a new scene, are measured against the new
  // frame.
  ++frame_;
  NoteScene(frame_);
  std::erase_if(
      live_, [this](const auto& entry) { return frame_ - entry.second.lastDrawn > kFramesKept; });
  // Four bytes to a pixel, in 64 bits so that many large pictures cannot overflow the sum. It is
  // not lowered while erasing: over the limit, every large picture that has gone undrawn long
  // enough goes.
  std::int64_t largeBytes = 0;
  for (const auto& [key, single] : large_)
    largeBytes += std::int64_t{4} * single.width * single.height;
  std::erase_if(large_, [&](const auto& entry) {
    const int lastDrawn = entry.second.lastDrawn;
    return frame_ - lastDrawn > kFramesKept &&
           (lastDrawn < sceneStart_ || largeBytes > kLargeBytesKept);
  });

  // A scene whose drawing keeps adding pages starts afresh now and then, but not so often that it
  // reloads them in every frame; one that only holds what it made ready and drew keeps it.
  if (grewPast_ && frame_ - lastSweep_ >= 10 * kFramesKept) ClearAtlas();
}

void Textures::NoteScene(int firstFrame) {
  // BeginFrame and Prepare both call this; whichever comes first after a change does the work, and
  // the other returns here.
  if (Scenes::Changes() == scene_) return;
  scene_ = Scenes::Changes();
  sceneStart_ = firstFrame;
  if (pages_.size() > kMostPages) ClearAtlas();
}

// The patches in these maps point into the pages, so they must go together. Large and live
// pictures have textures of their own and stay.
void Textures::ClearAtlas() {
  lastSweep_ = frame_;
  grewPast_ = false;
  pages_.clear();
  packed_.clear();
  glyphs_.clear();
  dot_ = {};
  discs_.clear();
}

// Close shrinks share a key: for a side of 1000, both 2 and 3 give divisor 2, so a slow zoom
// seldom needs a new size.
Textures::PictureKey Textures::KeyOf(const Sprite& sprite, float shrink, bool silhouette) const {
  return {&sprite, DivisorFor(LongSide(sprite), shrink, largestSide_), silhouette};
}

std::optional<Patch> Textures::Find(const PictureKey& key) {
  if (const auto found = packed_.find(key); found != packed_.end()) return found->second;
  // Use marks it as drawn, which keeps BeginFrame from dropping it. Packed pictures have no age
  // and leave with their pages.
  if (const auto found = large_.find(key); found != large_.end()) return Use(found->second);
  return std::nullopt;
}

Patch Textures::Picture(const Sprite& sprite, float shrink, bool silhouette) {
  const PictureKey key = KeyOf(sprite, shrink, silhouette);
  if (const std::optional<Patch> found = Find(key)) return *found;
  // The empty patch makes Paint skip the picture in this pass.
  if (gathering_) {
    Note(key);
    return {};
  }
  // Load may read a larger size than asked, but Place also keeps the smaller ones, so the key is
  // then found.
  return Load(key) ? Find(key).value_or(Patch{}) : Patch{};
}

void Textures::Gather() { gathering_ = true; }

bool Textures::LoadGathered() {
  gathering_ = false;
  if (gathered_.empty()) {
    preparing_ = false;
    return false;
  }
  // Emptied here, so that the next gathering starts from nothing.
  std::vector<PictureKey> keys = std::exchange(gathered_, {});
  for (PictureKey& key : keys) key = ReadingOf(key);
  // Sized before any thread starts. Each thread writes just at the indices it took, so these need
  // no lock.
  std::vector<std::optional<Bitmap>> bitmaps(keys.size());
  std::vector<std::string> failures(keys.size());
  // Adding one and reading the old value is a single step, so no two threads take the same
  // picture.
  std::atomic<std::size_t> next = 0;
  const auto read = [&] {
    for (std::size_t i; (i = next++) < keys.size();) {
      // Nothing may escape a helper: the failure is logged below, as for a picture read alone.
      try {
        bitmaps[i] = Bitmap::Load(keys[i].sprite->file, keys[i].divisor);
      } catch (const std::exception& error) {
        failures[i] = error.what();
      }
    }
  };
  {
    // This thread reads as well: ten pictures on four cores take three helpers. An unknown core
    // count comes back as 0 and gives none.
    const std::size_t helpers = std::min<std::size_t>(
        keys.size() - 1, std::max(std::thread::hardware_concurrency(), 1u) - 1);
    // Joined at the end of this block, so every bitmap is complete before it is placed.
    std::vector<std::jthread> threads;
    for (std::size_t i = 0; i < helpers; ++i) {
      try {
        threads.emplace_back(read);
      } catch (const std::system_error&) {
        break;  // this thread reads the rest
      }
    }
    read();
  }
  // In the order in which they were asked for, so that the pages are laid out as they would be one
  // at a time.
  for (std::size_t i = 0; i < keys.size(); ++i) {
    // Two sizes of one sprite may have been noted, and placing one can bring the other. A sprite
    // that failed is logged once.
    if (Has(keys[i]) || unreadable_.contains(keys[i].sprite)) continue;
    try {
      // Thrown so that a failed read and a failed placement end in the same handler.
      if (!bitmaps[i]) throw std::runtime_error(failures[i]);
      Place(keys[i], std::move(*bitmaps[i]));
    } catch (const std::runtime_error& error) {
      LogError("{}", error.what());
      unreadable_.insert(keys[i].sprite);
    }
  }
  preparing_ = false;
  // True even if every read failed. Those sprites are now marked unreadable, so the second pass
  // does not try them again.
  return true;
}

void Textures::Prepare(const Sprite& sprite, float shrink, bool silhouette) {
  // The frame that will show this picture has not begun, so a new scene counts from the next one.
  NoteScene(frame_ + 1);
  const PictureKey key = KeyOf(sprite, shrink, silhouette);
  if (Has(key)) return;
  // Tells AddPage that pages made now are no sign of a scene outgrowing the atlas. While gathering
  // it stays set until LoadGathered.
  preparing_ = true;
  if (gathering_) {
    Note(key);
  } else {
    Load(key);
    preparing_ = false;
  }
}

// Called again for each quad that shows the same picture, hence the test for one already noted.
void Textures::Note(const PictureKey& key) {
  if (key.sprite->file.empty() || unreadable_.contains(key.sprite) || Contains(gathered_, key))
    return;
  gathered_.push_back(key);
}

// One that grows past its sizes is read at twice the size asked, so not again at the next step.
Textures::PictureKey Textures::ReadingOf(PictureKey key) const {
  const PictureKey smaller{key.sprite, key.divisor * 2, key.silhouette};
  // If divisor 4 is held and 2 is asked for, the file is read at 1 and Place keeps both 1 and 2.
  // The last test keeps the larger bitmap within the texture limit.
  if (key.divisor > 1 && Has(smaller) &&
      LongSide(*key.sprite) / static_cast<float>(key.divisor / 2) <=
          static_cast<float>(largestSide_)) {
    key.divisor /= 2;
  }
  return key;
}

bool Textures::Load(const PictureKey& asked) {
  if (asked.sprite->file.empty() || unreadable_.contains(asked.sprite)) return false;
  const PictureKey key = ReadingOf(asked);
  try {
    Place(key, Bitmap::Load(key.sprite->file, key.divisor));
    return true;
  } catch (const std::runtime_error& error) {
    LogError("{}", error.what());
    // Remembered, or the file would be opened and the error logged again in each frame.
    unreadable_.insert(key.sprite);
    return false;
  }
}

// With every smaller size that a picture can be drawn at, halving the one before.
void Textures::Place(const PictureKey& key, Bitmap bitmap) {
  // Before any halving, so that the smaller sizes are silhouettes too.
  if (key.silhouette) {
    for (Bitmap::Pixel& pixel : bitmap.pixels) pixel = Bitmap::White(pixel.a);
  }
  const float longSide = LongSide(*key.sprite);
  // A side of 100 is kept at divisors 1, 2, 4 and 8, that is 100, 50, 25 and 12.5 pixels, and ends
  // there. DivisorFor stops at the same bound, so it asks for none smaller. Sizes already held are
  // left alone, as patches may point to them.
  for (PictureKey at = key;; at.divisor *= 2) {
    if (!Has(at)) Keep(at, bitmap);
    if (longSide / static_cast<float>(at.divisor) <= kSmallestSide) return;
    bitmap = Halved(bitmap);
  }
}

void Textures::Keep(const PictureKey& key, const Bitmap& bitmap) {
  if (std::max(bitmap.width, bitmap.height) <= kLargestPacked) {
    packed_[key] = Pack(bitmap);
    return;
  }
  // Dated with this frame, so that it is not taken for old before it is first drawn.
  Single single{.texture = Create(bitmap.width, bitmap.height),
                .opaque = bitmap.Opaque(),
                .lastDrawn = frame_,
                .width = bitmap.width,
                .height = bitmap.height};
  Upload(single.texture.get(), {0, 0, bitmap.width, bitmap.height}, bitmap.pixels.data());
  large_[key] = std::move(single);
}

Patch Textures::Live(const LivePicture& picture) {
  // The pixels must fill the stated size exactly, since Upload reads that many bytes.
  if (picture.pixels.empty() || Count(picture.pixels) != picture.width * picture.height * 4) {
    return {};
  }
  Single& single = live_[&picture];
  // One that went undrawn may be another picture at the same address.
  bool stale = single.revision != picture.revision || single.lastDrawn < frame_ - 1;
  if (single.width != picture.width || single.height != picture.height) {
    single = {Create(picture.width, picture.height), true, 0, 0, picture.width, picture.height};
    // The new texture holds nothing yet, whatever the revision says.
    stale = true;
  }
  // Each upload makes ComposeScene report a change, so an unchanged picture must not cause one. In
  // a second pass of the same frame this is false.
  if (stale) {
    Upload(single.texture.get(), {0, 0, picture.width, picture.height}, picture.pixels.data());
    single.revision = picture.revision;
  }
  return Use(single);
}

const GlyphPatch& Textures::Glyph(const GlyphRequest& request) {
  if (const auto found = glyphs_.find(request.Key()); found != glyphs_.end()) return found->second;
  // A number that a hit throws up shows each digit first at some moment of a long fight: the
  // first digit of a size brings the others of that size.
  if (request.character >= '0' && request.character <= '9') {
    for (char32_t digit = '0'; digit <= '9'; ++digit) {
      GlyphRequest sibling = request;
      sibling.character = digit;
      // Straight to AddGlyph, since Glyph would start on the siblings again.
      if (digit != request.character && !glyphs_.contains(sibling.Key())) AddGlyph(sibling);
    }
  }
  return AddGlyph(request);
}

const GlyphPatch& Textures::AddGlyph(const GlyphRequest& request) {
  const GlyphImage image = RenderGlyph(request);
  // A glyph without pixels, such as a space, is stored with its box and an empty patch, so it is
  // not rendered each time.
  const Patch patch = image.bitmap.pixels.empty() ? Patch{} : Pack(image.bitmap);
  return glyphs_[request.Key()] = {patch, image.box};
}

// Every page has its own white spot; taking it from the preferred texture saves a change of
// texture.
Patch Textures::Plain(SDL_Texture* preferred) {
  for (const Page& page : pages_) {
    if (page.texture.get() == preferred) return page.plain;
  }
  return pages_.empty() ? AddPage().plain : pages_.front().plain;
}

Patch Textures::SoftDot() {
  // Made at first use, and again after ClearAtlas has emptied it.
  if (!dot_.texture) dot_ = Pack(MakeSoftDot());
  return dot_;
}

Patch Textures::Disc(int radius) {
  Patch& disc = discs_[radius];
  if (!disc.texture) disc = Pack(MakeDisc(radius));
  return disc;
}

SdlPtr<SDL_Texture> Textures::Create(int width, int height) {
  // A failure throws, which Load and LoadGathered catch for sprites.
  auto texture = OwnOrThrow(
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height),
      "cannot create a texture");
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  return texture;
}

void Textures::Upload(SDL_Texture* texture, const SDL_Rect& area, const void* pixels) {
  // The row length is taken from the area, so rows must follow each other without gaps.
  SDL_UpdateTexture(texture, &area, pixels, area.w * 4);
  ++uploads_;
}

Patch Textures::Use(Single& single) const {
  single.lastDrawn = frame_;
  return {single.texture.get(), kWholeTexture, single.opaque};
}

Patch Textures::Pack(const Bitmap& bitmap) {
  for (Page& page : pages_) {
    // An empty patch means that this page has no room, and the next is tried.
    if (const Patch patch = PackOn(page, bitmap); patch.texture) return patch;
  }
  return PackOn(AddPage(), bitmap);
}

// Pictures of about the same height stand side by side on a shelf.
Patch Textures::PackOn(Page& page, const Bitmap& bitmap) {
  // Room for a border of one pixel on each side, which keeps neighbours from bleeding in when
  // sampled.
  const int width = bitmap.width + 2;
  const int step = bitmap.height < 64 ? 8 : 32;
  // Rounded up so that similar heights share a shelf: 20 needs 22 and takes 24, while 100 needs
  // 102 and takes 128.
  const int height = (bitmap.height + 2 + step - 1) / step * step;
  auto shelf = std::ranges::find_if(page.shelves, [&](const Shelf& candidate) {
    return candidate.height == height && candidate.used + width <= kPageSide;
  });
  if (shelf == page.shelves.end()) {
    // Shelves are added from the top down and keep their height, so the end of the last is where
    // free space begins.
    const int top = page.shelves.empty() ? 0 : page.shelves.back().y + page.shelves.back().height;
    if (top + height > kPageSide || width > kPageSide) return {};
    shelf = page.shelves.insert(shelf, {top, height, 0});
  }
  const Bitmap padded = bitmap.Padded();
  Upload(page.texture.get(), {shelf->used, shelf->y, padded.width, padded.height},
         padded.pixels.data());
  // Steps over the border, so the patch covers the picture alone. The bottom has the larger y.
  const Vec2 bottomLeft(shelf->used + 1, shelf->y + 1 + bitmap.height);
  const Vec2 topRight(shelf->used + 1 + bitmap.width, shelf->y + 1);
  shelf->used += width;
  return {page.texture.get(), {bottomLeft / kPageSide, topRight / kPageSide}};
}

Textures::Page& Textures::AddPage() {
  Page& page = pages_.emplace_back(Page{Create(kPageSide, kPageSide)});
  // Counts the new page: outside preparation, the seventh sets the mark that BeginFrame acts on.
  grewPast_ = grewPast_ || (pages_.size() > 2 * kMostPages && !preparing_);
  Bitmap white(1, 1);
  white.At(0, 0) = Bitmap::White(255);
  page.plain = PackOn(page, white);
  // Shrunk to the middle of the white pixel, so that every corner reads pure white whatever its
  // own uv.
  page.plain.uv = Bounds::Around(page.plain.uv.Centre(), {});
  return page;
}

}  // namespace tupsanor
