/*
 * Encodes RGB frames as Theora video in an Ogg stream collected in `bytes_`. The constructor sets
 * up the encoder and writes the headers, which must precede all frames; AddFrame then converts
 * each picture into `planes_`, encodes it and passes the packets to Write. The final frame has to
 * be marked as `last`, which ends the stream and flushes its remaining page.
 */
#include "theora_writer.h"

#include <stdexcept>

namespace bake {
namespace {

constexpr int kQuality = 50;  // Of 63.
// Bits of a frame's position that count from the last key frame: 8 allow 256 frames between two.
constexpr int kKeyFrameShift = 8;

// Theora codes frames in blocks of 16 pixels, so a height of 1080 becomes 1088; the pic_ sizes
// keep the true picture.
int WholeBlocks(int side) { return (side + 15) / 16 * 16; }

}  // namespace

TheoraWriter::TheoraWriter(int width, int height, int framesPerSecond)
    : width_(width), height_(height) {
  th_info info;
  th_info_init(&info);
  info.frame_width = WholeBlocks(width);
  info.frame_height = WholeBlocks(height);
  info.pic_width = width;
  info.pic_height = height;
  info.fps_numerator = framesPerSecond;
  info.fps_denominator = info.aspect_numerator = info.aspect_denominator = 1;
  info.pixel_fmt = TH_PF_420;
  info.quality = kQuality;
  info.keyframe_granule_shift = kKeyFrameShift;
  encoder_ = th_encode_alloc(&info);
  if (!encoder_) throw std::runtime_error("cannot start the video encoder");
  // The highest speed level trades compression for encoding time.
  int fastest = 0;
  th_encode_ctl(encoder_, TH_ENCCTL_GET_SPLEVEL_MAX, &fastest, sizeof fastest);
  th_encode_ctl(encoder_, TH_ENCCTL_SET_SPLEVEL, &fastest, sizeof fastest);

  for (int i = 0; i < 3; ++i) {
    const int columns = WholeBlocks(width) >> (i > 0), rows = WholeBlocks(height) >> (i > 0);
    // Convert writes only the picture, so the padding around it keeps this even grey. `planes_`
    // points into these buffers, which must not be resized later.
    samples_[i].resize(columns * rows, 128);
    planes_[i] = {columns, rows, columns, samples_[i].data()};
  }

  ogg_stream_init(&stream_, 1);
  th_comment comment;
  th_comment_init(&comment);
  for (ogg_packet packet; th_encode_flushheader(encoder_, &comment, &packet) > 0;) {
    // Ending the page here makes the first frame start on a fresh one, as Ogg Theora demands.
    Write(packet, true);
  }
  th_comment_clear(&comment);
}

TheoraWriter::~TheoraWriter() {
  ogg_stream_clear(&stream_);
  th_encode_free(encoder_);
}

void TheoraWriter::AddFrame(const uint32_t* pixels, bool last) {
  Convert(pixels);
  if (th_encode_ycbcr_in(encoder_, planes_) != 0) throw std::runtime_error("cannot encode a frame");
  for (ogg_packet packet; th_encode_packetout(encoder_, last, &packet) > 0;) Write(packet, last);
}

// To the studio range of BT.601; each two by two pixels share their colour.
void TheoraWriter::Convert(const uint32_t* pixels) {
  // Copies the plane descriptions, but their pointers still lead to `samples_`.
  const auto [luma, blue, red] = planes_;
  // Width and height must be even, because each step also reads the next column and row.
  for (int y = 0; y < height_; y += 2) {
    for (int x = 0; x < width_; x += 2) {
      int reds = 0, greens = 0, blues = 0;
#pragma GCC unroll 4
      for (int corner = 0; corner < 4; ++corner) {
        const int row = y + corner / 2, column = x + corner % 2;
        const uint32_t pixel = pixels[row * width_ + column];
        const int r = pixel >> 16 & 255, g = pixel >> 8 & 255, b = pixel & 255;
        // White gives 16 + 219 = 235 and black 16, the ends of the studio range.
        luma.data[row * luma.stride + column] = 16 + ((66 * r + 129 * g + 25 * b + 128) >> 8);
        reds += r, greens += g, blues += b;
      }
      const int at = y / 2 * blue.stride + x / 2;
      // The sums cover four pixels, so the shift is 10 instead of 8. The weights add up to 0,
      // which puts any grey at 128; pure blue reaches 128 + 112 = 240.
      blue.data[at] = 128 + ((-38 * reds - 74 * greens + 112 * blues + 512) >> 10);
      red.data[at] = 128 + ((112 * reds - 94 * greens - 18 * blues + 512) >> 10);
    }
  }
}

void TheoraWriter::Write(ogg_packet& packet, bool endPage) {
  ogg_stream_packetin(&stream_, &packet);
  // Flushing closes a page however little it holds, while pageout waits until enough has gathered.
  // The page's memory belongs to the stream, so it is copied before the next call.
  for (ogg_page page; (endPage ? ogg_stream_flush : ogg_stream_pageout)(&stream_, &page);) {
    bytes_.append(reinterpret_cast<const char*>(page.header), page.header_len);
    bytes_.append(reinterpret_cast<const char*>(page.body), page.body_len);
  }
}

}  // namespace bake
