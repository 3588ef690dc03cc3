// The game's one typeface, regular and bold, found among the system's fonts.
#pragma once

#include <cstdint>

#include "platform/core/math.h"
#include "platform/render/bitmap.h"

namespace tupsanor {

// Throws when the system has no font with Chinese characters; so does everything else here.
void RequireFont();

// How far the pen moves, as a share of the text's size.
float GlyphAdvance(char32_t character, bool bold);

struct GlyphRequest {
  static constexpr int kLargestSize = 400;
  static constexpr int kWidestOutline = 4 * 24;

  char32_t character;
  bool bold;
  int pixelSize;
  int outline = 0;  // how far it is fattened all round, in quarters of a pixel

  std::uint64_t Key() const {
    return character | std::uint64_t(pixelSize) << 32 | std::uint64_t(outline) << 48 |
           std::uint64_t(bold) << 63;
  }
};

struct GlyphImage {
  Bitmap bitmap;  // white; empty for a blank
  Bounds box;     // in pixels from the pen on the baseline, y up
};
GlyphImage RenderGlyph(const GlyphRequest& request);

}  // namespace tupsanor
