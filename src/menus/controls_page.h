#pragma once
// The CONTROLS page of the settings screen: every action of the hunt in a row
// with its key, its second key and its pad button. Pressing one of the three
// waits for the new key (or pad button or trigger) and binds it there, taking
// it off any other action that had it; Escape (or the pad's Back) gives up,
// Backspace (or Y) leaves the slot empty. The bindings live in the store
// (bindings::Write) and take effect on the next frame of play. Reset puts the
// defaults back.
//
// Buttons carry the style names "controls.<action>.key", ".alt" and ".pad"
// ("controls.fire.key"), for scripts and tests.
#include <optional>
#include <string>

#include "platform/gui/gui.h"
#include "progress/control_bindings.h"

namespace game {

class ControlsPage {
 public:
  platform::GUIStyle labelstyle, headstyle, slotstyle, waitstyle, resetstyle;

  // Draws the page inside `box` (canvas units of the current matrix) and
  // handles its presses. Returns true while it waits for a key, when the
  // screen must keep Escape for itself.
  bool Draw(const platform::Rect& box);
  bool waiting() const { return waiting_.has_value(); }
  // Gives up waiting (the page was left).
  void Cancel() { waiting_.reset(); }

  static std::string SlotStyleName(ControlAction action, ControlBindings::Slot slot);

 private:
  struct Waiting {
    ControlAction action;
    ControlBindings::Slot slot;
    long long since;  // the frame it began: its own press is no answer
  };
  // The answer this frame to a wait, if any: a code to bind, 0 / pad::None to
  // clear, or nothing yet. Sets `cancel` when the player gave up.
  std::optional<int> Answer(const Waiting& w, bool& cancel) const;
  std::optional<Waiting> waiting_;
};

}  // namespace game
