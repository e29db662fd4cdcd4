#pragma once
// The rifle holder on the player object: equips the rifle the saved "Gun" names
// when the level starts and passes fire and zoom on to it. With no rifle
// equipped (a "Gun" outside 1 to 8) fire and zoom do nothing.
#include <vector>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "player/rifle.h"

namespace game {

class GunHanddle : public platform::Behaviour {
 public:
  std::vector<platform::Ref<platform::GameObject>> Guns;  // in shop order: index 0 is rifle 1
  int GunIndex = 0;
  platform::Ref<Gun> CurrentGun;  // empty while none is equipped

  // "Shoot" and "Zoom" by name reach Shoot and Zoom (the second fire and zoom control sends them).
  void Awake() override;
  void Start() override;

  void Shoot();
  // Raises or lowers the scope.
  void Zoom();
  // One zoom step further (delta 1 or more) or back (below 1), within the list.
  void ZoomAdjust(int delta);
};

}  // namespace game
