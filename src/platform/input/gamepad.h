#pragma once
// A gamepad as the game counts it: the buttons and axes of the common
// twin-stick layout (A at the bottom of the face buttons), by position, not by
// the letters printed on a particular pad. Sticks read -1..1 with right and
// DOWN positive, as the pads report them; triggers read 0..1.
#include <optional>
#include <string_view>

namespace platform {

enum class GamepadButton {
  A,
  B,
  X,
  Y,
  Back,
  Start,
  LeftStick,
  RightStick,
  LeftShoulder,
  RightShoulder,
  DPadUp,
  DPadDown,
  DPadLeft,
  DPadRight,
  Count
};

enum class GamepadAxis { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger, Count };

inline constexpr int kGamepadButtonCount = static_cast<int>(GamepadButton::Count);
inline constexpr int kGamepadAxisCount = static_cast<int>(GamepadAxis::Count);

// Script names: "a", "b", "x", "y", "back", "start", "leftstick", "rightstick",
// "leftshoulder", "rightshoulder", "dpup", "dpdown", "dpleft", "dpright";
// axes "leftx", "lefty", "rightx", "righty", "lefttrigger", "righttrigger".
// Any case; "lb", "rb", "lt", "rt" are understood too.
const char* GamepadButtonName(GamepadButton button);
const char* GamepadAxisName(GamepadAxis axis);
std::optional<GamepadButton> GamepadButtonFromName(std::string_view name);
std::optional<GamepadAxis> GamepadAxisFromName(std::string_view name);

}  // namespace platform
