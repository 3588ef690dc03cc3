/*
 * Wraps SVG fragments in a document of their own, has librsvg and cairo paint them, and works on
 * the pixels that come back. Render is the base: it parses through Load, draws into premultiplied
 * memory and converts that to straight RGBA. RenderCropped measures the markup, calls Render on
 * that larger area and cuts the clear border down to a margin. Bleed and EncodePng take a finished
 * Bitmap, so colours that Bleed spreads reach a file only if it runs before EncodePng.
 */
#include "raster.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>

#include <fmt/format.h>
#include <librsvg/rsvg.h>
#include <zlib.h>

namespace bake {
namespace {

// Render refuses anything longer. At the limit a bitmap has 16384 * 16384 = 268435456 pixels,
// which still fits the int indices used below.
constexpr int kLongestSide = 16384;
constexpr int kMargin = 2;  // Clear pixels around a cropped picture.

void Check(GError* error) {
  if (!error) return;
  const std::string message = error->message;
  g_error_free(error);
  throw std::runtime_error(message);
}

auto Load(std::string_view markup, const Box& frame) {
  const std::string document = fmt::format(
      R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" )"
      R"(viewBox="{} {} {} {}">{}</svg>)",
      frame.x, frame.y, frame.width, frame.height, markup);
  GError* error = nullptr;
  std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(document.data()), document.size(),
                                &error),
      g_object_unref);
  Check(error);
  return handle;
}

// Whole art units around all that the markup draws, with room for blurs.
Box RoughBounds(std::string_view markup) {
  // The viewBox and the viewport have the same size, so one pixel is one art unit and the ink is
  // merely shifted by kReach. Ink from 2058 with width 20 means art from 10, and gives a box from
  // -6 with width 52.
  constexpr double kReach = 2048, kSlack = 16;
  const auto handle = Load(markup, {-kReach, -kReach, 2 * kReach, 2 * kReach});
  const RsvgRectangle viewport{0, 0, 2 * kReach, 2 * kReach};
  RsvgRectangle ink{};
  GError* error = nullptr;
  rsvg_handle_get_geometry_for_layer(handle.get(), nullptr, &viewport, &ink, nullptr, &error);
  Check(error);
  return {std::floor(ink.x - kReach - kSlack), std::floor(ink.y - kReach - kSlack),
          std::ceil(ink.width + 2 * kSlack), std::ceil(ink.height + 2 * kSlack)};
}

// Cairo stores colour multiplied by alpha; this divides it out again, with rounding. At alpha 128
// a stored red of 64 becomes (64 * 255 + 64) / 128 = 128. A clear pixel has no colour to recover
// and would divide by zero.
Bitmap::Pixel Unpremultiply(uint32_t argb) {
  const uint32_t alpha = argb >> 24;
  if (alpha == 0) return {};
  const auto channel = [&](int shift) {
    return static_cast<uint8_t>(std::min(255u, ((argb >> shift & 255) * 255 + alpha / 2) / alpha));
  };
  return {channel(16), channel(8), channel(0), static_cast<uint8_t>(alpha)};
}

std::string BigEndian(uint32_t value) {
  return {static_cast<char>(value >> 24), static_cast<char>(value >> 16),
          static_cast<char>(value >> 8), static_cast<char>(value)};
}

std::string Chunk(std::string_view type, std::string_view data) {
  // In a PNG chunk the length counts the data alone, while the checksum covers the type as well.
  const std::string body = std::string(type).append(data);
  return BigEndian(data.size()) + body +
         BigEndian(crc32(0, reinterpret_cast<const Bytef*>(body.data()), body.size()));
}

}  // namespace

Bitmap Render(std::string_view markup, const Box& frame, double density) {
  const double width = std::ceil(frame.width * density - 1e-6);
  const double height = std::ceil(frame.height * density - 1e-6);
  // Written as a negation so that a NaN size, for which each of these comparisons is false, is
  // refused too.
  if (!(width >= 1 && width <= kLongestSide && height >= 1 && height <= kLongestSide)) {
    throw std::runtime_error(fmt::format("cannot draw {} by {} pixels", width, height));
  }
  Bitmap bitmap{frame, static_cast<int>(width), static_cast<int>(height), {}};
  std::vector<uint32_t> argb(static_cast<size_t>(width * height));

  const auto handle = Load(markup, frame);
  cairo_surface_t* surface = cairo_image_surface_create_for_data(
      reinterpret_cast<unsigned char*>(argb.data()), CAIRO_FORMAT_ARGB32, bitmap.width,
      bitmap.height, bitmap.width * 4);
  cairo_t* context = cairo_create(surface);
  // The size before rounding up, so that the scale is exactly density and the drawing is not
  // stretched to whole pixels.
  const RsvgRectangle viewport{0, 0, frame.width * density, frame.height * density};
  GError* error = nullptr;
  rsvg_handle_render_document(handle.get(), context, &viewport, &error);
  cairo_destroy(context);
  cairo_surface_destroy(surface);
  Check(error);

  bitmap.pixels.resize(argb.size());
  std::ranges::transform(argb, bitmap.pixels.begin(), Unpremultiply);
  return bitmap;
}

