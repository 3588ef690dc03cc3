// Engine: one run of the platform, and the order of a frame.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string_view>

namespace tupsanor {

struct EngineOptions {
  std::filesystem::path contentDir;
  std::filesystem::path dataDir;
  std::uint64_t seed = 1;
  bool dev = false;  // running as a developer's build: the game's shortcuts and test flags apply
};

// There is one at a time. It needs no window: drawing and devices are laid over it.
class Engine {
 public:
  explicit Engine(const EngineOptions& options);
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  // Tells every behaviour of the quit, then destroys everything.
  ~Engine();

  // Advances by 1/60 s of real time, up to but not including the drawing.
  void Frame();

  static bool Dev();
  static std::string_view Version();
  static void Quit();
  static bool QuitAsked();
  // Runs once when this engine has been torn down: the place to reset static state.
  static void AtShutdown(std::function<void()> callback);
};

}  // namespace tupsanor
