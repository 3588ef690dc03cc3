// VideoClip: a film of the content folder. VideoPlayer: plays one, in real time and without sound.
// VideoImage: shows a player's picture in a UI node's box.
#pragma once

#include <filesystem>
#include <memory>

#include "platform/assets/resources.h"
#include "platform/core/event.h"
#include "platform/render/painter.h"
#include "platform/ui/graphic.h"

namespace tupsanor {

class TheoraReader;

// Its file is left alone until it is prepared.
class VideoClip final : public Resource {
 public:
  static std::unique_ptr<VideoClip> Load(const std::string& path);
  std::filesystem::path file;
};

class VideoPlayer final : public Behaviour {
 public:
  static void Describe(Type<VideoPlayer>& type);
  VideoPlayer();
  ~VideoPlayer() override;

  const VideoClip* clip = nullptr;
  Event<> prepared, finished;
  Event<> failed;  // in place of either, once the fault is logged

  // Opens the clip at its first frame, and reports in the next frame of the game.
  void Prepare();
  void Play() { playing_ = reader_ != nullptr; }
  // Also frees the decoder and the picture.
  void Stop();
  bool IsPlaying() const { return playing_; }
  // In pixels; zero unless prepared.
  Vec2 Size() const;
  const LivePicture& Picture();

  void Update() override;
  void OnDisable() override { Stop(); }

 private:
  Routine Open();
  bool Advance();
  void Fail(const std::exception& error);

  std::unique_ptr<TheoraReader> reader_;
  LivePicture picture_;
  int ticks_ = 0;  // frames of the game for which it has played
  int frame_ = 0;
  bool pictureIsStale_ = false;
  bool playing_ = false;
};

class VideoImage final : public Graphic {
 public:
  static void Describe(Type<VideoImage>& type);
  Ref<VideoPlayer> source;

  float PreferredWidth() const override { return 0; }
  float PreferredHeight(float) const override { return 0; }
  void Draw(Painter& painter, const Bounds& box, Color tint) const override;
};

}  // namespace tupsanor
