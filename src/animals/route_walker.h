#pragma once
// What every animal on a four-waypoint route shares, whether it grazes and is
// alarmed (the stags, wolves, lions and bears of the hunting meadows) or only
// walks (the calm walkers): the route starttarget, target2, target3, target4
// and back, with a pause clip and a pause at each waypoint, and the two ways
// such an animal is killed: a stag through its own head and body zones, every
// other animal by a body hit that bears its name.
//
// Fields keep the names the level scenes and tools know them by; the scene
// sets the waypoints, the body and the sound.
#include <string>
#include <string_view>

#include "mission/kill_report.h"
#include "platform/audio/audio.h"
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/core/prefab.h"

namespace platform {
class Animation;
class Transform;
}  // namespace platform

namespace game {

class Hit_Body;
class Hit_Head;

// The fields through which a stag is killed: its own zones, the copies of
// their flags taken each frame, and the floating kill label's template (a 3D
// text that rises and faces the camera).
struct StagZones {
  platform::Ref<Hit_Body> bodyhit;
  platform::Ref<Hit_Head> headhit;
  bool headshoot = false;
  bool bodyshoot = false;
  platform::Prefab labelobject;

  // The zones' flags into headshoot and bodyshoot (a zone that is missing leaves its copy).
  void CopyZoneFlags();
};

class RouteWalker : public platform::Behaviour {
 public:
  // A member's clips and pauses on the route.
  struct Route {
    const char* moveClip;  // played while walking between waypoints
    // Pause clips and lengths at starttarget, target2, target3, target4, and back at starttarget.
    const char* pauseClips[5];
    float pauses[5];
  };
  // The head and body texts of a stag's kill label.
  struct KillLabels {
    const char* head;
    const char* body;
  };

  float moveSpeed = 3;      // walking speed, units per second
  float rotationSpeed = 3;  // turning factor of the steering step
  platform::Ref<platform::Transform> starttarget, target2, target3, target4;
  // The body: what is moved, turned and animated, and carries the animation
  // player and the collider.
  platform::Ref<platform::Transform> myTransform;
  float distance = 0;         // measured by the latest steering step
  bool starttar = true;       // until starttarget is first reached
  float number = 0;           // route stage 0..4; 0 until the first pause ends
  std::string transformname;  // the body's object name, taken at creation
  bool death = false;
  bool animstate = true;  // alive; cleared when the death is processed
  platform::AudioClipPtr deathsound;

  // The pauses: each waits waitTime seconds and then sets the route stage.
  platform::Routine Waitone(float waitTime);
  platform::Routine Waittwo(float waitTime);
  platform::Routine Waitthree(float waitTime);
  platform::Routine Waitfour(float waitTime);

 protected:
  explicit RouteWalker(const Route& route) : route_(route) {}

  // Set-up at creation: the body's name and fresh flags.
  void Awake() override;

  // The body, or null (logged once) when the scene left it unset.
  platform::Transform* Body();
  platform::Animation* Clips() const;
  void PlayClip(std::string_view clip);
  // First half of the steering step: the distance to the point, kept in `distance`.
  float Measure(platform::Vector3 point);
  // Second half: one frame of walking or running toward the point.
  void Move(platform::Vector3 point, float speed, std::string_view clip);

  // One frame of the route.
  void StepRoute();
  // Plays the death sound once on the animal's own audio source when "FX" is 1.
  void PlayDeathSound();
  // The body-zone kill by name: true when this frame killed the animal. Every
  // animal whose body bears the struck zone's name dies of the one hit.
  bool PredatorHitTest(std::string_view deathClip);
  // The stag's kill through its own zones, head before body: true when this
  // frame killed it. Its collider stays on.
  bool StagHitTest(const StagZones& zones, const KillLabels& labels);

 private:
  // One leg of the route toward `point`: walk while farther than 3, and when
  // closer than 3 play the pause clip and start the leg's wait (true: arrived).
  bool RouteLeg(platform::Transform* point, int leg);
  void StagKill(const StagZones& zones, const char* log, const char* label, int& counter, record::KillZone zone);

  Route route_;
  bool reportedNoBody_ = false;
};

}  // namespace game
