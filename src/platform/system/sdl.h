// Ownership of SDL's objects, and its failures as exceptions. For the platform's sources only.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include <SDL2/SDL.h>

namespace tupsanor {

// The pointer's type picks the SDL call that frees it, so a single deleter serves windows,
// textures and SDL's strings alike.
struct SdlDeleter {
  void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
  void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
  void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
  void operator()(char* text) const { SDL_free(text); }
};
template <class T>
using SdlPtr = std::unique_ptr<T, SdlDeleter>;

// SDL keeps just the latest error text, so call this before another SDL call can replace it.
[[noreturn]] inline void ThrowSdlError(const std::string& what) {
  throw std::runtime_error(what + ": " + SDL_GetError());
}

template <class T>
SdlPtr<T> OwnOrThrow(T* made, const std::string& what) {
  // Null becomes an exception here, so a returned SdlPtr is not empty.
  if (!made) ThrowSdlError(what);
  return SdlPtr<T>(made);
}

}  // namespace tupsanor
