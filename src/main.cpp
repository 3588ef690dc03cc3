// The game's program: reads the flags, opens the window and runs the hall scene.

#include <cstdio>
#include <future>
#include <memory>
#include <random>

#include <CLI/CLI.hpp>

#include "platform/assets/scenes.h"
#include "platform/audio/audio_device.h"
#include "platform/system/engine.h"
#include "platform/system/files.h"
#include "platform/system/loop.h"
#include "platform/system/window.h"
#include "platform/text/font.h"
#include "services/game_manager.h"

namespace tupsanor {
namespace {

constexpr char kFirstScene[] = "开始界面";

// False when the game could not go on, which it has logged.
bool Play(const EngineOptions& options) {
  const auto scene = options.contentDir / "scenes" / (kFirstScene + std::string(".yaml"));
  if (!std::filesystem::exists(scene)) {
    throw std::runtime_error("the game's content is not in " + options.contentDir.string());
  }
  // The font configuration and the first tables are read while the window opens.
  Content::SetFolder(options.contentDir);
  GameManager::PrefetchTables();
  auto font = std::async(std::launch::async, RequireFont);
  const auto window = [&] {
    try {
      return std::make_unique<Window>("Tupsanor", Window::Kind::OnDisplay);
    } catch (const std::exception&) {
      font.get();  // a missing font is the first thing to say
      throw;
    }
  }();
  font.get();
  window->SetIcon(options.contentDir / "图片/图标.png");
  AudioDevice audio;
  Engine engine(options);
  Scenes::Load(kFirstScene);
  RunInRealTime(engine, *window);
  return !Engine::Failed();
}

}  // namespace
}  // namespace tupsanor

int main(int argc, char** argv) try {
  using namespace tupsanor;
  EngineOptions options{.seed = std::random_device()()};
  CLI::App app("Tupsanor, a lane tower-defence game.");
  app.set_version_flag("--version", "Tupsanor " + std::string(Engine::Version()));
  app.add_option("--content", options.contentDir, "The folder of baked content")->type_name("DIR");
  app.add_option("--data-dir", options.dataDir, "The folder for saves and settings")
      ->type_name("DIR");
  app.add_flag("--dev", options.dev, "Turn on the developer's shortcuts");
  CLI11_PARSE(app, argc, argv);

  if (options.contentDir.empty()) options.contentDir = DefaultContentFolder();
  if (options.dataDir.empty()) options.dataDir = DefaultDataFolder();
  SetDataFolder(options.dataDir);  // before any window, so that one the game cannot use is refused
  return Play(options) ? 0 : 1;
} catch (const std::exception& error) {
  std::fprintf(stderr, "tupsanor: %s\n", error.what());
  return 1;
}
