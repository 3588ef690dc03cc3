#include "platform/render/bitmap.h"

#include "support/engine_test.h"

namespace tupsanor {
namespace {

using BitmapTest = EngineTest;

// The premultiplied mean of colours times alphas over `count` pixels, rounded half up.
std::uint8_t Mean(std::uint64_t colourTimesAlpha, int count) {
  const std::uint64_t whole = 255 * std::uint64_t(count);
  return static_cast<std::uint8_t>((2 * colourTimesAlpha + whole) / (2 * whole));
}

// Straight alpha in the file, from a fixed sequence.
Bitmap Noise(int width, int height) {
  Bitmap bitmap(width, height);
  std::uint32_t state = 12345;
  for (Bitmap::Pixel& pixel : bitmap.pixels) {
    state = state * 1664525 + 1013904223;
    pixel = {std::uint8_t(state >> 24), std::uint8_t(state >> 16), std::uint8_t(state >> 8),
             std::uint8_t(state >> 3)};
  }
  return bitmap;
}

TEST_F(BitmapTest, AtFullSizeEveryColourIsMultipliedByItsAlphaAndRounded) {
  Bitmap straight(256, 256);
  for (int y = 0; y < 256; ++y) {
    for (int x = 0; x < 256; ++x) {
      straight.At(x, y) = {std::uint8_t(x), std::uint8_t(255 - x), std::uint8_t(x ^ y),
                           std::uint8_t(y)};
    }
  }
  straight.SavePng(scratch / "all.png");
  const Bitmap loaded = Bitmap::Load(scratch / "all.png");
  ASSERT_EQ(loaded.width, 256);
  ASSERT_EQ(loaded.height, 256);
  for (int y = 0; y < 256; ++y) {
    for (int x = 0; x < 256; ++x) {
      const Bitmap::Pixel in = straight.At(x, y);
      const Bitmap::Pixel expected{Mean(in.r * in.a, 1), Mean(in.g * in.a, 1), Mean(in.b * in.a, 1),
                                   in.a};
      ASSERT_EQ(loaded.At(x, y), expected) << x << ", " << y;
    }
  }
}

TEST_F(BitmapTest, ShrunkEachPixelIsThePremultipliedMeanOfItsBlock) {
  // Blocks of uneven sizes: 7 columns to 4 are 1, 2, 2 and 2 wide; 5 rows to 3 are 1, 2 and 2 high.
  struct Case {
    int width, height, divisor;
  };
  for (const Case& shrink : {Case{7, 5, 2}, Case{64, 48, 4}, Case{30, 17, 8}}) {
    const Bitmap straight = Noise(shrink.width, shrink.height);
    straight.SavePng(scratch / "noise.png");
    const Bitmap loaded = Bitmap::Load(scratch / "noise.png", shrink.divisor);
    const int w = straight.width, h = straight.height;
    ASSERT_EQ(loaded.width, (w + shrink.divisor - 1) / shrink.divisor);
    ASSERT_EQ(loaded.height, (h + shrink.divisor - 1) / shrink.divisor);
    for (int y = 0; y < loaded.height; ++y) {
      for (int x = 0; x < loaded.width; ++x) {
        std::uint64_t r = 0, g = 0, b = 0, a = 0;
        int count = 0;
        for (int sy = y * h / loaded.height; sy < (y + 1) * h / loaded.height; ++sy) {
          for (int sx = x * w / loaded.width; sx < (x + 1) * w / loaded.width; ++sx, ++count) {
            const Bitmap::Pixel in = straight.At(sx, sy);
            r += in.r * in.a, g += in.g * in.a, b += in.b * in.a, a += 255 * in.a;
          }
        }
        const Bitmap::Pixel expected{Mean(r, count), Mean(g, count), Mean(b, count),
                                     Mean(a, count)};
        ASSERT_EQ(loaded.At(x, y), expected)
            << shrink.width << " by " << shrink.height << " at " << x << ", " << y;
      }
    }
  }
}

TEST_F(BitmapTest, LoadingWhatIsNoPictureThrows) {
  WriteContent("not.png", "plain words");
  EXPECT_THROW(Bitmap::Load(scratch / "content" / "not.png"), std::runtime_error);
  EXPECT_THROW(Bitmap::Load(scratch / "missing.png", 2), std::runtime_error);
}

}  // namespace
}  // namespace tupsanor
