#pragma once
// Ducks and eagles that patrol the tagged targets at their own height; a body
// hit that names the bird drops it to the ground, and the kill counts only
// when it is down.
#include "animals/bird_fall.h"
#include "animals/tagged_patrol.h"

namespace game {

class PatrolBird : public TaggedPatrol, public BirdFall {
 protected:
  PatrolBird(const char* flyClip, const char* landingClip) : TaggedPatrol(flyClip), landingClip_(landingClip) {}

  void Awake() override;
  void Update() override;

 private:
  const char* landingClip_;
};

class Duck_Controller : public PatrolBird {
 public:
  Duck_Controller() : PatrolBird("fly", "FallingToHitTheFloor") {}
};

class Eagle_Controller : public PatrolBird {
 public:
  Eagle_Controller() : PatrolBird("flyNormal", "hitTheGround") {}
};

}  // namespace game
