#pragma once
// SDL's events, turned into what the game sees: touches, the mouse, keys,
// the wheel and the gamepad go to the input feed (positions in drawable
// pixels, top-left origin); closing the window, resizing it, focus and F11
// are the runner's.
//
// Gamepads come through SDL's game controller interface, so any pad SDL has a
// mapping for reads as the same twin-stick layout. They are hot-plugged: the
// first one plugged in is the game's until it goes, then the next one left.
struct _SDL_GameController;

namespace platform {

class Window;
class InputModule;

struct SdlPumpResult {
  bool quit = false;     // the window was closed
  bool resized = false;  // the drawable size may have changed
  bool exposed = false;  // the window's picture was lost and must be drawn again
  bool focusLost = false, focusGained = false;
  bool fullscreenToggled = false;  // F11
};

class SdlInput {
 public:
  explicit SdlInput(Window& window);
  ~SdlInput();
  SdlInput(const SdlInput&) = delete;
  SdlInput& operator=(const SdlInput&) = delete;
  // Drains SDL's queue into `input`. F11 toggles desktop fullscreen here.
  SdlPumpResult Pump(InputModule& input);
  // Hides the pointer and reports relative motion while the game locks the cursor.
  void SetCursorLocked(bool locked);

 private:
  void OpenPad(int deviceIndex, InputModule& input);
  void ClosePad(int instanceId, InputModule& input);

  Window& window_;
  bool locked_ = false;
  bool padSystem_ = false;
  _SDL_GameController* pad_ = nullptr;
  int padInstance_ = -1;
};

}  // namespace platform
