// Bitmap: pixels in memory, in rows from the top, with their colour multiplied by their alpha.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace tupsanor {

struct Bitmap {
  struct Pixel {
    std::uint8_t r, g, b, a;
    bool operator==(const Pixel&) const = default;
  };

  // Averages the picture down by `divisor` on each side. Throws when the file is not a picture.
  static Bitmap Load(const std::filesystem::path& file, int divisor = 1);
  static Pixel White(std::uint8_t alpha) { return {alpha, alpha, alpha, alpha}; }

  Bitmap() = default;
  Bitmap(int width, int height)
      : width(width), height(height), pixels(std::size_t(width) * std::size_t(height)) {}

  Pixel& At(int x, int y) { return pixels[y * width + x]; }
  const Pixel& At(int x, int y) const { return pixels[y * width + x]; }
  bool Opaque() const;
  // With its outermost pixels repeated once on every side.
  Bitmap Padded() const;
  // Throws when the file cannot be written.
  void SavePng(const std::filesystem::path& file) const;

  int width = 0, height = 0;
  std::vector<Pixel> pixels;
};

// The pixels of a PNG file as it holds them, with straight alpha. Throws when the file is not one.
Bitmap ReadStraight(const std::filesystem::path& file);

}  // namespace tupsanor
