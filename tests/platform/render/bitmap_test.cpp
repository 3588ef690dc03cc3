/*
 * Checks the PNG reader against files whose expected pixels are worked out independently. Loading
 * gives premultiplied colours, optionally shrunk by a divisor, so the tests keep the
 * straight-alpha source and derive the expectation from it with Mean. SavePng writes the files for
 * the tests of size; Png assembles the rarer layouts chunk by chunk, and damaged files are made by
 * cutting or altering its output.
 */
#include "platform/render/bitmap.h"

#include "support/engine_test.h"

namespace tupsanor {
namespace {

using namespace std::string_literals;
using BitmapTest = EngineTest;

// The premultiplied mean of colours times alphas over `count` pixels, rounded half up.
std::uint8_t Mean(std::uint64_t colourTimesAlpha, int count) {
  // Doubling both sides adds the half in whole numbers: colour 200 at alpha 128 gives (51200 +
  // 255) / 510, which is 100. For a mean alpha the caller passes 255 times the sum, so that the
  // same division gives the plain mean.
  const std::uint64_t whole = 255 * std::uint64_t(count);
  return static_cast<std::uint8_t>((2 * colourTimesAlpha + whole) / (2 * whole));
}

// Straight alpha in the file, from a fixed sequence.
Bitmap Noise(int width, int height) {
  Bitmap bitmap(width, height);
  std::uint32_t state = 12345;
  for (Bitmap::Pixel& pixel : bitmap.pixels) {
    // Unsigned arithmetic wraps, so the sequence is the same on each run and platform.
    state = state * 1664525 + 1013904223;
    pixel = {std::uint8_t(state >> 24), std::uint8_t(state >> 16), std::uint8_t(state >> 8),
             std::uint8_t(state >> 3)};
  }
  return bitmap;
}

// A PNG file made byte by byte, in the layouts that the game's own pictures never use. The pixels
// are kept in stored deflate blocks, so nothing here shares code with what reads them.
std::string Chunk(std::string_view type, std::string_view data) {
  const auto bigEndian = [](std::uint32_t value) {
    return std::string{char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
  };
  const std::string typed = std::string(type) + std::string(data);
  // The checksum covers type and data but not the length, and takes the lowest bit of each byte
  // first, as PNG demands.
  std::uint32_t crc = 0xffffffff;
  for (const char c : typed) {
    crc ^= std::uint8_t(c);
    for (int bit = 0; bit < 8; ++bit) crc = crc >> 1 ^ (crc & 1 ? 0xedb88320 : 0);
  }
  return bigEndian(std::uint32_t(data.size())) + typed + bigEndian(~crc);
}

struct Layout {
  int colourType, depth, width;
  std::vector<std::vector<int>> pixels;  // the samples of each pixel, row after row
  std::string chunks = {};               // between the header and the pixels
  bool interlaced = false;
};

std::string Header(int width, int height, int depth, int colourType, bool interlaced) {
  std::string header;
  for (const int side : {width, height}) {
    for (const int shift : {24, 16, 8, 0}) header += char(side >> shift);
  }
  return Chunk("IHDR", header + char(depth) + char(colourType) + '\0' + '\0' + char(interlaced));
}

std::string Png(const Layout& layout) {
  // The height follows from the pixel count, which must be a multiple of the width.
  const int width = layout.width, height = int(layout.pixels.size()) / width;
  std::string lines;
  const auto addLine = [&](int y, int firstX, int stepX) {
    lines += '\0';  // no filter
    int bits = 0, pending = 0;
    for (int x = firstX; x < width; x += stepX) {
      for (const int sample : layout.pixels[y * width + x]) {
        // Sixteen-bit samples put out the high byte here and the low byte through the code below.
        // Smaller ones gather, first sample highest, until a byte is full: 0, 1, 2, 3 at two bits
        // become 0x1b.
        if (layout.depth == 16) lines += char(sample >> 8);
        pending = pending << std::min(layout.depth, 8) | (sample & 0xff);
        bits += std::min(layout.depth, 8);
        if (bits == 8) lines += char(pending), bits = pending = 0;
      }
    }
    // A row ends on a byte boundary, padded with zeros on the right: 1, 0, 1 at one bit gives
    // 0xa0.
    if (bits) lines += char(pending << (8 - bits));
  };
  // Adam7's passes: the first column and row of each, and its steps.
  struct Pass {
    int x, y, stepX, stepY;
  };
  const std::vector<Pass> passes =
      layout.interlaced ? std::vector<Pass>{{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                                            {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}}
                        : std::vector<Pass>{{0, 0, 1, 1}};
  for (const Pass& pass : passes) {
    // A pass without columns has no rows either; without this skip its rows would still add their
    // filter bytes. A picture of 5 by 5 has pixels in all seven passes.
    if (pass.x >= width) continue;
    for (int y = pass.y; y < height; y += pass.stepY) addLine(y, pass.x, pass.stepX);
  }

  std::uint32_t low = 1, high = 0;
  for (const char c : lines) low = (low + std::uint8_t(c)) % 65521, high = (high + low) % 65521;
  const std::uint32_t adler = high << 16 | low;
  std::string deflated = "\x78\x01";
  // A stored block holds at most 65535 bytes, since its length is a 16-bit number, written low
  // byte first and followed by its complement. The test for zero gives even empty data the one
  // final block that the stream needs.
  for (std::size_t at = 0; at == 0 || at < lines.size(); at += 65535) {
    const std::size_t size = std::min<std::size_t>(lines.size() - at, 65535);
    deflated += char(at + size == lines.size());
    deflated += {char(size), char(size >> 8), char(~size), char(~size >> 8)};
    deflated += lines.substr(at, size);
  }
  deflated += {char(adler >> 24), char(adler >> 16), char(adler >> 8), char(adler)};
  return "\x89PNG\r\n\x1a\n"s +
         Header(width, height, layout.depth, layout.colourType, layout.interlaced) + layout.chunks +
         Chunk("IDAT", deflated) + Chunk("IEND", "");
}

TEST_F(BitmapTest, AtFullSizeEveryColourIsMultipliedByItsAlphaAndRounded) {
  // Red takes its value from the column and alpha from the row, so all 65536 pairs of colour and
  // alpha occur, in green and blue as well.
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
        // Each block ends where the next begins, so no source pixel is missed or counted twice.
        // For 7 columns to 4, block 1 runs from 7 / 4 = 1 up to 14 / 4 = 3, which is columns 1 and
        // 2.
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

TEST_F(BitmapTest, EveryLayoutOfPixelsReadsAsTheSameColours) {
  struct Case {
    const char* name;
    Layout layout;
    std::vector<Bitmap::Pixel> straight;
  };
  std::vector<std::vector<int>> noise;
  std::vector<Bitmap::Pixel> noiseColours;
  for (const Bitmap::Pixel pixel : Noise(5, 5).pixels) {
    noise.push_back({pixel.r, pixel.g, pixel.b, pixel.a});
    noiseColours.push_back(pixel);
  }
  // Data that holds zero bytes needs the s suffix, or the text would end at the first of them. The
  // palette has four entries and three alphas, so the last is opaque. A multiple of 257 repeats
  // its byte, as 10 * 257 = 0x0a0a, and thus reads as 10 in eight bits.
  const std::vector<Case> cases = {
      {"grey",
       {0, 8, 2, {{0}, {128}, {200}, {255}}},
       {{0, 0, 0, 255}, {128, 128, 128, 255}, {200, 200, 200, 255}, {255, 255, 255, 255}}},
      {"grey of one bit",
       {0, 1, 3, {{1}, {0}, {1}}},
       {{255, 255, 255, 255}, {0, 0, 0, 255}, {255, 255, 255, 255}}},
      {"grey with a transparent value",
       {0, 8, 2, {{128}, {77}}, Chunk("tRNS", "\0\x80"s)},
       {{128, 128, 128, 0}, {77, 77, 77, 255}}},
      {"grey and alpha",
       {4, 8, 2, {{90, 40}, {250, 255}}},
       {{90, 90, 90, 40}, {250, 250, 250, 255}}},
      {"a palette of two bits, partly transparent",
       {3,
        2,
        4,
        {{0}, {1}, {2}, {3}},
        Chunk("PLTE", "\xff\0\0\0\xff\0\0\0\xff\x0a\x14\x1e"s) + Chunk("tRNS", "\xff\x80\0"s)},
       {{255, 0, 0, 255}, {0, 255, 0, 128}, {0, 0, 255, 0}, {10, 20, 30, 255}}},
      {"colour with a transparent colour",
       {2, 8, 2, {{1, 2, 3}, {4, 5, 6}}, Chunk("tRNS", "\0\x01\0\x02\0\x03"s)},
       {{1, 2, 3, 0}, {4, 5, 6, 255}}},
      {"sixteen bits",
       {6,
        16,
        2,
        {{10 * 257, 20 * 257, 30 * 257, 65535}, {200 * 257, 100 * 257, 50 * 257, 128 * 257}}},
       {{10, 20, 30, 255}, {200, 100, 50, 128}}},
      {"interlaced", {6, 8, 5, noise, "", true}, noiseColours},
  };
  for (const Case& test : cases) {
    WriteContent("layout.png", Png(test.layout));
    const Bitmap loaded = Bitmap::Load(scratch / "content" / "layout.png");
    ASSERT_EQ(loaded.pixels.size(), test.straight.size()) << test.name;
    for (std::size_t i = 0; i < test.straight.size(); ++i) {
      const Bitmap::Pixel in = test.straight[i];
      const Bitmap::Pixel expected{Mean(in.r * in.a, 1), Mean(in.g * in.a, 1), Mean(in.b * in.a, 1),
                                   in.a};
      EXPECT_EQ(loaded.pixels[i], expected) << test.name << " at " << i;
    }
  }
}

TEST_F(BitmapTest, ADamagedFileIsAnError) {
  const std::string good = Png({0, 8, 4, std::vector<std::vector<int>>(16, {99})});
  std::string changed = good;
  changed[good.size() - 20] ^= 1;  // in the pixels: their checksum no longer holds
  const std::string huge = "\x89PNG\r\n\x1a\n"s + Header(100000, 100000, 8, 6, false) +
                           Chunk("IDAT", "\x78\x01"s) + Chunk("IEND", "");
  // The 33 bytes are the signature and the header chunk. Cutting 24 takes the end chunk, both
  // checksums and the last four bytes of the pixels. The huge header claims 40 billion bytes of
  // pixels; a failed allocation would throw bad_alloc, which is no runtime_error.
  for (const std::string& damaged :
       {""s, good.substr(0, 33), good.substr(0, good.size() - 24), changed, huge}) {
    WriteContent("damaged.png", damaged);
    EXPECT_THROW(Bitmap::Load(scratch / "content" / "damaged.png"), std::runtime_error)
        << damaged.size() << " bytes";
  }
  // The unharmed file still loads, so the errors above come from the damage.
  WriteContent("good.png", good);
  EXPECT_EQ(Bitmap::Load(scratch / "content" / "good.png").At(3, 3),
            (Bitmap::Pixel{99, 99, 99, 255}));
}

TEST_F(BitmapTest, LoadingWhatIsNoPictureThrows) {
  WriteContent("not.png", "plain words");
  EXPECT_THROW(Bitmap::Load(scratch / "content" / "not.png"), std::runtime_error);
  EXPECT_THROW(Bitmap::Load(scratch / "missing.png", 2), std::runtime_error);
}

}  // namespace
}  // namespace tupsanor
