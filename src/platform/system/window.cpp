#include "platform/system/window.h"

#include <SDL_opengl.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "platform/input/sdl_input.h"
#include "platform/render/painter.h"
#include "platform/system/engine.h"
#include "platform/system/screen.h"
#include "platform/system/sdl.h"

namespace tupsanor {
namespace {

constexpr int kLeastWidth = 480;
constexpr int kLeastHeight = 270;

struct VideoSystem {
  explicit VideoSystem(Window::Kind kind) {
    const bool offscreen = kind == Window::Kind::Offscreen;
    if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) ThrowSdlError("there is no display");
    // Left to itself, SDL falls back to a driver that shows nothing.
    if (HasDisplay() || SDL_GetHint(SDL_HINT_VIDEODRIVER)) return;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw std::runtime_error("there is no display to open a window on");
  }
  ~VideoSystem() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

// Decoded pictures, and the textures of a driver that draws on the processor, come and go in blocks
// of megabytes. Once one of them has been freed, glibc would take the later ones from its heap, and
// lose the space between them to fragments; past a fixed size each has its own mapping, given back
// whole.
void KeepLargeBlocksApart() {
#if defined(__GLIBC__)
  mallopt(M_MMAP_THRESHOLD, 4 << 20);
#endif
}

void FillDisplay(SDL_Window* window) {
  // Where there is no window manager, nobody else would resize it.
  if (SDL_Rect all; SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window), &all) == 0) {
    SDL_SetWindowSize(window, all.w, all.h);
    SDL_SetWindowPosition(window, all.x, all.y);
  }
  SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
}

// The size comes from a file, and may be that of a larger display.
void CentreOnDisplay(SDL_Window* window, Vec2 size) {
  const int display = std::max(SDL_GetWindowDisplayIndex(window), 0);
  size = {std::max<float>(size.x, kLeastWidth), std::max<float>(size.y, kLeastHeight)};
  if (SDL_Rect room; SDL_GetDisplayUsableBounds(display, &room) == 0) {
    size *= std::min({1.f, room.w / size.x, room.h / size.y});
  }
  SDL_SetWindowFullscreen(window, 0);
  SDL_RestoreWindow(window);
  SDL_SetWindowSize(window, RoundToInt(size.x), RoundToInt(size.y));
  const int centred = SDL_WINDOWPOS_CENTERED_DISPLAY(display);
  SDL_SetWindowPosition(window, centred, centred);
}

}  // namespace

struct Window::State {
  VideoSystem video;
  SdlPtr<SDL_Window> window;
  SdlPtr<SDL_Renderer> renderer;
  std::unique_ptr<Painter> painter;
  // Without a display, presenting swaps no buffers, and so never hands the driver's queue over:
  // each frame's commands, and every texture that they touched, would be kept until the end.
  void(APIENTRY* flushDrawing)() = nullptr;
  float pixelsPerPoint = 1;
  bool damaged = true;
  bool shown = false;
  // As last applied.
  bool fullScreen = false;
  Vec2 windowedSize = Screen::WindowedSize();
  std::optional<Bounds> typingBox;
};

namespace {
Window* current = nullptr;
}  // namespace

Window* Window::Current() { return current; }

Window::Window(const std::string& title, Kind kind) : state_(new State{VideoSystem(kind)}) {
  KeepLargeBlocksApart();
  // It stays hidden until the game's first frame has chosen a mode.
  state_->window = OwnOrThrow(
      SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                       Screen::Width(), Screen::Height(),
                       SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
      "cannot open a window");
  const Uint32 sync = kind == Kind::OnDisplay ? SDL_RENDERER_PRESENTVSYNC : 0;
  state_->renderer =
      OwnOrThrow(SDL_CreateRenderer(state_->window.get(), -1, SDL_RENDERER_ACCELERATED | sync),
                 "cannot draw without OpenGL (on Debian: libgl1-mesa-dri)");
  state_->painter = std::make_unique<Painter>(Renderer());
  current = this;
  if (!HasDisplay() && SDL_GL_GetCurrentContext()) {
    state_->flushDrawing = reinterpret_cast<void(APIENTRY*)()>(SDL_GL_GetProcAddress("glFlush"));
  }
  if (kind == Kind::Offscreen) return;
  SDL_SetWindowMinimumSize(state_->window.get(), kLeastWidth, kLeastHeight);
  SDL_StopTextInput();
  MeasureScreen();
}

