#pragma once
// The loading picture the menus show while a scene loads: hidden when it is
// made, shown from the frame after a Play or Weapon press until the next scene
// replaces it.
#include "platform/core/component.h"

namespace game {

class LoadingImage : public platform::Behaviour {
 public:
  static inline bool loadingstart = false;  // a menu button asked for the loading picture

  void Awake() override;
  void Update() override;
};

}  // namespace game
