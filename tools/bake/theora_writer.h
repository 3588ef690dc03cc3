// Encodes frames into an Ogg Theora file.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include <theora/theoraenc.h>

namespace bake {

class TheoraWriter {
 public:
  // Both sides must be even.
  TheoraWriter(int width, int height, int framesPerSecond);
  TheoraWriter(const TheoraWriter&) = delete;
  TheoraWriter& operator=(const TheoraWriter&) = delete;
  ~TheoraWriter();

  // Rows of 0xRRGGBB from the top.
  void AddFrame(const uint32_t* pixels, bool last);
  // The whole file, once the last frame is in.
  const std::string& Bytes() const { return bytes_; }

 private:
  void Convert(const uint32_t* pixels);
  void Write(ogg_packet& packet, bool endPage);

  int width_, height_;
  th_enc_ctx* encoder_ = nullptr;
  ogg_stream_state stream_{};
  std::array<std::vector<uint8_t>, 3> samples_;
  th_ycbcr_buffer planes_{};
  std::string bytes_;
};

}  // namespace bake
