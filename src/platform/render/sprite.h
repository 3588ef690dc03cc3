// Sprite: a picture of the content folder, known by its measures until it is first drawn.
#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/assets/resources.h"
#include "platform/core/math.h"

namespace tupsanor {

class Sprite final : public Resource {
 public:
  static constexpr float kArtUnitsPerWorldUnit = 100;
  static std::unique_ptr<Sprite> Load(const std::string& path);

  std::filesystem::path file;
  float density = 1;  // pixels in an art unit
  // In art units.
  Vec2 size;
  Vec2 pivot;                     // from the top left corner
  std::array<float, 4> border{};  // left, top, right, bottom
};

}  // namespace tupsanor
