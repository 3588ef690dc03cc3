#include "platform/render/bitmap.h"

#include <cmath>

#include <SDL_image.h>

#include "platform/system/sdl.h"

namespace tupsanor {
namespace {

// The premultiplied mean of a block of straight-alpha pixels.
Bitmap::Pixel Average(const SDL_Surface& source, int left, int top, int right, int bottom) {
  std::uint64_t r = 0, g = 0, b = 0, a = 0;
  for (int y = top; y < bottom; ++y) {
    const auto* at = static_cast<const std::uint8_t*>(source.pixels) + y * source.pitch + left * 4;
    for (int x = left; x < right; ++x, at += 4) {
      r += at[0] * at[3];
      g += at[1] * at[3];
      b += at[2] * at[3];
      a += 255 * at[3];
    }
  }
  const float share = 1.f / static_cast<float>(255 * (right - left) * (bottom - top));
  const auto mean = [share](std::uint64_t sum) {
    return static_cast<std::uint8_t>(std::lround(static_cast<float>(sum) * share));
  };
  return {mean(r), mean(g), mean(b), mean(a)};
}

}  // namespace

Bitmap Bitmap::Load(const std::filesystem::path& file, int divisor) {
  const std::string failure = "cannot read the picture " + file.string();
  auto source = OwnOrThrow(IMG_Load(file.c_str()), failure);
  if (source->format->format != SDL_PIXELFORMAT_RGBA32) {
    source = OwnOrThrow(SDL_ConvertSurfaceFormat(source.get(), SDL_PIXELFORMAT_RGBA32, 0), failure);
  }
  const int w = source->w, h = source->h;
  Bitmap result((w + divisor - 1) / divisor, (h + divisor - 1) / divisor);
  Pixel* out = result.pixels.data();
  for (int y = 0; y < result.height; ++y) {
    const int top = y * h / result.height, bottom = (y + 1) * h / result.height;
    for (int x = 0; x < result.width; ++x) {
      *out++ = Average(*source, x * w / result.width, top, (x + 1) * w / result.width, bottom);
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
  const SdlPtr<SDL_Surface> surface(SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<Pixel*>(pixels.data()), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32));
  if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
    ThrowSdlError("cannot write " + file.string());
  }
}

}  // namespace tupsanor
