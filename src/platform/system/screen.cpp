/*
 * Holds the single static state behind Screen's accessors.
 */
#include "platform/system/screen.h"

namespace tupsanor {

Screen::State Screen::state_;

void Screen::SetWindowed(int width, int height) {
  state_.fullScreen = false;
  state_.windowedSize = Vec2(width, height);
}

void Screen::SetSize(Vec2 pixels) {
  // At least one pixel each way, so Aspect does not divide by zero.
  state_.size = {std::max(pixels.x, 1.f), std::max(pixels.y, 1.f)};
}

void Screen::Reset() { state_ = {}; }

}  // namespace tupsanor
