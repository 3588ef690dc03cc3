/*
 * Turns an Ogg Theora file into RGBA pictures: bytes are gathered into pages, pages into packets,
 * and packets go to the decoder. The constructor follows the stream of the first page and reads
 * its headers, so a built reader knows its size and rate but has no frame yet. NextFrame decodes
 * one packet, and CopyTo crops and converts what the decoder then holds, so NextFrame must come
 * first.
 */
#include "platform/video/theora_reader.h"

#include <fstream>

#include <theora/theoradec.h>

#include "platform/render/painter.h"

namespace tupsanor {
namespace {

constexpr long kChunk = 16 * 1024;
constexpr unsigned kLongestSide = 4096;
constexpr int kHeaderPackets = 3;

void Require(bool holds, const char* fault) {
  if (!holds) throw std::runtime_error(fault);
}

// Drops the 8 fraction bits and clamps. Luma 235 without colour makes 298 * 219 + 128 = 65390,
// which gives 255; luma 16 makes 128, which gives 0.
std::uint8_t ToByte(int fixed) { return fixed < 0 ? 0 : fixed > 0xffff ? 255 : fixed >> 8; }

}  // namespace

struct TheoraReader::State {
  explicit State(const std::filesystem::path& path) : file(path, std::ios::binary) {
    ogg_sync_init(&sync);
    th_info_init(&info);
    th_comment_init(&comment);
  }
  ~State() {
    // Runs even if the reader's constructor throws halfway, since state_ is built by then. The
    // free calls accept null.
    th_decode_free(decoder);
    th_setup_free(setup);
    th_comment_clear(&comment);
    th_info_clear(&info);
    ogg_stream_clear(&stream);
    ogg_sync_clear(&sync);
  }

  // The page points into the buffer of `sync`, so it must go to ogg_stream_pagein, which copies
  // it, before the next read.
  ogg_page ReadPage() {
    ogg_page page;
    while (ogg_sync_pageout(&sync, &page) != 1) {
      // A short last read fails the stream but still counts its bytes. The read after it, or one
      // from a file that did not open, counts none.
      file.read(ogg_sync_buffer(&sync, kChunk), kChunk);
      Require(file.gcount() > 0, "the clip is cut short");
      ogg_sync_wrote(&sync, file.gcount());
    }
    return page;
  }

  // Of the file's first stream; the pages of any other are refused by their serial number.
  std::optional<ogg_packet> ReadPacket() {
    for (ogg_packet packet;;) {
      const int found = ogg_stream_packetout(&stream, &packet);
      Require(found >= 0, "the clip is damaged");
      if (found) return packet;
      // Asked only once no packet is left, so that those of the last page still come out.
      if (ogg_stream_eos(&stream)) return std::nullopt;
      ogg_page page = ReadPage();
      ogg_stream_pagein(&stream, &page);
    }
  }

  std::ifstream file;
  ogg_sync_state sync{};
  ogg_stream_state stream{};
  th_info info{};
  th_comment comment{};
  th_setup_info* setup = nullptr;
  th_dec_ctx* decoder = nullptr;
};

TheoraReader::TheoraReader(const std::filesystem::path& file) : state_(new State(file)) {
  State& s = *state_;
  ogg_page page = s.ReadPage();
  ogg_stream_init(&s.stream, ogg_page_serialno(&page));
  ogg_stream_pagein(&s.stream, &page);
  for (int i = 0; i < kHeaderPackets; ++i) {
    std::optional<ogg_packet> packet = s.ReadPacket();
    Require(packet && th_decode_headerin(&s.info, &s.comment, &s.setup, &*packet) > 0,
            "not a Theora clip");
  }
  // Checked before the decoder is allocated, as that reserves buffers for whole frames.
  Require(s.info.pic_width > 0 && s.info.pic_height > 0 &&
              std::max(s.info.frame_width, s.info.frame_height) <= kLongestSide,
          "the clip has an unusable size");
  s.decoder = th_decode_alloc(&s.info, s.setup);
  Require(s.decoder, "not a Theora clip");
}

TheoraReader::~TheoraReader() = default;

int TheoraReader::Width() const { return static_cast<int>(state_->info.pic_width); }
int TheoraReader::Height() const { return static_cast<int>(state_->info.pic_height); }

double TheoraReader::FramesPerSecond() const {
  return double(state_->info.fps_numerator) / state_->info.fps_denominator;
}

bool TheoraReader::NextFrame() {
  const std::optional<ogg_packet> packet = state_->ReadPacket();
  if (!packet) return false;
  // A dropped frame is an empty packet with a positive result: it counts as a frame and repeats
  // the picture.
  Require(th_decode_packetin(state_->decoder, &*packet, nullptr) >= 0, "the clip is damaged");
  return true;
}

// From the studio range of BT.601.
void TheoraReader::CopyTo(LivePicture& picture) const {
  th_ycbcr_buffer planes;
  th_decode_ycbcr_out(state_->decoder, planes);
  // 1 where the colour planes are halved, for use as a shift: luma column 7 then reads colour
  // column 3.
  const int halfX = planes[1].width < planes[0].width, halfY = planes[1].height < planes[0].height;
  const int left = static_cast<int>(state_->info.pic_x), right = left + Width();
  const int top = static_cast<int>(state_->info.pic_y), bottom = top + Height();

  picture.width = Width();
  picture.height = Height();
  picture.pixels.resize(std::size_t{4} * Width() * Height());
  ++picture.revision;
  std::uint8_t* out = picture.pixels.data();
  for (int y = top; y < bottom; ++y) {
    const unsigned char* lumas = planes[0].data + y * planes[0].stride;
    const unsigned char* blues = planes[1].data + (y >> halfY) * planes[1].stride;
    const unsigned char* reds = planes[2].data + (y >> halfY) * planes[2].stride;
    for (int x = left; x < right; ++x) {
      const int luma = 298 * (lumas[x] - 16) + 128;
      const int blue = blues[x >> halfX] - 128, red = reds[x >> halfX] - 128;
      *out++ = ToByte(luma + 409 * red);
      *out++ = ToByte(luma - 100 * blue - 208 * red);
      *out++ = ToByte(luma + 516 * blue);
      *out++ = 255;
    }
  }
}

}  // namespace tupsanor
