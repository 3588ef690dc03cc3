// State that is not a behaviour's, yet belongs to one run of the engine.
#pragma once

#include <memory>

#include "platform/system/engine.h"

namespace tupsanor {

// The T of this run: made on first use, and gone when the engine has shut down.
template <class T>
T& RunState() {
  static std::unique_ptr<T> state;
  if (!state) {
    state = std::make_unique<T>();
    Engine::AtShutdown([] { state.reset(); });
  }
  return *state;
}

}  // namespace tupsanor
