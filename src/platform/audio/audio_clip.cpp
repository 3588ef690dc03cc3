#include "platform/audio/audio_clip.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <vector>

#include "platform/audio/decoder.h"

namespace tupsanor {
namespace {

std::uint64_t LittleEndian(const unsigned char* bytes, int count) {
  std::uint64_t value = 0;
  for (int i = count - 1; i >= 0; --i) value = value << 8 | bytes[i];
  return value;
}

// Opening the decoder sets up all of a Vorbis stream's code books, which takes most of a
// millisecond; a clip's first play must not wait for that. The rate is in the stream's first
// page and the count of samples in the position of its last, so reading both ends is enough.
// Anything else, or anything unusual, is left to the decoder.
std::optional<float> OggSeconds(const std::filesystem::path& file) {
  constexpr std::size_t kPageHeader = 27;
  constexpr unsigned char kLastPage = 4;
  std::ifstream in(file, std::ios::binary);
  unsigned char head[kPageHeader + 255 + 16];
  if (!in.read(reinterpret_cast<char*>(head), sizeof head)) return std::nullopt;
  const unsigned char* identification = head + kPageHeader + head[26];
  if (std::memcmp(head, "OggS", 4) != 0 || std::memcmp(identification, "\x01vorbis", 7) != 0) {
    return std::nullopt;
  }
  const auto rate = static_cast<int>(LittleEndian(identification + 12, 4));
  const std::uint64_t serial = LittleEndian(head + 14, 4);
  if (rate <= 0) return std::nullopt;

  constexpr std::streamoff kTail = 65536;  // well beyond the largest page
  in.seekg(0, std::ios::end);
  const std::streamoff size = in.tellg();
  const std::streamoff from = std::max<std::streamoff>(0, size - kTail);
  std::vector<unsigned char> tail(static_cast<std::size_t>(size - from));
  in.seekg(from);
  if (!in.read(reinterpret_cast<char*>(tail.data()), static_cast<std::streamsize>(tail.size()))) {
    return std::nullopt;
  }
  for (std::size_t at = tail.size() + 1 - std::min(tail.size() + 1, kPageHeader); at-- > 0;) {
    const unsigned char* page = tail.data() + at;
    if (std::memcmp(page, "OggS", 4) != 0 || LittleEndian(page + 14, 4) != serial) continue;
    if (!(page[5] & kLastPage)) return std::nullopt;
    const auto samples = static_cast<std::int64_t>(LittleEndian(page + 6, 8));
    if (samples <= 0) return std::nullopt;
    return static_cast<float>(samples) / rate;
  }
  return std::nullopt;
}

}  // namespace

std::unique_ptr<AudioClip> AudioClip::Load(const std::string& path) {
  auto clip = std::make_unique<AudioClip>();
  clip->file_ = Content::File(path, ".ogg");
  return clip->file_.empty() ? nullptr : std::move(clip);
}

float AudioClip::Length() const {
  if (!length_) length_ = OggSeconds(file_);
  if (!length_) length_ = Decoder(file_).Seconds();
  return *length_;
}

}  // namespace tupsanor
