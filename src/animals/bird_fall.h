#pragma once
// What happens to a bird that has been shot: it plays "falling", and once its
// own clip player is on the fall clip a heavy rigid body drops it under
// gravity; a ray straight down measures how high it still is, and within 0.3
// units of the ground it is held (kinematic), plays its landing clip and is
// down for good.
//
// The height is measured from the lowest point of the bird's own colliders and
// the ray passes through them, so a bird resting on the ground reads 0 however
// its collider sits round its origin; and until a ray has found ground the
// height counts as infinite, so a bird is never landed in mid-air.
#include <memory>
#include <string>
#include <string_view>

#include "platform/anim/anim.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/physics/physics.h"

namespace game {

struct BirdFall {
  platform::Ref<platform::GameObject> myobject;  // the object that receives the falling rigid body
  // The clip whose playing on the bird's own clip player starts the physical
  // fall (as a rule its "falling").
  std::shared_ptr<const platform::AnimationClip> falltogroud;
  bool falltogroundplayed = false;  // the falling rigid body has been added
  std::string falltogroudname;
  bool grounded = false;     // within 0.3 units of the ground
  bool fallen = false;       // the landing clip has been started
  platform::RaycastHit hit;  // the latest downward ray's hit
  float heightAboveGround = platform::Physics::kInfinity;
  bool counter = true;  // cleared on the first grounded frame

  // Waits until the next frame and marks the landing as done.
  platform::Routine waitforfall();

  // Within this height above the ground a falling bird is down.
  static constexpr float kLandingHeight = 0.3f;
  static constexpr float kFallingMass = 5000;

 protected:
  // One frame of the fall of `self`'s bird, whose body is `body`; true on the
  // one frame the bird lands (when `counter` is cleared).
  bool FallStep(platform::Behaviour& self, platform::Transform* body, std::string_view landingClip);

 private:
  // The ray down from the bird, its own colliders left out.
  void MeasureHeight(platform::Behaviour& self, platform::Transform& body);

  bool reportedNoCarrier_ = false;
};

}  // namespace game
