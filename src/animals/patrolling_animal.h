#pragma once
// A ground animal on the tagged patrol (the bears and the patrolling rabbit):
// the player it may go for, its death sound, and the kill by a body hit that
// bears its name.
#include "animals/tagged_patrol.h"
#include "platform/audio/audio.h"

namespace game {

class PatrollingAnimal : public TaggedPatrol {
 public:
  platform::Ref<platform::Transform> myplayer;  // the player
  platform::AudioClipPtr deathsound;
  float distance = 0;  // latest distance from Myself to myplayer

 protected:
  using TaggedPatrol::TaggedPatrol;

  // Puts Myself on the ground; false (logged once) when the scene left it unset.
  bool FollowMyselfOnGround();
  // The kill by name: the death sound (when "FX" is 1), the tag "deadbody",
  // `deathClip` on Myself, Myself's collider off, one more killed animal.
  // True when this frame killed the animal; every animal bearing the struck
  // zone's name dies of the one hit.
  bool NameKill(std::string_view deathClip);
  // Measures `distance` to the player; false when either is missing.
  bool MeasurePlayer();
  // A step toward the player at this object's own height, by at most `step` units.
  void RunAtPlayer(float step);

 private:
  bool reportedNoBody_ = false;
};

}  // namespace game
