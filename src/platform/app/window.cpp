#include "platform/app/window.h"

#include <algorithm>

#include <SDL.h>

#include <cstdlib>

#include "platform/core/log.h"
#include "platform/core/texture.h"

namespace platform {
namespace {

// A variable set to an empty string counts as unset, so callers need only test for null.
const char* Env(const char* name) {
  const char* v = std::getenv(name);
  return v && *v ? v : nullptr;
}

const char* kWithoutDisplay =
    "  To draw without a display:     ridgeline --offscreen  (for example --screenshot shot.png --frames 120)\n"
    "  To run without any graphics:   ridgeline --headless --script FILE\n"
    "  (scripts/play passes these options on to the game.)";

}  // namespace

// Judges by the driver SDL ended up with: "x11" gives an empty result, while "dummy" that nobody
// asked for gives the message. An empty driver name counts as no display too, and then the part
// naming SDL's choice is left out.
std::string NoDisplayMessage(const std::string& driver, bool offscreenRequested) {
  if (offscreenRequested) return {};
  // SDL falls back to its offscreen or dummy driver when no display answers:
  // such a window would show nothing, and the player should hear why.
  if (driver != "offscreen" && driver != "dummy" && !driver.empty()) return {};
  // With both variables set, the Wayland one is named.
  std::string why = Env("DISPLAY") || Env("WAYLAND_DISPLAY")
                        ? std::string("the display named by ") +
                              (Env("WAYLAND_DISPLAY") ? "WAYLAND_DISPLAY" : "DISPLAY") + " could not be opened"
                        : "neither DISPLAY nor WAYLAND_DISPLAY is set (no X server or Wayland compositor)";
  return "ridgeline: no display to open a window on: " + why +
         (driver.empty() ? std::string() : " (SDL chose its '" + driver + "' video driver).") + "\n" + kWithoutDisplay;
}

Window::~Window() { Close(); }

bool Window::Open(const WindowOptions& o, std::string& message) {
  Close();
  // The offscreen driver draws through EGL on Mesa with no display at all.
  const char* asked = Env("SDL_VIDEODRIVER");
  offscreen_ = o.offscreen || (asked && std::string(asked) == "offscreen");
  if (o.offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    message = std::string("ridgeline: cannot start the video") +
              (asked ? std::string(" with the '") + asked + "' driver" : std::string()) + ": " + SDL_GetError() + "\n" +
              kWithoutDisplay;
    return false;
  }
  videoStarted_ = true;
  driver_ = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  if (std::string m = NoDisplayMessage(driver_, offscreen_ || asked != nullptr); !m.empty()) {
    message = m;
    Close();
    return false;
  }
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  exclusive_ = o.exclusive;
  if (o.fullscreen) flags |= exclusive_ ? SDL_WINDOW_FULLSCREEN : SDL_WINDOW_FULLSCREEN_DESKTOP;
  // A remembered size from a larger display, or a --size too big, would open
  // the window past the display's edges: it is fitted into the usable area and
  // placed on it. Offscreen there is no display to fit, and a screenshot keeps
  // the size it asks for.
  int x = static_cast<int>(SDL_WINDOWPOS_CENTERED), y = x;
  int width = o.width, height = o.height;
  if (!offscreen_) {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0) {
      const DisplayArea fitted = Display::Fit(o.width, o.height, {usable.x, usable.y, usable.w, usable.h});
      x = fitted.x, y = fitted.y, width = fitted.width, height = fitted.height;
    }
  }
  window_ = SDL_CreateWindow(o.title.c_str(), x, y, width, height, flags);
  if (!window_) {
    message = "ridgeline: cannot open a " + std::to_string(o.width) + "x" + std::to_string(o.height) +
              " window with the '" + driver_ + "' video driver: " + SDL_GetError() + "\n" + kWithoutDisplay;
    Close();
    return false;
  }
  context_ = SDL_GL_CreateContext(window_);
  if (!context_) {
    message = "ridgeline: cannot create an OpenGL ES 3.0 context with the '" + driver_ +
              "' video driver: " + SDL_GetError() +
              "\n  (Mesa's libgl1-mesa-dri and libegl-mesa0 give one even without a GPU.)\n" + kWithoutDisplay;
    Close();
    return false;
  }
  SDL_GL_MakeCurrent(window_, static_cast<SDL_GLContext>(context_));
  // Some drivers refuse a swap interval; frames are then paced by sleeping alone.
  vsync_ = o.vsync && !offscreen_ && SDL_GL_SetSwapInterval(1) == 0;
  if (!vsync_) SDL_GL_SetSwapInterval(0);
  return true;
}