Bitmap RenderCropped(std::string_view markup, double density) {
  const Bitmap whole = Render(markup, RoughBounds(markup), density);
  // The edges start crossed over, so the first visible pixel sets them all, and a right edge still
  // at 0 means that there was none.
  int left = whole.width, top = whole.height, right = 0, bottom = 0;
  for (int y = 0; y < whole.height; ++y) {
    for (int x = 0; x < whole.width; ++x) {
      if (whole.pixels[y * whole.width + x][3] == 0) continue;
      left = std::min(left, std::max(x - kMargin, 0));
      top = std::min(top, std::max(y - kMargin, 0));
      right = std::max(right, std::min(x + 1 + kMargin, whole.width));
      bottom = std::min(y + 1 + kMargin, whole.height);
    }
  }
  if (right == 0) throw std::runtime_error("the picture is empty");

  Bitmap cropped{{whole.box.x + left / density, whole.box.y + top / density,
                  (right - left) / density, (bottom - top) / density},
                 right - left,
                 bottom - top,
                 {}};
  for (int y = top; y < bottom; ++y) {
    const auto row = whole.pixels.begin() + y * whole.width;
    cropped.pixels.insert(cropped.pixels.end(), row + left, row + right);
  }
  return cropped;
}

void Bleed(Bitmap& bitmap) {
  // A breadth-first flood from the visible pixels: each clear one copies its nearest.
  const int width = bitmap.width, count = static_cast<int>(bitmap.pixels.size());
  std::vector<char> coloured(count);
  std::vector<int> queue;
  queue.reserve(count);
  for (int i = 0; i < count; ++i) {
    coloured[i] = bitmap.pixels[i][3] != 0;
    if (coloured[i]) queue.push_back(i);
  }
  for (size_t head = 0; head < queue.size() && std::ssize(queue) < count; ++head) {
    const int from = queue[head], x = from % width;
    // A step off the side of a row is marked -1. Steps above the first row or below the last land
    // outside 0 to count, and the same test drops them.
    for (const int to :
         {x > 0 ? from - 1 : -1, x + 1 < width ? from + 1 : -1, from - width, from + width}) {
      if (to < 0 || to >= count || coloured[to]) continue;
      coloured[to] = true;
      bitmap.pixels[to] = bitmap.pixels[from];
      // The copied alpha goes back to 0, which keeps the picture's look; coloured, not alpha,
      // records that the pixel is done.
      bitmap.pixels[to][3] = 0;
      queue.push_back(to);
    }
  }
}

std::string EncodePng(const Bitmap& bitmap, std::string_view sprite) {
  constexpr Bytef kDifferenceFromLeft = 1;
  std::vector<Bytef> rows;
  rows.reserve(bitmap.pixels.size() * 4 + bitmap.height);
  for (int y = 0; y < bitmap.height; ++y) {
    rows.push_back(kDifferenceFromLeft);
    Bitmap::Pixel left{};
    for (int x = 0; x < bitmap.width; ++x) {
      const Bitmap::Pixel& pixel = bitmap.pixels[y * bitmap.width + x];
      // Differences wrap at 256 and the reader's sum wraps back: 10 after 250 is stored as 16, and
      // 250 + 16 = 266 gives 10 again.
      for (int c = 0; c < 4; ++c) rows.push_back(pixel[c] - left[c]);
      left = pixel;
    }
  }
  uLongf size = compressBound(rows.size());
  std::string packed(size, '\0');
  if (compress2(reinterpret_cast<Bytef*>(packed.data()), &size, rows.data(), rows.size(), 4)) {
    throw std::runtime_error("cannot compress the picture");
  }
  packed.resize(size);

  const std::string eight_bit_rgba = {8, 6, 0, 0, 0};
  return "\x89PNG\r\n\x1a\n" +
         Chunk("IHDR", BigEndian(bitmap.width) + BigEndian(bitmap.height) + eight_bit_rgba) +
         Chunk("tEXt", fmt::format("sprite{}{}", '\0', sprite)) + Chunk("IDAT", packed) +
         Chunk("IEND", "");
}

}  // namespace bake
