// AudioClip: a sound of the content folder. Its file is left alone until it is first played.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/assets/resources.h"

namespace tupsanor {

class AudioClip final : public Resource {
 public:
  static std::unique_ptr<AudioClip> Load(const std::string& path);

  // In seconds. A file that cannot be read is logged, once, and has length 0.
  float Length() const;
  const std::filesystem::path& File() const { return file_; }

 private:
  std::filesystem::path file_;
  mutable std::optional<float> length_;
};

}  // namespace tupsanor
