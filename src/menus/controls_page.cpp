#include "menus/controls_page.h"

#include <cctype>

#include "platform/core/time.h"
#include "platform/input/input.h"

namespace game {

using platform::GUI;
using platform::Input;
using platform::Rect;
using Slot = ControlBindings::Slot;

namespace {

// "fire", "scope", "zoomin", "lookleft", "fineaim", "pause": from the store's names.
const char* ActionStem(ControlAction a) {
  switch (a) {
    case ControlAction::Fire: return "fire";
    case ControlAction::Scope: return "scope";
    case ControlAction::ZoomIn: return "zoomin";
    case ControlAction::ZoomOut: return "zoomout";
    case ControlAction::LookLeft: return "lookleft";
    case ControlAction::LookRight: return "lookright";
    case ControlAction::LookUp: return "lookup";
    case ControlAction::LookDown: return "lookdown";
    case ControlAction::FineAim: return "fineaim";
    case ControlAction::Pause: return "pause";
    case ControlAction::Count: break;
  }
  return "";
}

}  // namespace

std::string ControlsPage::SlotStyleName(ControlAction action, Slot slot) {
  return std::string("controls.") + ActionStem(action) +
         (slot == Slot::Key      ? ".key"
          : slot == Slot::AltKey ? ".alt"
                                 : ".pad");
}

std::optional<int> ControlsPage::Answer(const Waiting& w, bool& cancel) const {
  using platform::GamepadAxis;
  using platform::GamepadButton;
  cancel = false;
  if (platform::Time::frameCount <= w.since) return std::nullopt;
  if (w.slot == Slot::Pad) {
    if (Input::GetKeyDown(platform::KeyCode::Escape) || Input::GetGamepadButtonDown(GamepadButton::Back)) {
      cancel = true;
      return std::nullopt;
    }
    if (Input::GetKeyDown(platform::KeyCode::Backspace) || Input::GetGamepadButtonDown(GamepadButton::Y))
      return pad::None;
    for (int b = 0; b < platform::kGamepadButtonCount; ++b)
      if (Input::GetGamepadButtonDown(static_cast<GamepadButton>(b))) return b;
    if (Input::GetGamepadAxis(GamepadAxis::LeftTrigger) > 0.5f) return pad::LeftTrigger;
    if (Input::GetGamepadAxis(GamepadAxis::RightTrigger) > 0.5f) return pad::RightTrigger;
    return std::nullopt;
  }
  if (Input::GetKeyDown(platform::KeyCode::Escape) || Input::GetGamepadButtonDown(GamepadButton::Back)) {
    cancel = true;
    return std::nullopt;
  }
  if (Input::GetKeyDown(platform::KeyCode::Backspace) || Input::GetGamepadButtonDown(GamepadButton::Y)) return 0;
  for (int code = 1; code < platform::KeyCode::Count; ++code)
    if (Input::GetKeyDown(code)) return code;
  return std::nullopt;
}

bool ControlsPage::Draw(const Rect& box) {
  ControlBindings now = bindings::Read();
  ControlBindings next = now;
  bool answered = false;
  if (waiting_) {
    bool cancel = false;
    if (const std::optional<int> code = Answer(*waiting_, cancel)) {
      next = now.With(waiting_->action, waiting_->slot, *code);
      waiting_.reset();
      answered = true;
    } else if (cancel) {
      waiting_.reset();
      answered = true;  // the Escape that gave up leaves the screen alone
    }
  }
  // Below the settings' tabs (to y 152), above Back (from y 632).
  const float top = box.y + 162, step = 42, rowH = 36;
  const float labelX = box.x + 40, keyX = box.x + 290, altX = box.x + 430, padX = box.x + 570, slotW = 130;
  GUI::Label({keyX, top - 32, slotW, 28}, "KEY", headstyle);
  GUI::Label({altX, top - 32, slotW, 28}, "ALSO", headstyle);
  GUI::Label({padX, top - 32, slotW, 28}, "PAD", headstyle);
  for (int i = 0; i < kControlActionCount; ++i) {
    const auto action = static_cast<ControlAction>(i);
    const float y = top + step * static_cast<float>(i);
    GUI::Label({labelX, y, 240, rowH}, bindings::ActionLabel(action), labelstyle);
    const ControlBinding& b = next[action];
    const struct {
      Slot slot;
      float x;
      std::string text;
    } slots[] = {{Slot::Key, keyX, bindings::KeyLabel(b.key)},
                 {Slot::AltKey, altX, bindings::KeyLabel(b.altKey)},
                 {Slot::Pad, padX, bindings::PadLabel(b.pad)}};
    for (const auto& s : slots) {
      const bool mine = waiting_ && waiting_->action == action && waiting_->slot == s.slot;
      platform::GUIStyle style = mine ? waitstyle : slotstyle;
      style.name = SlotStyleName(action, s.slot);
      const std::string text = mine ? (s.slot == Slot::Pad ? "Press a button" : "Press a key") : s.text;
      // A press that answered a wait this frame is no new question.
      if (GUI::Button({s.x, y, slotW, rowH}, text, style) && !answered)
        waiting_ = Waiting{action, s.slot, platform::Time::frameCount};
    }
  }
  if (!waiting_ && GUI::Button({box.x + 40, box.y + box.height - 96, 320, 68}, "", resetstyle) && !answered)
    next = ControlBindings::Defaults();
  if (!(next == now)) bindings::Write(next);
  return waiting_.has_value() || answered;
}

}  // namespace game
