/*
 * Asks fontconfig for a font that covers Chinese, opens it with SDL_ttf, and turns characters into
 * advances and white bitmaps. Measuring and rendering share one Face per weight, and with it one
 * TTF_Font whose size is switched back and forth, so the size must be set through At before the
 * font is used. A rendered glyph is trimmed to its ink, given a margin, fattened if asked, and
 * returned with its place relative to the pen.
 */
#include "platform/text/font.h"

#include <unordered_map>

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include "platform/system/sdl.h"

namespace tupsanor {
namespace {

// Advances are measured once, at a size at which rounding does not show.
constexpr int kMeasuringSize = 1000;

struct FontFile {
  std::string path;
  int index = 0;
};

FontFile FindChineseFont(bool bold) {
  using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;
  const std::string name = std::string("Noto Sans CJK SC:lang=zh-cn") + (bold ? ":bold" : "");
  const Pattern wanted(FcNameParse(reinterpret_cast<const FcChar8*>(name.c_str())),
                       FcPatternDestroy);
  // Both substitutions must come before FcFontMatch, which expects a completed pattern.
  FcConfigSubstitute(nullptr, wanted.get(), FcMatchPattern);
  FcDefaultSubstitute(wanted.get());
  FcResult result;
  const Pattern match(FcFontMatch(nullptr, wanted.get(), &result), FcPatternDestroy);

  FcChar8* path = nullptr;
  FcCharSet* characters = nullptr;
  // Fontconfig answers with the nearest font even when the wanted one is absent, so a sample
  // character tests that Chinese is really covered.
  if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &path) != FcResultMatch ||
      FcPatternGetCharSet(match.get(), FC_CHARSET, 0, &characters) != FcResultMatch ||
      !FcCharSetHasChar(characters, U'关')) {
    throw std::runtime_error("no Chinese font is installed (on Debian: fonts-noto-cjk)");
  }
  // The path belongs to the match, so it is copied before the match is destroyed.
  FontFile file{reinterpret_cast<const char*>(path)};
  FcPatternGetInteger(match.get(), FC_INDEX, 0, &file.index);
  return file;
}

class Face {
 public:
  // It stays open until the program ends.
  static Face& Get(bool bold) {
    static Face* faces[2];
    // If opening throws, the slot stays null and the next call tries again.
    if (!faces[bold]) faces[bold] = new Face(FindChineseFont(bold));
    return *faces[bold];
  }

  float Advance(char32_t character) {
    const auto [entry, isNew] = advances_.try_emplace(character);
    if (isNew) {
      int advance = 0;
      TTF_GlyphMetrics32(At(kMeasuringSize), character, nullptr, nullptr, nullptr, nullptr,
                         &advance);
      // Kept as a share of the size: an advance of 600 at size 1000 is stored as 0.6.
      entry->second = static_cast<float>(advance) / kMeasuringSize;
    }
    return entry->second;
  }

  // The returned font has this size just until the next call with another one.
  TTF_Font* At(int pixelSize) {
    if (std::exchange(size_, pixelSize) != pixelSize) TTF_SetFontSize(font_, pixelSize);
    return font_;
  }

 private:
  explicit Face(const FontFile& file) {
    if (TTF_Init() == 0) font_ = TTF_OpenFontIndex(file.path.c_str(), size_, file.index);
    // A failed TTF_Init also leaves the font null, and so ends here too.
    if (!font_) ThrowSdlError("cannot open the font " + file.path);
    TTF_SetFontHinting(font_, TTF_HINTING_LIGHT);
  }

  TTF_Font* font_ = nullptr;
  int size_ = kMeasuringSize;
  std::unordered_map<char32_t, float> advances_;
};

std::uint8_t AlphaAt(const SDL_Surface& surface, int x, int y) {
  // The pitch counts bytes and may exceed the width times four, so rows are found before pixels.
  const auto* row = static_cast<const std::uint8_t*>(surface.pixels) + y * surface.pitch;
  return static_cast<std::uint8_t>(reinterpret_cast<const Uint32*>(row)[x] >> 24);
}

