#pragma once
// The random patrol over tagged target points shared by the bears, the
// patrolling rabbit and the patrol birds. At creation the animal draws three
// target numbers way1, way2, way3 (each 1 to 3) and heads for the object
// tagged "target" + way3; arriving on a target it heads for the next in the
// order way1, way2, way3 and round again, always at its own height, so the
// ground animals walk and the birds keep their altitude.
//
// The targets are looked up first among the objects under the animal's own
// patrol area, then in the whole scene: several groups of animals can patrol
// their own corners of one level with the same three tags. Arrival is judged
// on the level (x, z), so an animal that follows the ground up a slope still
// arrives.
#include <string>
#include <string_view>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"

namespace platform {
class Animation;
class Transform;
}  // namespace platform

namespace game {

class TaggedPatrol : public platform::Behaviour {
 public:
  // The animated model: carries the clip player and the collider.
  platform::Ref<platform::Transform> Myself;
  float Speed = 3;                             // patrol speed, units per second
  platform::Vector3 targetPosition{0, 0, 0};   // the current destination
  platform::Ref<platform::GameObject> player;  // the current patrol target object
  int path = 0;                                // patrol leg 0..2
  int way1 = 1, way2 = 1, way3 = 1;            // drawn 1..3 at creation
  std::string objname;                         // this object's name, taken at creation
  bool animstatus = true;                      // alive
  bool death = false;
  // Where this animal's own targets stand: the objects under it are searched
  // before the whole scene. The animal's parent unless the scene sets it.
  platform::Ref<platform::Transform> patrolArea;

  // Arrived on a patrol target (or an approach point): within this many units on the level.
  static constexpr float kArrival = 0.05f;
  static bool Arrived(platform::Vector3 position, platform::Vector3 destination);

 protected:
  explicit TaggedPatrol(const char* moveClip) : moveClip_(moveClip) {}

  // Set-up at creation: fresh flags, the drawn targets, the moving clip
  // (unless the game is over) and the first destination.
  void Awake() override;

  // One frame of the patrol.
  void PatrolStep();
  // The object tagged `prefix` + n: the patrol area's own first, then any in
  // the scene; null (logged once per tag) when there is none.
  platform::GameObject* FindTagged(std::string_view prefix, int n);
  // Turns this object to face `destination` and moves it toward it by at most
  // `step` units (never past it), both at the object's own height.
  void StepToward(platform::Vector3 destination, float step);

  platform::Animation* Clips() const;
  void PlayClip(std::string_view clip);
  void CrossFadeClip(std::string_view clip);

 private:
  void SetDestination(int way);

  const char* moveClip_;
  std::string reportedMissing_;
};

}  // namespace game
