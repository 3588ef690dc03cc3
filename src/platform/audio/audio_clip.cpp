#include "platform/audio/audio_clip.h"

#include "platform/audio/decoder.h"

namespace tupsanor {

std::unique_ptr<AudioClip> AudioClip::Load(const std::string& path) {
  auto clip = std::make_unique<AudioClip>();
  clip->file_ = Content::File(path, ".ogg");
  return clip->file_.empty() ? nullptr : std::move(clip);
}

float AudioClip::Length() const {
  if (!length_) length_ = Decoder(file_).Seconds();
  return *length_;
}

}  // namespace tupsanor
