#include "progress/control_bindings.h"

#include <cctype>

#include "platform/input/input.h"
#include "platform/store/prefs.h"

namespace game {

using platform::Prefs;
namespace K = platform::KeyCode;

namespace {

constexpr const char* kNames[kControlActionCount] = {"Fire",      "Scope",  "ZoomIn",   "ZoomOut", "LookLeft",
                                                     "LookRight", "LookUp", "LookDown", "FineAim", "Pause"};

// The store's keys for one action: "BindKeyFire", "BindAltKeyFire", "BindPadFire".
std::string StoreKey(const char* slot, int action) { return std::string("Bind") + slot + kNames[action]; }

// A missing key keeps the default; a stored value outside what a slot can
// hold (a store edited by hand) reads as unbound.
int ReadSlot(const std::string& key, int fallback, bool isPad) {
  if (!Prefs::HasKey(key)) return fallback;
  const int v = Prefs::GetInt(key);
  if (isPad) {
    const bool ok = v == pad::None || (v >= 0 && v < platform::kGamepadButtonCount) || v == pad::LeftTrigger ||
                    v == pad::RightTrigger;
    return ok ? v : pad::None;
  }
  return v > 0 && v < K::Count ? v : 0;
}

}  // namespace

ControlBindings ControlBindings::Defaults() {
  using A = ControlAction;
  using GB = platform::GamepadButton;
  ControlBindings b;
  b[A::Fire] = {K::Space, 0, pad::RightTrigger};
  b[A::Scope] = {K::Z, 0, pad::LeftTrigger};
  b[A::ZoomIn] = {K::E, 0, static_cast<int>(GB::RightShoulder)};
  b[A::ZoomOut] = {K::Q, 0, static_cast<int>(GB::LeftShoulder)};
  b[A::LookLeft] = {K::LeftArrow, K::A, pad::None};
  b[A::LookRight] = {K::RightArrow, K::D, pad::None};
  b[A::LookUp] = {K::UpArrow, K::W, pad::None};
  b[A::LookDown] = {K::DownArrow, K::S, pad::None};
  b[A::FineAim] = {K::LeftShift, K::RightShift, static_cast<int>(GB::LeftStick)};
  b[A::Pause] = {K::Escape, K::P, static_cast<int>(GB::Start)};
  return b;
}

ControlBindings ControlBindings::With(ControlAction action, Slot slot, int code) const {
  ControlBindings b = *this;
  if (code != 0 && code != pad::None) {
    for (ControlBinding& other : b.of) {
      if (slot == Slot::Pad) {
        if (other.pad == code) other.pad = pad::None;
      } else {
        if (other.key == code) other.key = 0;
        if (other.altKey == code) other.altKey = 0;
      }
    }
  }
  ControlBinding& mine = b[action];
  (slot == Slot::Key ? mine.key : slot == Slot::AltKey ? mine.altKey : mine.pad) = code;
  return b;
}

namespace bindings {

const char* ActionLabel(ControlAction a) {
  switch (a) {
    case ControlAction::Fire: return "Fire";
    case ControlAction::Scope: return "Raise the scope";
    case ControlAction::ZoomIn: return "Zoom in";
    case ControlAction::ZoomOut: return "Zoom out";
    case ControlAction::LookLeft: return "Look left";
    case ControlAction::LookRight: return "Look right";
    case ControlAction::LookUp: return "Look up";
    case ControlAction::LookDown: return "Look down";
    case ControlAction::FineAim: return "Fine aim (hold)";
    case ControlAction::Pause: return "Pause";
    case ControlAction::Count: break;
  }
  return "";
}

std::string KeyLabel(int code) {
  if (code <= 0) return "-";
  std::string name = platform::KeyCodeName(code);
  // "left shift" reads "Left Shift", "w" reads "W".
  bool start = true;
  for (char& c : name) {
    if (start) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    start = c == ' ';
  }
  return name;
}

std::string PadLabel(int input) {
  using GB = platform::GamepadButton;
  if (input == pad::LeftTrigger) return "LT";
  if (input == pad::RightTrigger) return "RT";
  if (input < 0 || input >= platform::kGamepadButtonCount) return "-";
  switch (static_cast<GB>(input)) {
    case GB::A: return "A";
    case GB::B: return "B";
    case GB::X: return "X";
    case GB::Y: return "Y";
    case GB::Back: return "Back";
    case GB::Start: return "Start";
    case GB::LeftStick: return "L3";
    case GB::RightStick: return "R3";
    case GB::LeftShoulder: return "LB";
    case GB::RightShoulder: return "RB";
    case GB::DPadUp: return "D-pad up";
    case GB::DPadDown: return "D-pad down";
    case GB::DPadLeft: return "D-pad left";
    case GB::DPadRight: return "D-pad right";
    case GB::Count: break;
  }
  return "-";
}

ControlBindings Read() {
  const ControlBindings d = ControlBindings::Defaults();
  ControlBindings b;
  for (int i = 0; i < kControlActionCount; ++i) {
    const ControlBinding& def = d.of[static_cast<std::size_t>(i)];
    ControlBinding& out = b.of[static_cast<std::size_t>(i)];
    out.key = ReadSlot(StoreKey("Key", i), def.key, false);
    out.altKey = ReadSlot(StoreKey("AltKey", i), def.altKey, false);
    out.pad = ReadSlot(StoreKey("Pad", i), def.pad, true);
  }
  return b;
}

void Write(const ControlBindings& b) {
  // The store skips writes of the value already there.
  for (int i = 0; i < kControlActionCount; ++i) {
    const ControlBinding& one = b.of[static_cast<std::size_t>(i)];
    Prefs::SetInt(StoreKey("Key", i), one.key);
    Prefs::SetInt(StoreKey("AltKey", i), one.altKey);
    Prefs::SetInt(StoreKey("Pad", i), one.pad);
  }
}

bool WentDown(const ControlBinding& b) {
  using platform::Input;
  if ((b.key > 0 && Input::GetKeyDown(b.key)) || (b.altKey > 0 && Input::GetKeyDown(b.altKey))) return true;
  return b.pad >= 0 && b.pad < platform::kGamepadButtonCount &&
         Input::GetGamepadButtonDown(static_cast<platform::GamepadButton>(b.pad));
}

}  // namespace bindings
}  // namespace game
