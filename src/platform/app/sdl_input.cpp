#include "platform/app/sdl_input.h"

#include <SDL.h>

#include "platform/app/window.h"
#include "platform/gui/screen.h"
#include "platform/input/input.h"
#include "platform/input/key_codes.h"

namespace platform {
namespace {

int GameButton(Uint8 sdlButton) {
  switch (sdlButton) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    default: return -1;
  }
}

int GameKey(SDL_Keycode sym) {
  if (sym == SDLK_UNKNOWN) return KeyCode::None;
  // SDL's key names ("Escape", "Left Shift", "Keypad 5", "A") are names the key table knows.
  return KeyCodeFromName(SDL_GetKeyName(sym));
}

}  // namespace

void SdlInput::SetCursorLocked(bool locked) {
  if (locked == locked_) return;
  locked_ = locked;
  SDL_SetRelativeMouseMode(locked ? SDL_TRUE : SDL_FALSE);
}

SdlPumpResult SdlInput::Pump(InputModule& input) {
  SdlPumpResult r;
  // Pointer positions come in window points; the game counts drawable pixels.
  const float sx = window_.pixelsPerPointX(), sy = window_.pixelsPerPointY();
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT: r.quit = true; break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_RESIZED)
          r.resized = true;
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) input.ReleaseAll();
        if (e.window.event == SDL_WINDOWEVENT_CLOSE) r.quit = true;
        break;
      case SDL_KEYDOWN:
        if (e.key.repeat) break;
        if (e.key.keysym.sym == SDLK_F11) {
          window_.ToggleFullscreen();
          r.resized = true;
        }
        if (int k = GameKey(e.key.keysym.sym); k != KeyCode::None) input.KeyDown(k);
        break;
      case SDL_KEYUP:
        if (int k = GameKey(e.key.keysym.sym); k != KeyCode::None) input.KeyUp(k);
        break;
      // SDL also reports touches as a mouse; the touch events below carry them,
      // and the input feed makes a held left button a touch by itself.
      case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID) break;
        if (locked_) input.PointerMoveRelative(static_cast<float>(e.motion.xrel) * sx, static_cast<float>(e.motion.yrel) * sy);
        else input.PointerMove(static_cast<float>(e.motion.x) * sx, static_cast<float>(e.motion.y) * sy);
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: {
        if (e.button.which == SDL_TOUCH_MOUSEID) break;
        int b = GameButton(e.button.button);
        if (b < 0) break;
        float x = static_cast<float>(e.button.x) * sx, y = static_cast<float>(e.button.y) * sy;
        if (e.type == SDL_MOUSEBUTTONDOWN) input.PointerDown(b, x, y);
        else input.PointerUp(b, x, y);
        break;
      }
      case SDL_MOUSEWHEEL: {
        if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
        float notches = static_cast<float>(e.wheel.y);
        if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) notches = -notches;
        if (notches != 0) input.Wheel(notches);
        break;
      }
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: {
        // Normalised to the window: times the drawable size gives pixels.
        float x = e.tfinger.x * static_cast<float>(Screen::width), y = e.tfinger.y * static_cast<float>(Screen::height);
        if (e.type == SDL_FINGERDOWN) input.TouchDown(e.tfinger.fingerId, x, y);
        else if (e.type == SDL_FINGERMOTION) input.TouchMove(e.tfinger.fingerId, x, y);
        else input.TouchUp(e.tfinger.fingerId, x, y);
        break;
      }
      default: break;
    }
  }
  return r;
}

}  // namespace platform
