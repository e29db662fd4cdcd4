#pragma once
// SDL's events, turned into what the game sees: touches, the mouse, keys and
// the wheel go to the input feed (positions in drawable pixels, top-left
// origin); closing the window, resizing it and F11 are the runner's.
namespace platform {

class Window;
class InputModule;

struct SdlPumpResult {
  bool quit = false;      // the window was closed
  bool resized = false;   // the drawable size may have changed
};

class SdlInput {
 public:
  explicit SdlInput(Window& window) : window_(window) {}
  // Drains SDL's queue into `input`. F11 toggles desktop fullscreen here.
  SdlPumpResult Pump(InputModule& input);
  // Hides the pointer and reports relative motion while the game locks the cursor.
  void SetCursorLocked(bool locked);

 private:
  Window& window_;
  bool locked_ = false;
};

}  // namespace platform
