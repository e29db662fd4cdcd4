#pragma once
// The hunt's actions and what sets them off: two keys and a gamepad input per
// action, kept in the saved progress store so a rebinding survives a restart.
// The defaults are the controls the game always had (Space fires, Z raises
// the scope, the triggers fire and scope) plus keyboard aim on the arrows and
// WASD. A key or pad input bound to one action is taken off any other it had,
// so one press never does two things.
#include <array>
#include <string>

namespace game {

enum class ControlAction {
  Fire,
  Scope,  // raise or lower the scope (held, with the hold-to-scope option)
  ZoomIn,
  ZoomOut,
  LookLeft,
  LookRight,
  LookUp,
  LookDown,
  FineAim,  // held: the keyboard and the stick turn the view slower
  Pause,
  Count
};
inline constexpr int kControlActionCount = static_cast<int>(ControlAction::Count);

// A gamepad input an action can be bound to: a button (its GamepadButton
// number) or one of the two triggers, pulled past half way.
namespace pad {
inline constexpr int None = -1;
inline constexpr int LeftTrigger = 100;
inline constexpr int RightTrigger = 101;
}  // namespace pad

struct ControlBinding {
  int key = 0;     // a KeyCode; 0 = none
  int altKey = 0;  // a second key; 0 = none
  int pad = pad::None;
  bool operator==(const ControlBinding&) const = default;
};

struct ControlBindings {
  std::array<ControlBinding, kControlActionCount> of{};

  const ControlBinding& operator[](ControlAction a) const { return of[static_cast<std::size_t>(a)]; }
  ControlBinding& operator[](ControlAction a) { return of[static_cast<std::size_t>(a)]; }
  bool operator==(const ControlBindings&) const = default;

  static ControlBindings Defaults();
  // Which slot of a binding a change names.
  enum class Slot { Key, AltKey, Pad };
  // Binds `code` (a key code or a pad input) to the action's slot and clears
  // it from every other slot that had it.
  ControlBindings With(ControlAction action, Slot slot, int code) const;
};

namespace bindings {

// The action's name as the Controls page shows it ("Fire", "Look left").
const char* ActionLabel(ControlAction action);
// The key's name for a player ("Space", "Left Shift", "W"; "-" for none).
std::string KeyLabel(int keyCode);
// The pad input's name for a player ("A", "RT", "LB"; "-" for none).
std::string PadLabel(int padInput);

// What the store holds (defaults where nothing was written) and writing it back.
ControlBindings Read();
void Write(const ControlBindings& b);

// Whether one of the binding's keys or its pad button went down this frame
// (a trigger has no "went down" without memory: ControlActions reads those).
bool WentDown(const ControlBinding& b);

}  // namespace bindings
}  // namespace game
