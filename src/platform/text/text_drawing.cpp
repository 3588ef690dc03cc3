#include "platform/render/painter.h"
#include "platform/render/textures.h"
#include "platform/text/text_layout.h"

namespace tupsanor {
namespace {

// How far the baseline lies below the middle of a Chinese character, as a share of its size.
constexpr float kBaselineDrop = 0.38f;
// Up to this many pixels every size of a still text has its own glyphs. Above it they come in
// steps, so that a large text that swells or shrinks does not fill the atlas.
constexpr float kFinestSizes = 40;

// A text that swells comes in these steps from here on up, whatever its size.
constexpr float kSmallestStep = 8;

// A quarter of an octave at or above those pixels, from `from`.
int SteppedSize(float pixels, float from) {
  const float steps = std::ceil(std::log2(pixels / from) * 4);
  return std::min(RoundToInt(from * std::exp2(steps / 4)), GlyphRequest::kLargestSize);
}

int RenderedSize(float pixels, bool swells) {
  if (swells) return SteppedSize(std::max(pixels, kSmallestStep), kSmallestStep);
  if (pixels <= kFinestSizes) return std::max(RoundToInt(pixels), 1);
  return SteppedSize(pixels, kFinestSizes);
}

// Draws the glyphs of one size in the painter's current transform.
class Pen {
 public:
  Pen(Painter& painter, float size, bool swells) : painter_(painter) {
    const Affine& toPixels = painter.ToPixels();
    const float pixels = size * painter.PixelsPerUnit();
    pixelSize_ = RenderedSize(pixels, swells);
    crisp_ = !swells && pixels <= kFinestSizes && toPixels.xAxis.y == 0 && toPixels.yAxis.x == 0 &&
             std::abs(toPixels.xAxis.x + toPixels.yAxis.y) < 0.001f * toPixels.xAxis.x;
    texel_ = crisp_ ? 1 / painter.PixelsPerUnit() : size / static_cast<float>(pixelSize_);
  }

  void SetOutline(float width) {
    // In proportion to the rendered size, so that each size has one outline.
    outline_ = std::min(RoundToInt(4 * width * static_cast<float>(pixelSize_)),
                        GlyphRequest::kWidestOutline);
  }

  void Draw(const TextLayout::Glyph& glyph, float baseline, Color color) const {
    if (glyph.character <= ' ') return;
    const GlyphPatch& image =
        painter_.GetTextures().Glyph({glyph.character, glyph.bold, pixelSize_, outline_});
    const Vec2 at = Snap({glyph.x, baseline});
    painter_.Quad(image.patch, {at + image.box.min * texel_, at + image.box.max * texel_}, color);
  }

 private:
  // Upright text is laid pixel on pixel.
  Vec2 Snap(Vec2 point) const {
    if (!crisp_) return point;
    const Vec2 pixel = painter_.ToPixels().Point(point);
    // The bias keeps a text that lies exactly between two pixels still while the camera moves.
    const Vec2 nearest{std::floor(pixel.x + 0.51f), std::floor(pixel.y + 0.51f)};
    return painter_.ToPixels().InversePoint(nearest);
  }

  Painter& painter_;
  int pixelSize_;
  int outline_ = 0;
  bool crisp_;
  float texel_;  // in local units
};

}  // namespace

void TextLayout::Draw(Painter& painter, const TextPaint& paint) const {
  if (paint.color.a <= 0 || !(style_.size * painter.PixelsPerUnit() >= 1)) return;
  Pen pen(painter, style_.size, paint.swells);
  const auto drawLines = [&](const auto& colorOf) {
    const float reach = style_.size + paint.outline;
    for (const Line& line : lines_) {
      if (!painter.Shows({{line.left - reach, line.middle - reach},
                          {line.left + line.width + reach, line.middle + reach}})) {
        continue;
      }
      for (int i = line.begin; i < std::min(line.end, paint.characters); ++i) {
        const float alpha = glyphs_[i].color.value_or(kWhite).a;
        pen.Draw(glyphs_[i], line.middle - kBaselineDrop * style_.size,
                 colorOf(glyphs_[i]) * kWhite.WithAlpha(alpha * paint.color.a));
      }
    }
  };

  if (paint.outline > 0) {
    pen.SetOutline(paint.outline / style_.size);
    drawLines([&](const Glyph&) { return paint.outlineColor; });
    pen.SetOutline(0);
  }
  drawLines([&](const Glyph& glyph) { return glyph.color.value_or(paint.color).WithAlpha(1); });
}

}  // namespace tupsanor
