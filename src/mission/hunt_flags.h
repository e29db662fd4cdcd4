#pragma once
// Class-level flags that a hunt and the screens round it both touch, kept at
// the mission's height so that neither side reaches above itself: the HUD
// reads and writes them here, the main menu and the player's controls reach
// them through the names they have always had (MenuScript::gamestart,
// FPSInputController::firecount), and scripts under those names too
// ("MenuScript.gamestart", "FPSInputController.firecount").

namespace game {

struct HuntFlags {
  // True until the main menu opens or a Home press in a hunt clears it.
  static inline bool gamestart = true;
  // Bullets that missed since the last reset: the bullet counts them, the
  // HUD's upgrade hint reads them.
  static inline int firecount = 0;
};

}  // namespace game
