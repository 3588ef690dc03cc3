#include "platform/render/bitmap.h"

#include <bit>
#include <cstring>

#include <png.h>

namespace tupsanor {
namespace {

// As std::lround for a mean of bytes, which is never negative; the library's call would be the most
// of a shrink's time.
std::uint8_t RoundToByte(float value) {
  const int whole = static_cast<int>(value);
  return static_cast<std::uint8_t>(whole + (value - static_cast<float>(whole) >= 0.5f));
}

// The premultiplied mean of a block of straight-alpha pixels.
Bitmap::Pixel Average(const Bitmap& source, int left, int top, int right, int bottom) {
  std::uint64_t r = 0, g = 0, b = 0, a = 0;
  for (int y = top; y < bottom; ++y) {
    const Bitmap::Pixel* at = &source.At(left, y);
    for (int x = left; x < right; ++x, ++at) {
      r += at->r * at->a;
      g += at->g * at->a;
      b += at->b * at->a;
      a += 255 * at->a;
    }
  }
  const float share = 1.f / static_cast<float>(255 * (right - left) * (bottom - top));
  const auto mean = [share](std::uint64_t sum) {
    return RoundToByte(static_cast<float>(sum) * share);
  };
  return {mean(r), mean(g), mean(b), mean(a)};
}

// A pixel's colours times its alpha, rounded as Average rounds them. Red and blue share a word:
// each product fits in 16 bits, and (t + t / 256) / 256 with t = product + 128 is product / 255
// rounded.
Bitmap::Pixel Premultiplied(Bitmap::Pixel pixel) {
  static_assert(std::endian::native == std::endian::little, "red is the word's lowest byte");
  std::uint32_t word;
  std::memcpy(&word, &pixel, 4);
  const std::uint32_t alpha = word >> 24;
  constexpr std::uint32_t kLanes = 0x00ff00ff;
  std::uint32_t redBlue = (word & kLanes) * alpha + 0x00800080;
  std::uint32_t green = (word >> 8 & 0xff) * alpha + 0x80;
  redBlue = (redBlue + (redBlue >> 8 & kLanes)) >> 8 & kLanes;
  green = (green + (green >> 8)) >> 8;
  word = redBlue | green << 8 | alpha << 24;
  std::memcpy(&pixel, &word, 4);
  return pixel;
}

}  // namespace

Bitmap ReadStraight(const std::filesystem::path& file) {
  // Whatever ends the reading, the library lets go of the file.
  struct Image : png_image {
    Image() : png_image{} { version = PNG_IMAGE_VERSION; }
    ~Image() { png_image_free(this); }
  } image;
  const auto fail = [&](const std::string& reason) {
    throw std::runtime_error("cannot read the picture " + file.string() + ": " + reason);
  };
  if (!png_image_begin_read_from_file(&image, file.c_str())) fail(image.message);
  // A damaged header must not ask for gigabytes: no picture of the game comes near this.
  constexpr std::uint64_t kMostPixels = 8192 * 8192;
  if (std::uint64_t(image.width) * image.height > kMostPixels) fail("it is too large");
  // Sixteen-bit samples are on the same curve as eight-bit ones, not linear light.
  image.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
  image.format = PNG_FORMAT_RGBA;
  Bitmap bitmap(static_cast<int>(image.width), static_cast<int>(image.height));
  if (!png_image_finish_read(&image, nullptr, bitmap.pixels.data(), 0, nullptr)) {
    fail(image.message);
  }
  return bitmap;
}

Bitmap Bitmap::Load(const std::filesystem::path& file, int divisor) {
  Bitmap source = ReadStraight(file);
  const int w = source.width, h = source.height;
  Bitmap result((w + divisor - 1) / divisor, (h + divisor - 1) / divisor);
  if (result.width == w && result.height == h) {
    for (Pixel& pixel : source.pixels) pixel = Premultiplied(pixel);
    return source;
  }
  Pixel* out = result.pixels.data();
  for (int y = 0; y < result.height; ++y) {
    const int top = y * h / result.height, bottom = (y + 1) * h / result.height;
    for (int x = 0; x < result.width; ++x) {
      *out++ = Average(source, x * w / result.width, top, (x + 1) * w / result.width, bottom);
    }
  }
  return result;
}

bool Bitmap::Opaque() const {
  return std::ranges::all_of(pixels, [](Pixel pixel) { return pixel.a == 255; });
}

Bitmap Bitmap::Padded() const {
  Bitmap padded(width + 2, height + 2);
  for (int y = 0; y < padded.height; ++y) {
    const Pixel* row = &At(0, std::clamp(y - 1, 0, height - 1));
    padded.At(0, y) = row[0];
    std::copy_n(row, width, &padded.At(1, y));
    padded.At(width + 1, y) = row[width - 1];
  }
  return padded;
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(width);
  image.height = static_cast<png_uint_32>(height);
  image.format = PNG_FORMAT_RGBA;
  if (!png_image_write_to_file(&image, file.c_str(), 0, pixels.data(), 0, nullptr)) {
    throw std::runtime_error("cannot write " + file.string() + ": " + image.message);
  }
}

}  // namespace tupsanor
