/*
 * Plays a clip by decoding the frames that the game's clock makes due and converting only a
 * picture that is asked for. Open creates the reader, Play and Update depend on it, and Stop drops
 * it together with the picture. Faults met while opening or advancing end in Fail.
 */
#include "platform/video/video_player.h"

#include "platform/assets/type.h"
#include "platform/video/theora_reader.h"

namespace tupsanor {

std::unique_ptr<VideoClip> VideoClip::Load(const std::string& path) {
  auto clip = std::make_unique<VideoClip>();
  clip->file = Content::File(path, ".ogv");
  return clip->file.empty() ? nullptr : std::move(clip);
}

REGISTER_TYPE(VideoPlayer, Behaviour);

void VideoPlayer::Describe(Type<VideoPlayer>& type) {
  type.Field("clip", &VideoPlayer::clip).Watch("isPlaying", &VideoPlayer::IsPlaying);
  type.Watch("frame", &VideoPlayer::frame_);
}

VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::Prepare() {
  Stop();
  if (clip) Run(Open());
}

Routine VideoPlayer::Open() {
  // The wait lets Prepare return before prepared or failed is raised.
  co_await NextFrame();
  try {
    reader_ = std::make_unique<TheoraReader>(clip->file);
    if (!reader_->NextFrame()) throw std::runtime_error("the clip is empty");
  } catch (const std::runtime_error& error) {
    Fail(error);
    co_return;
  }
  ticks_ = frame_ = 0;
  pictureIsStale_ = true;
  prepared.Raise();
}

void VideoPlayer::Stop() {
  StopRoutines();
  reader_.reset();
  // The revision outlives the reset, so the next clip's pictures do not reuse its numbers.
  picture_ = {.revision = picture_.revision};
  playing_ = pictureIsStale_ = false;
}

Vec2 VideoPlayer::Size() const {
  return reader_ ? Vec2(reader_->Width(), reader_->Height()) : Vec2{};
}

// Converting is the dearer half of the work, so it waits until someone looks.
const LivePicture& VideoPlayer::Picture() {
  // The flag is set only while there is a reader, and Stop clears both.
  if (std::exchange(pictureIsStale_, false)) reader_->CopyTo(picture_);
  return picture_;
}

void VideoPlayer::Update() {
  if (!playing_) return;
  try {
    if (Advance()) return;
  } catch (const std::runtime_error& error) {
    return Fail(error);
  }
  playing_ = false;
  finished.Raise();
}

bool VideoPlayer::Advance() {
  // Worked out from the whole play time at 60 updates a second, so that rounding does not add up:
  // at 24 fps, frame 1 is due at tick 3 (1.2) and frame 2 at tick 5.
  const auto due = static_cast<int>(++ticks_ * reader_->FramesPerSecond() / 60);
  for (; frame_ < due; ++frame_) {
    if (!reader_->NextFrame()) return false;
    pictureIsStale_ = true;
  }
  return true;
}

void VideoPlayer::Fail(const std::exception& error) {
  LogError("{}: {}", clip->Path(), error.what());
  // Stopping before the event leaves a handler free to call Prepare again.
  Stop();
  failed.Raise();
}

REGISTER_TYPE(VideoImage, Graphic);

void VideoImage::Describe(Type<VideoImage>& type) { type.Field("source", &VideoImage::source); }

void VideoImage::Draw(Painter& painter, const Bounds& box, Color tint) const {
  if (source) painter.Quad(source->Picture(), box, tint);
}

}  // namespace tupsanor
