#pragma once
// Input: this frame's touches, keys and pointer, as the game reads them, and
// the feed that input sources (SDL events in a window, scripts and tests
// headless) push raw events into.
//
// The game side is `Input` (all static). Positions it reports are screen pixels
// with the origin at the LOWER left (y grows upward), as touch code expects;
// convert with y' = Screen::height - y for top-left rects.
//
// The source side is `InputModule`: call the feed functions whenever an event
// arrives, with pixel positions whose origin is the TOP left (as SDL reports
// them; a touch's normalised 0..1 position times Screen::width/height). Events
// queue up; the module's BeginFrame (first thing in every Engine::Frame) turns
// the queue into this frame's state, so feed the events of a frame before
// calling Engine::Frame. Rules it applies, the same for every source:
//   - A touch, key or mouse button that begins and ends within one frame's
//     events is seen down in one frame and up in the next; the events after
//     the ending one wait with it, so their order is kept.
//   - While the left mouse button is held, the pointer is also a touch:
//     down = Began, motion = Moved, no motion = Stationary, up = Ended.
//   - A touch with no motion in a frame is Stationary; an Ended or Canceled
//     touch is listed for that one frame and gone the next.
//   - Finger ids are small integers: each new touch takes the lowest id free.
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "platform/core/engine_module.h"
#include "platform/core/math.h"
#include "platform/gui/screen.h"
#include "platform/input/gamepad.h"
#include "platform/input/key_codes.h"

namespace platform {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };
const char* TouchPhaseName(TouchPhase phase);

struct Touch {
  int fingerId = 0;
  Vector2 position{0, 0};       // screen pixels, origin at the lower left
  Vector2 deltaPosition{0, 0};  // since the last frame
  float deltaTime = 0;          // real seconds since the last frame
  int tapCount = 1;
  TouchPhase phase = TouchPhase::Began;
};

class Input {
 public:
  static int touchCount();
  // Touches in the order they began. The index must be below touchCount().
  static Touch GetTouch(int index);
  static const std::vector<Touch>& touches();

  // Went down this frame / is held / went up this frame.
  static bool GetKeyDown(int keyCode);
  static bool GetKey(int keyCode);
  static bool GetKeyUp(int keyCode);
  static bool anyKey();      // any key or mouse button held
  static bool anyKeyDown();  // any key or mouse button went down this frame

  // Buttons 0 left, 1 right, 2 middle.
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButton(int button);
  static bool GetMouseButtonUp(int button);
  // The pointer in screen pixels, origin at the lower left (z is 0).
  static Vector3 mousePosition();
  // True once a pointer has reported a position (false on a touch-only run).
  static bool mousePresent();

  // "Mouse X", "Mouse Y": pointer motion this frame, 0.1 per pixel, right and up
  // positive. "Mouse ScrollWheel": 0.1 per wheel notch, away from the player
  // positive. Any other name logs once under "input" and reads 0.
  static float GetAxis(std::string_view axisName);
  static float GetAxisRaw(std::string_view axisName) { return GetAxis(axisName); }

  // The gamepad (the first one plugged in; one is all the game plays with).
  // With none connected every button reads up and every axis 0.
  static bool gamepadConnected();
  static bool GetGamepadButtonDown(GamepadButton button);
  static bool GetGamepadButton(GamepadButton button);
  static bool GetGamepadButtonUp(GamepadButton button);
  // Sticks -1..1 (right and down positive), triggers 0..1, as the pad reports
  // them: no dead zone here, the game's response curves decide.
  static float GetGamepadAxis(GamepadAxis axis);
  // Shakes the pad, where it has motors: strength 0..1 for `seconds` of real
  // time. Nothing without a pad. The last request is kept for tests and
  // scripts (its frame, or -1 before any).
  struct Rumble {
    float strength = 0, seconds = 0;
    long long frame = -1;
  };
  static void RumbleGamepad(float strength, float seconds);
  static Rumble lastRumble();
};

// The engine module behind Input, and the feed for input sources.
class InputModule : public EngineModule {
 public:
  // Plugs the module into the engine once; later calls only return it.
  static InputModule& Install();
  // The installed module, or null before Install.
  static InputModule* Get();

  const char* moduleName() const override { return "input"; }
  void BeginFrame() override;
  // A fresh engine (Engine::Reset, the first scene at start-up) starts idle:
  // no touches, keys or queued events. A scene change during play keeps them,
  // so a finger held across a load stays down.
  void SceneLoaded(Scene& fresh) override;

  // --- feed: positions in pixels, origin at the top left ---
  void PointerMove(float x, float y);
  // Motion while the cursor is locked, when the position does not move.
  void PointerMoveRelative(float dx, float dy);
  void PointerDown(int button, float x, float y);
  void PointerUp(int button, float x, float y);
  // Notches; positive away from the player.
  void Wheel(float notches);
  // `finger` is the source's own id (SDL's finger id); the game sees small ids.
  void TouchDown(std::int64_t finger, float x, float y);
  void TouchMove(std::int64_t finger, float x, float y);
  void TouchUp(std::int64_t finger, float x, float y);
  void TouchCancel(std::int64_t finger);
  void KeyDown(int keyCode);
  void KeyUp(int keyCode);
  // By name (see KeyCodeFromName); false for an unknown name, which is dropped.
  bool KeyDown(std::string_view keyName);
  bool KeyUp(std::string_view keyName);
  // A gamepad came or went (the SDL source hot-plugs; scripts say "pad connect").
  // Going away releases its buttons and centres its axes.
  void GamepadConnected(bool connected);
  void GamepadButtonDown(GamepadButton button);
  void GamepadButtonUp(GamepadButton button);
  // Sticks -1..1, triggers 0..1; values outside are clamped.
  void GamepadAxisMoved(GamepadAxis axis, float value);
  // Where rumble requests go (the SDL source sets it; none headless).
  void SetRumbleSink(std::function<void(float strength, float seconds)> sink);
  // The window lost focus: every held key and button goes up, every touch is
  // canceled, the gamepad's buttons go up and its axes centre.
  void ReleaseAll();

  // Clears all state and the queue.
  void Clear();
  void ResetState() override { Clear(); }
  std::size_t queuedEvents() const;
};

}  // namespace platform
