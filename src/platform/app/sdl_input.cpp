#include "platform/app/sdl_input.h"

#include <SDL.h>

#include <optional>
#include <string>

#include "platform/app/window.h"
#include "platform/core/log.h"
#include "platform/gui/screen.h"
#include "platform/input/input.h"
#include "platform/input/key_codes.h"

namespace platform {
namespace {

// SDL numbers the middle button 2 and the right one 3, while the game has right as 1 and middle as
// 2, so the value cannot just be shifted. Side buttons give -1, which Pump drops.
int GameButton(Uint8 sdlButton) {
  switch (sdlButton) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    default: return -1;
  }
}

// Works from the keycode, not the physical position, so keys follow the keyboard layout: the key
// right of Tab is Q on a US layout and A on a French one.
int GameKey(SDL_Keycode sym) {
  if (sym == SDLK_UNKNOWN) return KeyCode::None;
  // SDL's key names ("Escape", "Left Shift", "Keypad 5", "A") are names the key table knows.
  return KeyCodeFromName(SDL_GetKeyName(sym));
}

// Buttons with no match here, such as the guide button, give nullopt and never reach the game.
std::optional<GamepadButton> PadButton(Uint8 b) {
  switch (b) {
    case SDL_CONTROLLER_BUTTON_A: return GamepadButton::A;
    case SDL_CONTROLLER_BUTTON_B: return GamepadButton::B;
    case SDL_CONTROLLER_BUTTON_X: return GamepadButton::X;
    case SDL_CONTROLLER_BUTTON_Y: return GamepadButton::Y;
    case SDL_CONTROLLER_BUTTON_BACK: return GamepadButton::Back;
    case SDL_CONTROLLER_BUTTON_START: return GamepadButton::Start;
    case SDL_CONTROLLER_BUTTON_LEFTSTICK: return GamepadButton::LeftStick;
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK: return GamepadButton::RightStick;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return GamepadButton::LeftShoulder;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return GamepadButton::RightShoulder;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return GamepadButton::DPadUp;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return GamepadButton::DPadDown;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return GamepadButton::DPadLeft;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return GamepadButton::DPadRight;
    default: return std::nullopt;
  }
}

std::optional<GamepadAxis> PadAxis(Uint8 a) {
  switch (a) {
    case SDL_CONTROLLER_AXIS_LEFTX: return GamepadAxis::LeftX;
    case SDL_CONTROLLER_AXIS_LEFTY: return GamepadAxis::LeftY;
    case SDL_CONTROLLER_AXIS_RIGHTX: return GamepadAxis::RightX;
    case SDL_CONTROLLER_AXIS_RIGHTY: return GamepadAxis::RightY;
    case SDL_CONTROLLER_AXIS_TRIGGERLEFT: return GamepadAxis::LeftTrigger;
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: return GamepadAxis::RightTrigger;
    default: return std::nullopt;
  }
}

}  // namespace

// Opens no pad itself; that waits for a device-added event in Pump. The window is held by
// reference and must outlive this object.
SdlInput::SdlInput(Window& window) : window_(window) {
  // Without the subsystem the game plays on with keys and the pointer alone.
  padSystem_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
  if (!padSystem_) Debug::Log("input", std::string("no gamepads: ") + SDL_GetError());
}

SdlInput::~SdlInput() {
  if (InputModule* input = InputModule::Get()) input->SetRumbleSink(nullptr);
  if (pad_) SDL_GameControllerClose(pad_);
  pad_ = nullptr;
  if (padSystem_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void SdlInput::OpenPad(int deviceIndex, InputModule& input) {
  if (pad_ || !SDL_IsGameController(deviceIndex)) return;
  pad_ = SDL_GameControllerOpen(deviceIndex);
  if (!pad_) return Debug::Log("input", std::string("a gamepad could not be opened: ") + SDL_GetError());
  padInstance_ = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad_));
  // A pad without motors says so and is left still.
  _SDL_GameController* pad = pad_;
  input.SetRumbleSink([pad](float strength, float seconds) {
    const auto level = static_cast<Uint16>(strength * 0xFFFF);
    SDL_GameControllerRumble(pad, level, level, static_cast<Uint32>(seconds * 1000));
  });
  const char* name = SDL_GameControllerName(pad_);
  Debug::Log("input", std::string("gamepad connected: ") + (name ? name : "unnamed"));
  input.GamepadConnected(true);
}

void SdlInput::ClosePad(int instanceId, InputModule& input) {
  if (!pad_ || instanceId != padInstance_) return;
  input.SetRumbleSink(nullptr);
  SDL_GameControllerClose(pad_);
  pad_ = nullptr;
  padInstance_ = -1;
  input.GamepadConnected(false);
  Debug::Log("input", "gamepad disconnected");
  // Another pad still plugged in takes over.
  for (int i = 0; i < SDL_NumJoysticks() && !pad_; ++i) OpenPad(i, input);
}

void SdlInput::SetCursorLocked(bool locked) {
  // Callers can ask for the same state every frame without SDL being called again.
  if (locked == locked_) return;
  locked_ = locked;
  // In relative mode SDL hides the cursor and keeps reporting movement even where a free cursor
  // would stop at an edge.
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
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
          input.ReleaseAll();
          r.focusLost = true;
        }
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) r.focusGained = true;
        if (e.window.event == SDL_WINDOWEVENT_CLOSE) r.quit = true;
        if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SHOWN ||
            e.window.event == SDL_WINDOWEVENT_RESTORED)
          r.exposed = true;
        break;
      case SDL_KEYDOWN:
        if (e.key.repeat) break;
        if (e.key.keysym.sym == SDLK_F11) {
          window_.ToggleFullscreen();
          r.resized = true;
          r.fullscreenToggled = true;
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
        if (locked_)
          input.PointerMoveRelative(static_cast<float>(e.motion.xrel) * sx, static_cast<float>(e.motion.yrel) * sy);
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
      case SDL_CONTROLLERDEVICEADDED: OpenPad(e.cdevice.which, input); break;
      case SDL_CONTROLLERDEVICEREMOVED: ClosePad(e.cdevice.which, input); break;
      case SDL_CONTROLLERBUTTONDOWN:
      case SDL_CONTROLLERBUTTONUP: {
        if (!pad_ || e.cbutton.which != padInstance_) break;
        const auto b = PadButton(e.cbutton.button);
        if (!b) break;
        if (e.type == SDL_CONTROLLERBUTTONDOWN) input.GamepadButtonDown(*b);
        else input.GamepadButtonUp(*b);
        break;
      }
      case SDL_CONTROLLERAXISMOTION: {
        if (!pad_ || e.caxis.which != padInstance_) break;
        if (const auto a = PadAxis(e.caxis.axis)) {
          // Sticks run -32768..32767 and triggers 0..32767: both to the game's -1..1 and 0..1.
          input.GamepadAxisMoved(*a, static_cast<float>(e.caxis.value) / 32767.0f);
        }
        break;
      }
      default: break;
    }
  }
  return r;
}

}  // namespace platform