Window::~Window() {
  if (current == this) current = nullptr;
}

Painter& Window::GetPainter() { return *state_->painter; }
SDL_Renderer* Window::Renderer() { return state_->renderer.get(); }

void Window::SetIcon(const std::filesystem::path& picture) try {
  Bitmap icon = ReadStraight(picture);
  const SdlPtr<SDL_Surface> surface(SDL_CreateRGBSurfaceWithFormatFrom(
      icon.pixels.data(), icon.width, icon.height, 32, icon.width * 4, SDL_PIXELFORMAT_RGBA32));
  if (surface) SDL_SetWindowIcon(state_->window.get(), surface.get());
} catch (const std::runtime_error&) {
  // The window does without.
}

void Window::PumpEvents() {
  for (SDL_Event event; SDL_PollEvent(&event);) {
    if (event.type == SDL_QUIT) {
      Engine::Quit();
    } else if (event.type == SDL_WINDOWEVENT) {
      state_->damaged = true;
      MeasureScreen();
    } else if (event.type == SDL_RENDER_DEVICE_RESET) {
      state_->painter = std::make_unique<Painter>(Renderer());
      current = this;
    } else if (auto input = TranslateEvent(event, state_->pixelsPerPoint)) {
      Input::Post(std::move(*input));
    }
  }
  FollowTyping();
}

void Window::MeasureScreen() {
  int width = 0, height = 0, points = 0;
  SDL_GetRendererOutputSize(Renderer(), &width, &height);
  SDL_GetWindowSize(state_->window.get(), &points, nullptr);
  if (width <= 0 || height <= 0 || points <= 0) return;
  Screen::SetSize(Vec2(width, height));
  state_->pixelsPerPoint = static_cast<float>(width) / static_cast<float>(points);
}

void Window::FollowScreenMode() {
  SDL_Window* window = state_->window.get();
  const bool modeChanged =
      std::exchange(state_->fullScreen, Screen::FullScreen()) != Screen::FullScreen();
  const bool sizeChanged =
      std::exchange(state_->windowedSize, Screen::WindowedSize()) != Screen::WindowedSize();
  if (Screen::FullScreen()) {
    if (modeChanged) FillDisplay(window);
  } else if (modeChanged || sizeChanged) {
    CentreOnDisplay(window, Screen::WindowedSize() / state_->pixelsPerPoint);
  }
  if (!std::exchange(state_->shown, true)) SDL_ShowWindow(window);
}

void Window::FollowTyping() {
  const std::optional<Bounds>& box = Input::TypingBox();
  if (std::exchange(state_->typingBox, box) == box) return;
  if (!box) return SDL_StopTextInput();
  const Vec2 corner = Vec2{box->min.x, Screen::Size().y - box->max.y} / state_->pixelsPerPoint;
  const Vec2 size = box->Size() / state_->pixelsPerPoint;
  SDL_Rect rect{ToInt(corner.x), ToInt(corner.y), ToInt(size.x), ToInt(size.y)};
  SDL_SetTextInputRect(&rect);
  if (!SDL_IsTextInputActive()) SDL_StartTextInput();
}

void Window::Present() {
  if (HasDisplay()) FollowScreenMode();
  if (SDL_GetWindowFlags(state_->window.get()) & SDL_WINDOW_MINIMIZED) return;
  if (!GetPainter().ComposeScene() && !state_->damaged) return;
  state_->damaged = false;
  GetPainter().Submit();
  SDL_RenderPresent(Renderer());
  if (state_->flushDrawing) state_->flushDrawing();
}

Bitmap Window::Capture() {
  GetPainter().ComposeScene();
  GetPainter().Submit();
  Bitmap picture(Screen::Width(), Screen::Height());
  const SDL_Rect area{0, 0, picture.width, picture.height};
  if (SDL_RenderReadPixels(Renderer(), &area, SDL_PIXELFORMAT_RGBA32, picture.pixels.data(),
                           picture.width * 4) != 0) {
    ThrowSdlError("cannot read the screen");
  }
  for (Bitmap::Pixel& pixel : picture.pixels) pixel.a = 255;
  return picture;
}

}  // namespace tupsanor
