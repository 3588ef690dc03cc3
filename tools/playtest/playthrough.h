// Playthrough: one scripted run of the real game, as fast as the machine goes.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <set>

#include "platform/core/event.h"
#include "platform/core/math.h"
#include "platform/core/strings.h"
#include "platform/system/engine.h"
#include "platform/system/screen.h"

namespace tupsanor {

class Window;

struct PlayOptions {
  EngineOptions engine;
  std::string firstScene = "开始界面";  // empty for an empty stage
  Vec2 screenSize = Screen::kNominalSize;
  std::filesystem::path screenshotDir;
  bool drawEveryFrame = false;
};

class Playthrough {
 public:
  explicit Playthrough(PlayOptions options);
  ~Playthrough();

  // Changes take effect at the next start.
  PlayOptions options;
  // Run before every frame, such as by a bot.
  std::vector<std::function<void()>> beforeFrame;

  bool Started() const { return engine_ != nullptr; }
  void EnsureStarted();
  // Quits as the player would, so that the game saves.
  void Stop();

  // Fails once the game has asked to quit.
  void Frames(int count = 1);
  // False when the real seconds ran out first.
  [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, float seconds);
  std::int64_t FrameCount() const { return frames_; }

  // On the device, while frames are drawn.
  int TextureCount();

  void Resize(Vec2 screenSize);
  void Screenshot(const std::filesystem::path& file);

  // Forgives the logged errors that contain the text, and tells whether there were any.
  bool TakeErrors(std::string_view text);
  Names Errors() const;
  // "object: state" for each animator state that was asked for in vain.
  const std::set<std::string>& MissingStates() const { return missingStates_; }

 private:
  Window& OpenWindow();

  mutable std::mutex errorsLock_;
  Names errors_;
  LogListener listener_;
  std::set<std::string> missingStates_;
  std::unique_ptr<Tracked> subscriber_;
  std::unique_ptr<Engine> engine_;
  std::unique_ptr<Window> window_;
  std::int64_t frames_ = 0;
};

}  // namespace tupsanor
