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
  // Tells every behaviour of the quit, unless the run failed, then destroys everything.
  ~Engine();

  // Advances by 1/60 s of real time, up to but not including the drawing.
  void Frame();

  static bool Dev();
  static std::string_view Version();
  static void Quit();
  static bool QuitAsked();
  // For what the game cannot go on without, such as its first scene: logs the reason as an error
  // and quits without telling the behaviours, and the program then exits with a failure.
  static void Fail(std::string_view reason);
  static bool Failed();
  // Runs once when this engine has been torn down: the place to reset static state.
  static void AtShutdown(std::function<void()> callback);
};

}  // namespace tupsanor
