/*
 * Learns a sprite's size, density, pivot and border from the head of its PNG file without decoding
 * a pixel. Load finds the file and Measure reads it from front to back, so each read must take
 * exactly its share of bytes for the next to start in the right place. Short or faulty input
 * throws, and Load turns that into a logged blank.
 */
#include "platform/render/sprite.h"

#include <fstream>
#include <sstream>

#include "platform/core/log.h"

namespace tupsanor {
namespace {

constexpr float kLongestSide = 16384;  // pixels

std::string ReadBytes(std::istream& in, std::size_t count) {
  std::string bytes(count, '\0');
  if (!in.read(bytes.data(), static_cast<std::streamsize>(count))) {
    throw std::runtime_error("the picture is cut short");
  }
  return bytes;
}

// The highest byte comes first: 0, 0, 1, 44 gives 300. The cast keeps bytes above 127 from turning
// negative.
std::uint32_t ReadNumber(std::istream& in) {
  std::uint32_t number = 0;
  for (const char byte : ReadBytes(in, 4)) number = number << 8 | static_cast<unsigned char>(byte);
  return number;
}

// The text of the "sprite" chunk, which stands before the pixels; empty when there is none.
std::string FindMeasures(std::istream& in) {
  // The length is given because the closing zero byte belongs to the keyword.
  constexpr std::string_view kKeyword{"sprite\0", 7};
  constexpr std::uint32_t kLongestText = 256;
  for (;;) {
    const std::uint32_t length = ReadNumber(in);
    const std::string kind = ReadBytes(in, 4);
    if (kind == "IDAT" || kind == "IEND") return "";
    if (kind == "tEXt" && length <= kLongestText) {
      const std::string text = ReadBytes(in, length);
      if (text.starts_with(kKeyword)) return text.substr(kKeyword.size());
    } else {
      // A length that leads past the end shows in the next read, which throws.
      in.seekg(length, std::ios::cur);
    }
    ReadNumber(in);  // the checksum
  }
}

void Measure(Sprite& sprite) {
  std::ifstream in(sprite.file, std::ios::binary);
  // Eight bytes of signature, then the length and kind of the first chunk; width and height
  // follow.
  const std::string head = ReadBytes(in, 16);
  if (!head.starts_with("\x89PNG") || !head.ends_with("IHDR")) {
    throw std::runtime_error("not a PNG picture");
  }
  Vec2 pixels;
  pixels.x = static_cast<float>(ReadNumber(in));
  pixels.y = static_cast<float>(ReadNumber(in));
  if (std::min(pixels.x, pixels.y) < 1 || std::max(pixels.x, pixels.y) > kLongestSide) {
    throw std::runtime_error("the picture has an unusable size");
  }
  ReadBytes(in, 9);  // the rest of the header, and its checksum

  // The centre, in pixels. Without a chunk the density stays 1, so these are art units as well.
  sprite.pivot = pixels / 2;
  if (const std::string text = FindMeasures(in); !text.empty()) {
    std::istringstream measures(text);
    measures >> sprite.density >> sprite.pivot.x >> sprite.pivot.y;
    for (float& side : sprite.border) measures >> side;
    // All seven numbers must be there. The negated test also turns away a density that is not a
    // number.
    if (!measures || !(sprite.density > 0)) throw std::runtime_error("faulty sprite measures");
  }
  // 200 pixels at density 2 make 100 art units.
  sprite.size = pixels / sprite.density;
}

}  // namespace

std::unique_ptr<Sprite> Sprite::Load(const std::string& path) {
  auto sprite = std::make_unique<Sprite>();
  sprite->file = Content::File(path, ".png");
  // A missing file gives null, unlike a faulty one.
  if (sprite->file.empty()) return nullptr;
  try {
    Measure(*sprite);
  } catch (const std::runtime_error& error) {
    // A blank without a file stands in, since null would fail every template that names it.
    LogError("{}: {}", path, error.what());
    // A new one, so that no half-read measures remain. Textures does not try to read a sprite
    // without a file.
    sprite = std::make_unique<Sprite>();
    sprite->size = {1, 1};
  }
  return sprite;
}

}  // namespace tupsanor