// Right and bottom are exclusive. Without ink, left stays at the surface's width and right at 0,
// so the width comes out zero or negative.
SDL_Rect InkOf(const SDL_Surface& surface) {
  int left = surface.w, top = surface.h, right = 0, bottom = 0;
  for (int y = 0; y < surface.h; ++y) {
    for (int x = 0; x < surface.w; ++x) {
      if (AlphaAt(surface, x, y) == 0) continue;
      left = std::min(left, x);
      top = std::min(top, y);
      right = std::max(right, x + 1);
      bottom = y + 1;
    }
  }
  return {left, top, right - left, bottom - top};
}

// Stamps a disc on every inked pixel. A partly covered one holds less of the shape, so its disc
// reaches less far.
Bitmap Fatten(const Bitmap& glyph, float radius) {
  const int reach = static_cast<int>(std::ceil(radius));
  struct Offset {
    int step, gain;
  };
  std::vector<Offset> disc;
  for (int y = -reach; y <= reach; ++y) {
    for (int x = -reach; x <= reach; ++x) {
      // With radius 2, a step of (2, 1) lies 2.24 away and gains -60: a solid pixel gives it 195
      // there, one of alpha 128 gives 68.
      const int gain = RoundToInt(255 * (radius - Vec2(x, y).Length()));
      if (gain > -255) disc.push_back({y * glyph.width + x, gain});
    }
  }
  Bitmap fat = glyph;
  // Keeping `reach` away from the edges holds the stamps within the bitmap; RenderGlyph's margin
  // is wider, so no ink is skipped.
  for (int y = reach; y < glyph.height - reach; ++y) {
    for (int x = reach; x < glyph.width - reach; ++x) {
      const int alpha = glyph.At(x, y).a;
      const bool inside = alpha == 255 && glyph.At(x - 1, y).a == 255 &&
                          glyph.At(x + 1, y).a == 255 && glyph.At(x, y - 1).a == 255 &&
                          glyph.At(x, y + 1).a == 255;
      if (alpha == 0 || inside) continue;
      Bitmap::Pixel* centre = &fat.At(x, y);
      for (const Offset& offset : disc) {
        const int covered = std::min(alpha + offset.gain, 255);
        // The larger value wins, so overlapping discs neither add up nor depend on their order.
        if (covered > centre[offset.step].a) centre[offset.step] = Bitmap::White(covered);
      }
    }
  }
  return fat;
}

}  // namespace

void RequireFont() { Face::Get(false); }

float GlyphAdvance(char32_t character, bool bold) { return Face::Get(bold).Advance(character); }

GlyphImage RenderGlyph(const GlyphRequest& request) {
  TTF_Font* font = Face::Get(request.bold).At(request.pixelSize);
  const SdlPtr<SDL_Surface> surface(
      TTF_RenderGlyph32_Blended(font, request.character, {255, 255, 255, 255}));
  const SDL_Rect ink = surface ? InkOf(*surface) : SDL_Rect{};
  if (ink.w <= 0) return {};

  const float radius = static_cast<float>(request.outline) / 4;
  // An outline of 6 is a radius of 1.5, rounded up to 2, plus one pixel that stays empty.
  const int margin = static_cast<int>(std::ceil(radius)) + 1;
  Bitmap bitmap(ink.w + 2 * margin, ink.h + 2 * margin);
  for (int y = 0; y < ink.h; ++y) {
    for (int x = 0; x < ink.w; ++x) {
      bitmap.At(margin + x, margin + y) = Bitmap::White(AlphaAt(*surface, ink.x + x, ink.y + y));
    }
  }
  // The surface begins at the pen, or further left when the glyph does.
  int leftmost = 0;
  TTF_GlyphMetrics32(font, request.character, &leftmost, nullptr, nullptr, nullptr, nullptr);
  // Rows count down from the surface's top, but the box has y up from the baseline. With ascent
  // 30, ink from row 8, 22 high, and margin 1, the bottom is 30 - 8 - 22 - 1 = -1.
  const Vec2 bottomLeft(std::min(leftmost, 0) + ink.x - margin,
                        TTF_FontAscent(font) - ink.y - ink.h - margin);
  const Bounds box{bottomLeft, bottomLeft + Vec2(bitmap.width, bitmap.height)};
  return {radius > 0 ? Fatten(bitmap, radius) : std::move(bitmap), box};
}

}  // namespace tupsanor
