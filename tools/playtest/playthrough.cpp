/*
 * Runs one engine at a time and steps it frame by frame for whoever plays. The engine can be
 * stopped and started again, while the frame count, logged errors and missing states carry on
 * across engines. The window is opened only when a picture is needed and goes with the engine.
 */
#include "playtest/playthrough.h"

#include "platform/render/textures.h"
#include "platform/system/window.h"
#include "playtest/script.h"

namespace tupsanor {

Playthrough::Playthrough(PlayOptions options)
    : options(std::move(options)), listener_([this](LogLevel level, std::string_view message) {
        // The lock lets messages arrive from other threads while Errors() or TakeErrors() uses the
        // list.
        const std::lock_guard lock(errorsLock_);
        if (level == LogLevel::Error) errors_.emplace_back(message);
      }) {}

Playthrough::~Playthrough() { Stop(); }

void Playthrough::EnsureStarted() {
  if (Started()) return;
  if (!std::filesystem::is_directory(options.engine.contentDir)) {
    throw Failure("there is no content folder at " + options.engine.contentDir.string());
  }
  engine_ = std::make_unique<Engine>(options.engine);
  Screen::SetSize(options.screenSize);
  subscriber_ = std::make_unique<Tracked>();
  Animator::MissingState().Add(
      subscriber_.get(), [this](const std::string& object, std::string_view state) {
        missingStates_.insert(fmt::format("{}: {}", WithoutClone(object), state));
      });
  if (options.firstScene.empty()) return;
  Scenes::Load(options.firstScene);
  Frames();
}

void Playthrough::Stop() {
  // The window is opened after the engine and so goes first. Stopping twice does no harm, and the
  // destructor relies on that.
  window_.reset();
  engine_.reset();
}

void Playthrough::Frames(int count) {
  for (; count > 0; --count) {
    // Tested before each frame, so a quit during the last frame asked for is thrown only by the
    // next call.
    if (Engine::QuitAsked()) throw Failure("the game has quit");
    // The loop goes over a snapshot, so a step may change beforeFrame itself.
    for (const auto& step : Snapshot(beforeFrame)) step();
    engine_->Frame();
    ++frames_;
    if (options.drawEveryFrame) OpenWindow().Present();
  }
}

bool Playthrough::RunUntil(const std::function<bool()>& condition, float seconds) {
  // The condition is tested before the first frame and again after the last: 5 s allow 300 frames,
  // and none is run if it already holds.
  for (int left = RoundToInt(seconds * 60); !condition(); --left) {
    if (left <= 0) return false;
    Frames();
  }
  return true;
}

void Playthrough::Resize(Vec2 screenSize) {
  // The next OpenWindow() creates a window anew, after the size has changed; the options keep the
  // size for a later start.
  window_.reset();
  options.screenSize = screenSize;
  Screen::SetSize(screenSize);
}

Window& Playthrough::OpenWindow() {
  if (!window_) window_ = std::make_unique<Window>("playtest", Window::Kind::Offscreen);
  return *window_;
}

int Playthrough::TextureCount() {
  return window_ ? window_->GetPainter().GetTextures().TextureCount() : 0;
}

void Playthrough::Screenshot(const std::filesystem::path& file) {
  const auto path = std::filesystem::absolute(options.screenshotDir / file);
  std::filesystem::create_directories(path.parent_path());
  OpenWindow().Capture().SavePng(path);
}

bool Playthrough::TakeErrors(std::string_view text) {
  const std::lock_guard lock(errorsLock_);
  return std::erase_if(errors_, [text](const std::string& e) { return Contains(e, text); }) > 0;
}

Names Playthrough::Errors() const {
  const std::lock_guard lock(errorsLock_);
  return errors_;
}

}  // namespace tupsanor
