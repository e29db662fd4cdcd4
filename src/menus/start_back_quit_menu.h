#pragma once
// Handlers of a third button menu: start, back to its menu, leave the game.
// The scenes it names ("Levels", "mainmenu") are not ours; loading one that is
// not in the build list logs a line and changes nothing.
#include "platform/core/component.h"

namespace game {

class OnMenuNotify : public platform::Behaviour {
 public:
  void Update() override;
  void PlayGame();
  void dispMenu();
  void ExitGame();
  void onMusicClick() {}
  void onSoundClick() {}
  void playAnimSound() {}
};

}  // namespace game
