#pragma once
// The game's window and its GL ES 3.0 context (SDL2). On a desktop it is a
// resizable window; with the offscreen video driver it is an EGL surface that
// no one sees, which is how tests and CI draw real frames without a display.
#include <string>

#include "platform/services/display.h"

struct SDL_Window;

namespace platform {

class Texture;

struct WindowOptions {
  int width = 1024;
  int height = 768;
  bool fullscreen = false;  // desktop fullscreen (borderless)...
  bool exclusive = false;   // ...or, with this, fullscreen at the display's own mode
  bool offscreen = false;   // SDL's offscreen driver: no display needed
  bool vsync = true;
  std::string title = "Ridgeline";
};

class Window {
 public:
  Window() = default;
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Opens the window with a current GL ES 3.0 context. On failure returns false
  // and `message` says, for the player, which video driver was tried, what
  // failed and how to run the game without a display instead.
  bool Open(const WindowOptions& options, std::string& message);
  void Close();
  bool isOpen() const { return window_ != nullptr; }

  SDL_Window* sdl() const { return window_; }
  const std::string& videoDriver() const { return driver_; }
  bool offscreen() const { return offscreen_; }
  // Size in pixels (larger than the window's size in points on high-DPI screens).
  void GetDrawableSize(int& width, int& height) const;
  // Drawable pixels per window point, for turning pointer positions into pixels.
  float pixelsPerPointX() const;
  float pixelsPerPointY() const;
  void ToggleFullscreen();
  void SetFullscreen(bool on);
  bool fullscreen() const;
  // Which fullscreen the window takes: the display's own mode, or borderless
  // over the desktop. A fullscreen window changes over at once.
  void SetExclusive(bool exclusive);
  // A new size in points for the window, fitted into the display's usable
  // area and kept on it; a fullscreen window takes it when it leaves fullscreen.
  void SetSize(int width, int height);
  void SetVsync(bool on);
  // The part of the window's display a window may use (without panels and
  // docks), in points; zero size when the driver cannot say.
  DisplayArea usableArea() const;
  // The window's size in points, as the player sized it.
  void GetWindowSize(int& width, int& height) const;
  // The picture the desktop shows for the window (RGBA, row 0 at the top).
  void SetIcon(const Texture& picture);
  // Whether the driver took the swap interval (frames then wait for the display).
  bool vsync() const { return vsync_; }
  // The display's refresh rate in Hz, 0 when unknown.
  int refreshRate() const;
  void Swap();

 private:
  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  std::string driver_;
  bool offscreen_ = false;
  bool vsync_ = false;
  bool exclusive_ = false;
  bool videoStarted_ = false;
};

// A message box for a player who started the game from a desktop menu, with no
// terminal to read why it would not start; does nothing without a display.
void ShowStartRefusal(const std::string& title, const std::string& text);

// The message for the player when there is no display to open a window on, or
// empty when there is one (or the offscreen driver was asked for).
std::string NoDisplayMessage(const std::string& driver, bool offscreenRequested);

}  // namespace platform
