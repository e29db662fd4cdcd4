#pragma once
// The main menu drawn with the immediate-mode GUI: the logo drops in from
// above, Play, Rate and More slide in from the right one after another, and
// the back key swaps them for an exit dialog.
#include "mission/hunt_flags.h"
#include "platform/audio/audio.h"
#include "platform/gui/gui.h"

namespace game {

class MenuScript : public platform::Behaviour {
 public:
  // True until the main menu or a Home press clears it; kept with the hunt's flags.
  static inline bool& gamestart = HuntFlags::gamestart;

  float originalWidth = 1024, originalHeight = 768;
  platform::Vector3 scale{1, 1, 1};
  platform::AudioClipPtr btnaudio;
  platform::GUIStyle playstyle, ratestyle, morestyle;
  platform::TexturePtr logo, exitbg;
  platform::GUIStyle yesstyle, nostyle;

  float logoanimation = -300;
  float Buttonplay = 0, Buttonrate = 0, Buttonmore = 0;
  bool btnratestate = false, btnmorestate = false;
  bool exitdialogue = false;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnGUI() override;

 private:
  void Click();
  platform::Routine PlayAfterClick();
};

}  // namespace game
