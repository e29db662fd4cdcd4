#pragma once
// This frame's state of the hunt's actions, read through the player's
// bindings: held, went down, went up. A trigger bound to an action counts as
// held past half its travel; an action held by two inputs at once is held
// until both let go.
#include <array>

#include "progress/control_bindings.h"

namespace game {

class ControlActions {
 public:
  // Reads the keys and the pad once per frame.
  void Update(const ControlBindings& bindings);
  // Every action let go (a scene start, the window losing the focus).
  void Reset() { *this = ControlActions{}; }

  bool held(ControlAction a) const { return now_[Index(a)]; }
  bool pressed(ControlAction a) const { return now_[Index(a)] && !before_[Index(a)]; }
  bool released(ControlAction a) const { return !now_[Index(a)] && before_[Index(a)]; }
  // Which device set off the last action that went down, for the hints that
  // name a control: the keyboard or the pad.
  enum class Device { None, Keyboard, Pad };
  Device lastDevice() const { return lastDevice_; }

  // Whether one binding's key or pad input is held now (no memory: for a
  // single query outside the per-frame reading).
  static bool KeyHeld(const ControlBinding& b);
  static bool PadHeld(const ControlBinding& b);

 private:
  static std::size_t Index(ControlAction a) { return static_cast<std::size_t>(a); }
  std::array<bool, kControlActionCount> now_{}, before_{};
  Device lastDevice_ = Device::None;
};

}  // namespace game
