// Turns SVG markup into pixels, and pixels into PNG files.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

// A rectangle in art units, y down.
struct Box {
  double x = 0, y = 0, width = 0, height = 0;
};

// Pixels of straight (not premultiplied) RGBA, and the part of the drawing that they show.
struct Bitmap {
  using Pixel = std::array<uint8_t, 4>;

  Box box;
  int width = 0, height = 0;
  std::vector<Pixel> pixels;
};

Bitmap Render(std::string_view markup, const Box& frame, double density);

// Renders all that the markup draws, with a thin clear margin around it.
Bitmap RenderCropped(std::string_view markup, double density);

// Gives clear pixels the colour of their visible neighbours, so that filtering adds no dark fringe.
void Bleed(Bitmap& bitmap);

// A PNG file with `sprite` as the text of its chunk of that keyword.
std::string EncodePng(const Bitmap& bitmap, std::string_view sprite);

}  // namespace bake
