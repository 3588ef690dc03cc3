// Screen: the size of the picture, and the window mode that the game asks for.
#pragma once

#include "platform/core/math.h"

namespace tupsanor {

class Screen {
 public:
  // What a run without a window has, whatever mode it asks for.
  static constexpr Vec2 kNominalSize{1280, 720};

  // In pixels.
  static Vec2 Size() { return state_.size; }
  static int Width() { return static_cast<int>(Size().x); }
  static int Height() { return static_cast<int>(Size().y); }
  static float Aspect() { return Size().x / Size().y; }

  // The window follows these after the frame.
  static bool FullScreen() { return state_.fullScreen; }
  static void SetFullScreen(bool on) { state_.fullScreen = on; }
  // Leaves full screen for a window of that many pixels.
  static void SetWindowed(int width, int height);
  static Vec2 WindowedSize() { return state_.windowedSize; }

  // For the window, and for tests of other shapes.
  static void SetSize(Vec2 pixels);
  static void Reset();

 private:
  struct State {
    Vec2 size = kNominalSize;
    Vec2 windowedSize = kNominalSize;
    bool fullScreen = false;
  };
  static State state_;
};

}  // namespace tupsanor