// The context goes before the window it draws to, and both before the video subsystem. Each handle
// is cleared once released, so a second call, such as the destructor's after an explicit Close,
// does nothing.
void Window::Close() {
  if (context_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
  context_ = nullptr;
  if (window_) SDL_DestroyWindow(window_);
  window_ = nullptr;
  if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  videoStarted_ = false;
}

void Window::GetDrawableSize(int& width, int& height) const {
  width = height = 0;
  if (window_) SDL_GL_GetDrawableSize(window_, &width, &height);
}

// A window 1024 points wide with a 2048 pixel drawable gives 2. Without a window, or with a width
// of zero, the answer is 1, which leaves positions unscaled.
float Window::pixelsPerPointX() const {
  int w = 0, h = 0, dw = 0, dh = 0;
  if (!window_) return 1;
  SDL_GetWindowSize(window_, &w, &h);
  SDL_GL_GetDrawableSize(window_, &dw, &dh);
  return w > 0 ? static_cast<float>(dw) / static_cast<float>(w) : 1.0f;
}

float Window::pixelsPerPointY() const {
  int w = 0, h = 0, dw = 0, dh = 0;
  if (!window_) return 1;
  SDL_GetWindowSize(window_, &w, &h);
  SDL_GL_GetDrawableSize(window_, &dw, &dh);
  return h > 0 ? static_cast<float>(dh) / static_cast<float>(h) : 1.0f;
}

namespace {
Uint32 FullscreenFlag(bool exclusive) { return exclusive ? SDL_WINDOW_FULLSCREEN : SDL_WINDOW_FULLSCREEN_DESKTOP; }
}  // namespace

void Window::ToggleFullscreen() {
  if (!window_) return;
  SDL_SetWindowFullscreen(window_, fullscreen() ? 0 : FullscreenFlag(exclusive_));
}

void Window::SetFullscreen(bool on) {
  if (window_ && on != fullscreen()) SDL_SetWindowFullscreen(window_, on ? FullscreenFlag(exclusive_) : 0);
}

void Window::SetExclusive(bool exclusive) {
  if (exclusive == exclusive_) return;
  exclusive_ = exclusive;
  if (window_ && fullscreen()) SDL_SetWindowFullscreen(window_, FullscreenFlag(exclusive_));
}

DisplayArea Window::usableArea() const {
  SDL_Rect r;
  const int display = window_ ? std::max(0, SDL_GetWindowDisplayIndex(window_)) : 0;
  if (SDL_GetDisplayUsableBounds(display, &r) != 0) return {};
  return {r.x, r.y, r.w, r.h};
}

void Window::SetSize(int width, int height) {
  if (!window_ || offscreen_) return;
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  if (w == width && h == height) return;
  const DisplayArea usable = usableArea();
  const DisplayArea fitted = Display::Fit(width, height, usable);
  SDL_SetWindowSize(window_, fitted.width, fitted.height);
  if (usable.width > 0 && !fullscreen()) SDL_SetWindowPosition(window_, fitted.x, fitted.y);
}

void Window::SetVsync(bool on) {
  if (!window_ || offscreen_) return;
  vsync_ = on && SDL_GL_SetSwapInterval(1) == 0;
  if (!vsync_) SDL_GL_SetSwapInterval(0);
}

void Window::GetWindowSize(int& width, int& height) const {
  width = height = 0;
  if (window_) SDL_GetWindowSize(window_, &width, &height);
}

void Window::SetIcon(const Texture& picture) {
  if (!window_ || picture.width() <= 0 || picture.height() <= 0) return;
  // SDL reads the pixels while it sets the icon; the surface only borrows them.
  auto* pixels = const_cast<std::uint8_t*>(picture.pixels().data());
  // The pitch is in bytes, four to a pixel: a picture 64 wide has rows of 256.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels, picture.width(), picture.height(), 32,
                                                            picture.width() * 4, SDL_PIXELFORMAT_RGBA32);
  if (!surface) return Debug::Log("app", std::string("the window icon could not be set: ") + SDL_GetError());
  SDL_SetWindowIcon(window_, surface);
  // Frees the surface alone; the pixels still belong to the texture.
  SDL_FreeSurface(surface);
}

bool Window::fullscreen() const {
  // SDL's desktop fullscreen flag includes the bit of plain fullscreen, so a nonzero test is true
  // for either kind.
  return window_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

int Window::refreshRate() const {
  SDL_DisplayMode mode;
  if (!window_ || SDL_GetWindowDisplayMode(window_, &mode) != 0) return 0;
  return mode.refresh_rate;
}

void Window::Swap() {
  if (window_) SDL_GL_SwapWindow(window_);
}

void ShowStartRefusal(const std::string& title, const std::string& text) {
  // Needs no SDL_Init; without a display it fails, and stderr already said it.
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr);
}

}  // namespace platform
