/*
 * Translates gamepad buttons and axes to names and back through two tables indexed by enum value;
 * name lookups ignore case.
 */
#include "platform/input/gamepad.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace platform {
namespace {

// The position is the enum value in both directions, so a new button must take the same place here
// as in GamepadButton.
constexpr const char* kButtonNames[kGamepadButtonCount] = {
    "a",    "b",      "x",      "y",      "back", "start", "leftstick", "rightstick", "leftshoulder", "rightshoulder",
    "dpup", "dpdown", "dpleft", "dpright"};
constexpr const char* kAxisNames[kGamepadAxisCount] = {"leftx",  "lefty",       "rightx",
                                                       "righty", "lefttrigger", "righttrigger"};

std::string Lower(std::string_view s) {
  std::string out(s);
  // Taken as unsigned char because tolower is undefined for negative values other than EOF, which
  // a plain char may hold.
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

}  // namespace

const char* GamepadButtonName(GamepadButton b) {
  const int i = static_cast<int>(b);
  return i >= 0 && i < kGamepadButtonCount ? kButtonNames[i] : "?";
}

const char* GamepadAxisName(GamepadAxis a) {
  const int i = static_cast<int>(a);
  return i >= 0 && i < kGamepadAxisCount ? kAxisNames[i] : "?";
}

std::optional<GamepadButton> GamepadButtonFromName(std::string_view name) {
  const std::string n = Lower(name);
  // The short forms are not in the table, so they are tried first; "LB" matches too, being lowered
  // already.
  if (n == "lb") return GamepadButton::LeftShoulder;
  if (n == "rb") return GamepadButton::RightShoulder;
  for (int i = 0; i < kGamepadButtonCount; ++i)
    if (n == kButtonNames[i]) return static_cast<GamepadButton>(i);
  return std::nullopt;
}

std::optional<GamepadAxis> GamepadAxisFromName(std::string_view name) {
  const std::string n = Lower(name);
  if (n == "lt") return GamepadAxis::LeftTrigger;
  if (n == "rt") return GamepadAxis::RightTrigger;
  // The whole name must match: "LeftX" gives the axis at 0, while "left" gives nullopt.
  for (int i = 0; i < kGamepadAxisCount; ++i)
    if (n == kAxisNames[i]) return static_cast<GamepadAxis>(i);
  return std::nullopt;
}

}  // namespace platform
