#include "player/control_actions.h"

#include "platform/input/input.h"

namespace game {

using platform::Input;

namespace {
constexpr float kTriggerPulled = 0.5f;
}

bool ControlActions::KeyHeld(const ControlBinding& b) {
  return (b.key > 0 && Input::GetKey(b.key)) || (b.altKey > 0 && Input::GetKey(b.altKey));
}

bool ControlActions::PadHeld(const ControlBinding& b) {
  using platform::GamepadAxis;
  if (!Input::gamepadConnected() || b.pad == pad::None) return false;
  if (b.pad == pad::LeftTrigger) return Input::GetGamepadAxis(GamepadAxis::LeftTrigger) > kTriggerPulled;
  if (b.pad == pad::RightTrigger) return Input::GetGamepadAxis(GamepadAxis::RightTrigger) > kTriggerPulled;
  if (b.pad < 0 || b.pad >= platform::kGamepadButtonCount) return false;
  return Input::GetGamepadButton(static_cast<platform::GamepadButton>(b.pad));
}

void ControlActions::Update(const ControlBindings& bindings) {
  before_ = now_;
  for (std::size_t i = 0; i < now_.size(); ++i) {
    const bool key = KeyHeld(bindings.of[i]), padHeld = PadHeld(bindings.of[i]);
    now_[i] = key || padHeld;
    if (now_[i] && !before_[i]) lastDevice_ = padHeld && !key ? Device::Pad : Device::Keyboard;
  }
}

}  // namespace game
