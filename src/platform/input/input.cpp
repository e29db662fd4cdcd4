#include "platform/input/input.h"

#include <algorithm>
#include <bitset>
#include <cassert>
#include <deque>
#include <limits>
#include <set>
#include <string>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/time.h"

namespace platform {
namespace {

constexpr int kMouseButtons = 3;
// The raw id of the touch the held left mouse button makes.
constexpr std::int64_t kMouseTouch = std::numeric_limits<std::int64_t>::min();
// Axis units per pixel of motion and per wheel notch.
constexpr float kPixelAxis = 0.1f;
constexpr float kWheelAxis = 0.1f;

// One record serves every kind, so its fields change meaning: x and y are a top-left position for
// pointer and touch events but a displacement for MoveRelative, while Wheel and PadAxis carry
// their value in x alone. PadConnect uses id as a flag, 1 for present and 0 for gone.
struct RawEvent {
  enum Kind {
    Move,
    MoveRelative,
    ButtonDown,
    ButtonUp,
    Wheel,
    TouchDown,
    TouchMove,
    TouchUp,
    TouchCancel,
    KeyDown,
    KeyUp,
    ReleaseAll,
    PadConnect,
    PadButtonDown,
    PadButtonUp,
    PadAxis
  };
  Kind kind;
  std::int64_t id = 0;  // finger, button or key code
  float x = 0, y = 0;
};

// A touch while it lives, positions with the origin at the top left.
struct LiveTouch {
  std::int64_t raw = 0;
  int fingerId = 0;
  Vector2 position{0, 0};
  // Position at the end of the last frame. Publish subtracts it to get deltaPosition, and
  // BeginFrame compares against it to choose between Moved and Stationary.
  Vector2 previous{0, 0};
  TouchPhase phase = TouchPhase::Began;
  bool begunThisFrame = false;
  // An ended touch stays in the list until the next BeginFrame, so its last phase is published
  // once and its finger id stays taken for that frame.
  bool endedThisFrame = false;
};

struct State {
  std::deque<RawEvent> queue;
  std::vector<LiveTouch> live;
  std::vector<Touch> touches;  // what the game sees this frame
  std::bitset<KeyCode::Count> held, down, up;
  bool buttonHeld[kMouseButtons] = {}, buttonDown[kMouseButtons] = {}, buttonUp[kMouseButtons] = {};
  Vector2 mouse{0, 0};       // top-left origin
  Vector2 mouseDelta{0, 0};  // top-left axes (y grows downward)
  bool mousePresent = false;
  float wheel = 0;
  bool padConnected = false;
  std::bitset<kGamepadButtonCount> padHeld, padDown, padUp;
  float padAxes[kGamepadAxisCount] = {};
  std::set<std::string, std::less<>> warnedAxes;
  Input::Rumble rumble;
  std::function<void(float, float)> rumbleSink;
};

// Built on first use, so the queries return idle values even before Install.
State& S() {
  static State state;
  return state;
}

// The pointer goes into a vector, so it must not be kept past a push_back or erase. Touches that
// have ended this frame are found too, which is why callers test endedThisFrame.
LiveTouch* FindLive(std::int64_t raw) {
  for (auto& t : S().live)
    if (t.raw == raw) return &t;
  return nullptr;
}

// These range checks must come before any indexing, because bitset's operator[] and plain arrays
// do not check bounds. Code 0, KeyCode::None, is refused as a key.
bool ValidKey(std::int64_t code) { return code > 0 && code < KeyCode::Count; }
bool ValidButton(std::int64_t b) { return b >= 0 && b < kMouseButtons; }
bool ValidPadButton(std::int64_t b) { return b >= 0 && b < kGamepadButtonCount; }

// Raises padUp only for buttons that were held, so the game sees a normal release. padConnected is
// left to the caller.
void ReleasePad() {
  State& s = S();
  for (int b = 0; b < kGamepadButtonCount; ++b)
    if (s.padHeld[b]) s.padHeld[b] = false, s.padUp[b] = true;
  for (float& a : s.padAxes) a = 0;
}

// True when applying `e` now would begin and end the same thing within one
// frame (or end and begin it again): it waits for the next frame then.
bool EndsWhatBeganThisFrame(const RawEvent& e) {
  State& s = S();
  switch (e.kind) {
    // Press, release and press of one key fed together take three frames: the first sets down, so
    // the release waits; the second sets up, so the new press waits; the third sets down again.
    case RawEvent::KeyDown: return ValidKey(e.id) && s.up[e.id];
    case RawEvent::KeyUp: return ValidKey(e.id) && s.down[e.id];
    case RawEvent::ButtonDown: return ValidButton(e.id) && s.buttonUp[e.id];
    case RawEvent::ButtonUp: return ValidButton(e.id) && s.buttonDown[e.id];
    case RawEvent::PadButtonDown: return ValidPadButton(e.id) && s.padUp[e.id];
    case RawEvent::PadButtonUp: return ValidPadButton(e.id) && s.padDown[e.id];
    case RawEvent::TouchDown: {
      const LiveTouch* t = FindLive(e.id);
      // While the ended entry is still listed, BeginTouch would find it and start nothing, so the
      // new touch would be lost. After a frame's wait the entry is gone and the id gets a fresh
      // Began.
      return t && t->endedThisFrame;
    }
    case RawEvent::TouchUp:
    case RawEvent::TouchCancel: {
      const LiveTouch* t = FindLive(e.id);
      return t && t->begunThisFrame;
    }
    case RawEvent::ReleaseAll:
      // This event lifts everything at once, so a single fresh press or touch is enough to hold
      // all of it back.
      if (s.down.any() || s.padDown.any()) return true;
      for (int b = 0; b < kMouseButtons; ++b)
        if (s.buttonDown[b]) return true;
      for (auto& t : s.live)
        if (t.begunThisFrame) return true;
      return false;
    default: return false;
  }
}

// With ids 0 and 2 in use the result is 1. The search ends because the list is finite.
int LowestFreeFingerId() {
  for (int id = 0;; ++id) {
    bool used = false;
    for (auto& t : S().live) used |= t.fingerId == id;
    if (!used) return id;
  }
}

void BeginTouch(std::int64_t raw, Vector2 p) {
  if (LiveTouch* t = FindLive(raw)) {  // a second down without an up: treat as motion
    if (!t->endedThisFrame) t->position = p;
    return;
  }
  LiveTouch t;
  t.raw = raw;
  t.fingerId = LowestFreeFingerId();
  // Equal positions make the first delta zero, unless motion for the same touch is applied later
  // in this frame.
  t.position = t.previous = p;
  t.phase = TouchPhase::Began;
  t.begunThisFrame = true;
  S().live.push_back(t);
}

void MoveTouch(std::int64_t raw, Vector2 p) {
  if (LiveTouch* t = FindLive(raw); t && !t->endedThisFrame) t->position = p;
}

// Marks the touch but does not erase it. movePosition is false for cancels because TouchCancel
// queues 0,0 as its position, which would throw the touch into the corner.
void EndTouch(std::int64_t raw, Vector2 p, TouchPhase phase, bool movePosition) {
  LiveTouch* t = FindLive(raw);
  if (!t || t->endedThisFrame) return;
  if (movePosition) t->position = p;
  t->phase = phase;
  t->endedThisFrame = true;
}

void MovePointer(Vector2 p) {
  State& s = S();
  // Until the pointer counts as present there is no earlier position to measure from, and the
  // distance from the initial 0,0 would read as a jump.
  if (s.mousePresent) s.mouseDelta += p - s.mouse;
  s.mouse = p;
  s.mousePresent = true;
  if (s.buttonHeld[0]) MoveTouch(kMouseTouch, p);
}

void Apply(const RawEvent& e) {
  State& s = S();
  const Vector2 p{e.x, e.y};
  switch (e.kind) {
    case RawEvent::Move: MovePointer(p); break;
    case RawEvent::MoveRelative:
      // Only the motion is added; the stored pointer position stays where it was.
      s.mouseDelta += p;
      s.mousePresent = true;
      break;
    case RawEvent::ButtonDown:
      if (!ValidButton(e.id)) break;
      // The position is taken before the repeat test, so a second down without an up still moves
      // the pointer.
      MovePointer(p);
      if (s.buttonHeld[e.id]) break;
      s.buttonHeld[e.id] = s.buttonDown[e.id] = true;
      if (e.id == 0) BeginTouch(kMouseTouch, p);
      break;
    case RawEvent::ButtonUp:
      if (!ValidButton(e.id)) break;
      MovePointer(p);
      if (!s.buttonHeld[e.id]) break;
      s.buttonHeld[e.id] = false;
      s.buttonUp[e.id] = true;
      if (e.id == 0) EndTouch(kMouseTouch, p, TouchPhase::Ended, true);
      break;
    case RawEvent::Wheel: s.wheel += e.x; break;
    case RawEvent::TouchDown: BeginTouch(e.id, p); break;
    case RawEvent::TouchMove: MoveTouch(e.id, p); break;
    case RawEvent::TouchUp: EndTouch(e.id, p, TouchPhase::Ended, true); break;
    case RawEvent::TouchCancel: EndTouch(e.id, p, TouchPhase::Canceled, false); break;
    case RawEvent::KeyDown:
      if (!ValidKey(e.id) || s.held[e.id]) break;  // key repeat is not a new press
      s.held[e.id] = s.down[e.id] = true;
      break;
    case RawEvent::KeyUp:
      // After ReleaseAll the real key-up may still arrive. held is already false by then, so it
      // gives no second up edge.
      if (!ValidKey(e.id) || !s.held[e.id]) break;
      s.held[e.id] = false;
      s.up[e.id] = true;
      break;
    case RawEvent::ReleaseAll:
      for (int k = 0; k < KeyCode::Count; ++k)
        if (s.held[k]) s.held[k] = false, s.up[k] = true;
      for (int b = 0; b < kMouseButtons; ++b)
        if (s.buttonHeld[b]) s.buttonHeld[b] = false, s.buttonUp[b] = true;
      // EndTouch skips touches that have already ended, so one lifted earlier this frame keeps
      // Ended. It only marks entries, so the loop may call it while walking the list.
      for (auto& t : s.live) EndTouch(t.raw, t.position, TouchPhase::Canceled, false);
      ReleasePad();
      break;
    case RawEvent::PadConnect:
      // Only going away releases the pad; a repeated connect leaves held buttons and axes alone.
      if (e.id == 0) ReleasePad();
      s.padConnected = e.id != 0;
      break;
    case RawEvent::PadButtonDown:
      // A pad that is not there presses nothing.
      if (!s.padConnected || !ValidPadButton(e.id) || s.padHeld[e.id]) break;
      s.padHeld[e.id] = s.padDown[e.id] = true;
      break;
    case RawEvent::PadButtonUp:
      if (!ValidPadButton(e.id) || !s.padHeld[e.id]) break;
      s.padHeld[e.id] = false;
      s.padUp[e.id] = true;
      break;
    case RawEvent::PadAxis:
      if (!s.padConnected || e.id < 0 || e.id >= kGamepadAxisCount) break;
      // The comparison relies on the two triggers being the last axes in the enum. A trigger at
      // -0.2 is stored as 0, a stick at -1.4 as -1.
      s.padAxes[e.id] = e.id >= static_cast<int>(GamepadAxis::LeftTrigger) ? std::clamp(e.x, 0.0f, 1.0f)
                                                                           : std::clamp(e.x, -1.0f, 1.0f);
      break;
  }
}

void Publish() {
  State& s = S();
  s.touches.clear();
  const float h = static_cast<float>(Screen::height);
  for (auto& t : s.live) {
    Touch out;
    out.fingerId = t.fingerId;
    // Flips to a lower-left origin: on a screen 720 high, y 100 from the top becomes 620. The y
    // delta is subtracted the other way round for the same reason, so moving from 100 to 90 gives
    // +10.
    out.position = {t.position.x, h - t.position.y};
    out.deltaPosition = {t.position.x - t.previous.x, t.previous.y - t.position.y};
    out.deltaTime = Time::unscaledDeltaTime;
    out.tapCount = 1;
    out.phase = t.phase;
    s.touches.push_back(out);
  }
}

InputModule& Instance() {
  static InputModule module;
  return module;
}

bool g_installed = false;

void Queue(RawEvent e) { S().queue.push_back(e); }

}  // namespace

const char* TouchPhaseName(TouchPhase phase) {
  switch (phase) {
    case TouchPhase::Began: return "began";
    case TouchPhase::Moved: return "moved";
    case TouchPhase::Stationary: return "stationary";
    case TouchPhase::Ended: return "ended";
    case TouchPhase::Canceled: return "canceled";
  }
  return "?";
}

// --- game side ---

int Input::touchCount() { return static_cast<int>(S().touches.size()); }

Touch Input::GetTouch(int index) {
  assert(index >= 0 && index < touchCount() && "Input::GetTouch: index must be below touchCount()");
  // With NDEBUG the assert vanishes, and a bad index then yields a default Touch.
  if (index < 0 || index >= touchCount()) return Touch{};
  return S().touches[static_cast<std::size_t>(index)];
}

// The vector is refilled by each BeginFrame, so copy whatever must outlive the frame.
const std::vector<Touch>& Input::touches() { return S().touches; }

bool Input::GetKeyDown(int k) { return ValidKey(k) && S().down[k]; }
bool Input::GetKey(int k) { return ValidKey(k) && S().held[k]; }
bool Input::GetKeyUp(int k) { return ValidKey(k) && S().up[k]; }

// Gamepad buttons do not count here, nor in anyKeyDown.
bool Input::anyKey() {
  const State& s = S();
  return s.held.any() || s.buttonHeld[0] || s.buttonHeld[1] || s.buttonHeld[2];
}

bool Input::anyKeyDown() {
  const State& s = S();
  return s.down.any() || s.buttonDown[0] || s.buttonDown[1] || s.buttonDown[2];
}

bool Input::GetMouseButtonDown(int b) { return ValidButton(b) && S().buttonDown[b]; }
bool Input::GetMouseButton(int b) { return ValidButton(b) && S().buttonHeld[b]; }
bool Input::GetMouseButtonUp(int b) { return ValidButton(b) && S().buttonUp[b]; }

Vector3 Input::mousePosition() {
  const State& s = S();
  return {s.mouse.x, static_cast<float>(Screen::height) - s.mouse.y, 0.0f};
}

bool Input::mousePresent() { return S().mousePresent; }

float Input::GetAxis(std::string_view name) {
  State& s = S();
  if (name == "Mouse X") return s.mouseDelta.x * kPixelAxis;
  // mouseDelta grows downward, hence the sign: 20 pixels up is -20 and reads as +2.
  if (name == "Mouse Y") return -s.mouseDelta.y * kPixelAxis;
  if (name == "Mouse ScrollWheel") return s.wheel * kWheelAxis;
  // insert reports true only for a name not yet in the set, which limits the log to one line per
  // name.
  if (s.warnedAxes.insert(std::string(name)).second)
    Debug::Log("input", "no input axis named \"" + std::string(name) + "\"; it reads 0");
  return 0;
}

bool Input::gamepadConnected() { return S().padConnected; }
bool Input::GetGamepadButtonDown(GamepadButton b) {
  return ValidPadButton(static_cast<int>(b)) && S().padDown[static_cast<std::size_t>(b)];
}
bool Input::GetGamepadButton(GamepadButton b) {
  return ValidPadButton(static_cast<int>(b)) && S().padHeld[static_cast<std::size_t>(b)];
}
bool Input::GetGamepadButtonUp(GamepadButton b) {
  return ValidPadButton(static_cast<int>(b)) && S().padUp[static_cast<std::size_t>(b)];
}

float Input::GetGamepadAxis(GamepadAxis a) {
  const int i = static_cast<int>(a);
  return i >= 0 && i < kGamepadAxisCount && S().padConnected ? S().padAxes[i] : 0.0f;
}

void Input::RumbleGamepad(float strength, float seconds) {
  State& s = S();
  if (!s.padConnected) return;
  s.rumble = {std::clamp(strength, 0.0f, 1.0f), std::max(0.0f, seconds), Time::frameCount};
  if (s.rumbleSink) s.rumbleSink(s.rumble.strength, s.rumble.seconds);
}

Input::Rumble Input::lastRumble() { return S().rumble; }

void InputModule::SetRumbleSink(std::function<void(float, float)> sink) { S().rumbleSink = std::move(sink); }

// --- source side ---

InputModule& InputModule::Install() {
  InputModule& m = Instance();
  if (Engine::Instance().FindModule<InputModule>() != &m) {
    Engine::Instance().AddModule(&m);
    // Only the first install clears. Adding the module again to an engine that no longer has it
    // keeps held keys and queued events.
    if (!g_installed) m.Clear();
  }
  g_installed = true;
  return m;
}

void InputModule::SceneLoaded(Scene&) {
  // The clock reads frame 0 only in a fresh engine.
  if (Time::frameCount == 0) Clear();
}

InputModule* InputModule::Get() { return g_installed ? &Instance() : nullptr; }

void InputModule::Clear() {
  State& s = S();
  std::set<std::string, std::less<>> warned;
  warned.swap(s.warnedAxes);
  auto sink = std::move(s.rumbleSink);  // the source's, which outlives a fresh engine
  s = State{};
  s.warnedAxes.swap(warned);
  s.rumbleSink = std::move(sink);
}

std::size_t InputModule::queuedEvents() const { return S().queue.size(); }

void InputModule::BeginFrame() {
  State& s = S();
  // Last frame's endings are gone; what stays has not moved yet.
  std::erase_if(s.live, [](const LiveTouch& t) { return t.endedThisFrame; });
  for (auto& t : s.live) {
    t.previous = t.position;
    t.begunThisFrame = false;
  }
  // The edges must be reset before the loop below, whose test reads them. With every edge gone the
  // front event always passes, so a waiting event is delayed one frame at most once it reaches the
  // front.
  s.down.reset();
  s.up.reset();
  for (int b = 0; b < kMouseButtons; ++b) s.buttonDown[b] = s.buttonUp[b] = false;
  s.mouseDelta = {0, 0};
  s.wheel = 0;
  s.padDown.reset();
  s.padUp.reset();

  // Stops at the first event that must wait instead of skipping it, since later events may depend
  // on it.
  while (!s.queue.empty() && !EndsWhatBeganThisFrame(s.queue.front())) {
    Apply(s.queue.front());
    s.queue.pop_front();
  }

  // Decided after all events are in, from the net motion: a touch that goes from 10 to 15 and back
  // to 10 is Stationary. Began, Ended and Canceled are left as set.
  for (auto& t : s.live)
    if (!t.begunThisFrame && !t.endedThisFrame)
      t.phase = t.position == t.previous ? TouchPhase::Stationary : TouchPhase::Moved;
  Publish();
}

void InputModule::PointerMove(float x, float y) { Queue({RawEvent::Move, 0, x, y}); }
void InputModule::PointerMoveRelative(float dx, float dy) { Queue({RawEvent::MoveRelative, 0, dx, dy}); }
void InputModule::PointerDown(int button, float x, float y) { Queue({RawEvent::ButtonDown, button, x, y}); }
void InputModule::PointerUp(int button, float x, float y) { Queue({RawEvent::ButtonUp, button, x, y}); }
void InputModule::Wheel(float notches) { Queue({RawEvent::Wheel, 0, notches, 0}); }
void InputModule::TouchDown(std::int64_t finger, float x, float y) { Queue({RawEvent::TouchDown, finger, x, y}); }
void InputModule::TouchMove(std::int64_t finger, float x, float y) { Queue({RawEvent::TouchMove, finger, x, y}); }
void InputModule::TouchUp(std::int64_t finger, float x, float y) { Queue({RawEvent::TouchUp, finger, x, y}); }
void InputModule::TouchCancel(std::int64_t finger) { Queue({RawEvent::TouchCancel, finger, 0, 0}); }
void InputModule::KeyDown(int code) { Queue({RawEvent::KeyDown, code, 0, 0}); }
void InputModule::KeyUp(int code) { Queue({RawEvent::KeyUp, code, 0, 0}); }
// Queued like the rest, so presses fed earlier are still seen before they are released.
void InputModule::ReleaseAll() { Queue({RawEvent::ReleaseAll, 0, 0, 0}); }
void InputModule::GamepadConnected(bool on) { Queue({RawEvent::PadConnect, on ? 1 : 0, 0, 0}); }
void InputModule::GamepadButtonDown(GamepadButton b) { Queue({RawEvent::PadButtonDown, static_cast<int>(b), 0, 0}); }
void InputModule::GamepadButtonUp(GamepadButton b) { Queue({RawEvent::PadButtonUp, static_cast<int>(b), 0, 0}); }
void InputModule::GamepadAxisMoved(GamepadAxis a, float v) { Queue({RawEvent::PadAxis, static_cast<int>(a), v, 0}); }

// Shares its name with the code version, which does the queuing. On false nothing was queued.
bool InputModule::KeyDown(std::string_view name) {
  int code = KeyCodeFromName(name);
  if (code == KeyCode::None) return false;
  KeyDown(code);
  return true;
}

bool InputModule::KeyUp(std::string_view name) {
  int code = KeyCodeFromName(name);
  if (code == KeyCode::None) return false;
  KeyUp(code);
  return true;
}

}  // namespace platform
