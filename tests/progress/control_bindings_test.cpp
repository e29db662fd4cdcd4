// The bindings as a table: binding a key or pad input takes it off the action
// that had it, the store keeps them over a restart, and what a hand-edited
// store holds out of range reads as unbound.
#include <gtest/gtest.h>

#include "kit/test_game.h"
#include "platform/input/input.h"
#include "progress/control_bindings.h"

using namespace game;
using Slot = ControlBindings::Slot;

namespace {

TEST(ControlBindings, BindingAKeyOrButtonTakesItOffTheActionThatHadIt) {
  const ControlBindings d = ControlBindings::Defaults();
  const struct {
    const char* name;
    ControlAction action;
    Slot slot;
    int code;
    ControlAction loser;
  } cases[] = {
      {"Space to zoom in", ControlAction::ZoomIn, Slot::Key, platform::KeyCode::Space, ControlAction::Fire},
      {"W as the second key of fire", ControlAction::Fire, Slot::AltKey, 'w', ControlAction::LookUp},
      {"the right trigger to the scope", ControlAction::Scope, Slot::Pad, pad::RightTrigger, ControlAction::Fire},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const ControlBindings b = d.With(c.action, c.slot, c.code);
    const ControlBinding& mine = b[c.action];
    EXPECT_EQ(c.slot == Slot::Key ? mine.key : c.slot == Slot::AltKey ? mine.altKey : mine.pad, c.code);
    const ControlBinding& lost = b[c.loser];
    EXPECT_NE(lost.key, c.code);
    EXPECT_NE(lost.altKey, c.code);
    if (c.slot == Slot::Pad) {
      EXPECT_EQ(lost.pad, pad::None);
    }
    // Nothing else moved.
    int changed = 0;
    for (int i = 0; i < kControlActionCount; ++i) changed += !(b.of[i] == d.of[i]);
    EXPECT_EQ(changed, 2);
  }
  // Clearing a slot leaves the others alone.
  EXPECT_EQ(d.With(ControlAction::Fire, Slot::Key, 0)[ControlAction::Fire].pad, pad::RightTrigger);
}

TEST(ControlBindings, TheStoreKeepsThemAndRefusesWhatNoSlotHolds) {
  testkit::TestGame game;
  EXPECT_EQ(bindings::Read(), ControlBindings::Defaults()) << "a fresh store plays the defaults";
  const ControlBindings b = ControlBindings::Defaults().With(ControlAction::Pause, Slot::Key, 'm');
  bindings::Write(b);
  EXPECT_EQ(bindings::Read(), b);
  game.SetPref("BindKeyFire", 99999);
  game.SetPref("BindPadFire", 42);
  EXPECT_EQ(bindings::Read()[ControlAction::Fire].key, 0);
  EXPECT_EQ(bindings::Read()[ControlAction::Fire].pad, pad::None);
  EXPECT_EQ(bindings::KeyLabel('w'), "W");
  EXPECT_EQ(bindings::KeyLabel(platform::KeyCode::LeftShift), "Left Shift");
  EXPECT_EQ(bindings::PadLabel(pad::RightTrigger), "RT");
  EXPECT_EQ(bindings::PadLabel(pad::None), "-");
}

}  // namespace
