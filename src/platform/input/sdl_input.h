// Turns SDL's events into the platform's own.
#pragma once

#include <optional>

#include "platform/input/input.h"

union SDL_Event;

namespace tupsanor {

// Empty when it is not input. `pixelsPerPoint` is more than 1 on a high-density display.
std::optional<InputEvent> TranslateEvent(const SDL_Event& event, float pixelsPerPoint);

// False when SDL runs with no display behind it, or does not run.
bool HasDisplay();

}  // namespace tupsanor
