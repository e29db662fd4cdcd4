#pragma once
// The store's problems on screen (a file moved aside, progress that will not be
// kept, a disk refusing writes): a panel across the top of the screen with the
// store's own words and an OK button. Each problem is shown until the player
// presses OK, and not again. The game brings the pictures and styles, so the
// panel wears the game's look; this file only lays it out.
#include "platform/gui/gui.h"

namespace platform {

struct StoreNoticeLook {
  TexturePtr panel;  // stretched behind the text
  GUIStyle text;     // the message: wrapped, on the panel
  GUIStyle ok;       // the button that dismisses it
};

// Call from an OnGUI. Draws the pending notice (Prefs::Notice) on a 1024 x 768 canvas over the
// whole screen and dismisses it when OK is pressed. True while one is shown.
bool DrawStoreNotice(const StoreNoticeLook& look);

}  // namespace platform
