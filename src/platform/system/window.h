// Window: where the scene is drawn and where input comes from. The game runs just as well without.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/render/bitmap.h"

struct SDL_Renderer;

namespace tupsanor {

class Painter;

// There is one at a time. It remembers pictures by address, so each engine needs a new one.
class Window {
 public:
  // An offscreen window needs no display, and has the size that the screen has when it is made.
  enum class Kind { OnDisplay, Offscreen };

  // Throws, with one clear line, when there is no display or nothing to draw with.
  Window(const std::string& title, Kind kind);
  ~Window();
  // The one that there is, or null.
  static Window* Current();

  // A picture that cannot be read leaves the system's own icon.
  void SetIcon(const std::filesystem::path& picture);
  // Posts what the player did to Input, and keeps the window and Screen in step.
  void PumpEvents();
  // Shows the scene. Does next to nothing while that looks the same or the window is minimised.
  void Present();
  Bitmap Capture();

  Painter& GetPainter();
  SDL_Renderer* Renderer();

 private:
  void FollowScreenMode();
  void FollowTyping();
  void MeasureScreen();

  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace tupsanor
