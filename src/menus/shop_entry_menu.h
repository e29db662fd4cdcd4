#pragma once
// A second button menu built from scene objects: Play and Back go to the gun
// shop; it asks for an interstitial advert each time its scene loads.
#include "platform/core/component.h"

namespace game {

class Mainmenu : public platform::Behaviour {
 public:
  bool adshow = true;  // an interstitial is still to be shown

  void Start() override;
  void play();
  void back();
  void rateUsYes();
  void btnMore();
  void policy();
};

}  // namespace game
