#pragma once
// What every animal that grazes a four-waypoint route shares: the stags that
// flee and the wolves, lions and bears that charge. They walk starttarget,
// target2, target3, target4 and back, pausing at each waypoint; the player's
// first shot alarms them, and after an alarm delay they switch to their flight
// or charge. Each member writes its own per-frame step in its own order from
// the pieces here, and gives its clips and pause lengths as a Family.
//
// Fields keep the names the level scenes and tools know them by; the scene
// sets the waypoints, the body, the player and the sound.
#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/audio/audio_clip.h"
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/object.h"

namespace platform {
class Animation;
class Transform;
}  // namespace platform

namespace game {

class GrazingAnimal : public platform::Behaviour {
 public:
  // A member's row of the family table.
  struct Family {
    float alarmDelay;
    // Pause clips and lengths at starttarget, target2, target3, target4, and back at starttarget.
    const char* pauseClips[5];
    float pauses[5];
  };

  float moveSpeed = 3;      // walking speed, units per second
  float runSpeed = 3;       // running speed (flight or charge)
  float rotationSpeed = 3;  // turning factor of the steering step
  // The grazing route.
  platform::Ref<platform::Transform> starttarget, target2, target3, target4;
  // The body model: what is moved, turned and animated, and carries the
  // animation player and the collider.
  platform::Ref<platform::Transform> myTransform;
  platform::Ref<platform::Transform> player;
  float distance = 0;      // measured by the latest steering step
  bool starttar = true;    // until starttarget is first reached
  float number = 0;        // grazing stage 0..4; 0 until the first pause ends
  std::string transformname;  // the body's object name, taken at creation
  bool bulletfire = false;    // the alarm has been raised
  bool death = false;
  bool animstate = true;      // alive; cleared when the death is processed
  platform::AudioClipPtr deathsound;

  // The timed routines. Waitlook raises the alarm now and, after the member's
  // alarm delay, switches on its flight or charge; the others end a pause by
  // setting the grazing stage.
  platform::Routine Waitlook();
  platform::Routine Waitone(float waitTime);
  platform::Routine Waittwo(float waitTime);
  platform::Routine Waitthree(float waitTime);
  platform::Routine Waitfour(float waitTime);

 protected:
  explicit GrazingAnimal(const Family& family) : family_(family) {}

  // Set-up at creation shared by all members: the body's name and fresh flags.
  void Awake() override;
  // What Waitlook does when the alarm delay is over (runmode or attackmode).
  virtual void EndAlarmDelay() = 0;

  // The body, or null (logged once) when the scene left it unset.
  platform::Transform* Body();
  platform::Animation* Clips() const;
  void PlayClip(std::string_view clip);
  // First half of the steering step: the distance to the point, kept in `distance`.
  float Measure(platform::Vector3 point);
  // Second half: one frame of walking or running toward the point.
  void Move(platform::Vector3 point, float speed, std::string_view clip);

  // One frame of the grazing route.
  void StepRoute();
  // The body-zone kill of the predators: true when this frame killed the animal.
  bool PredatorHitTest(std::string_view deathClip);
  // The start of a charging predator's frame (wolf, lion): follows the ground,
  // raises the alarm at the player's shot (a fresh Waitlook every frame until
  // the charge starts, with `alarmClip`) and takes the body-zone kill. True
  // when the predator goes on to its charge or route this frame.
  bool PredatorFrame(bool charging, std::string_view alarmClip, std::string_view deathClip);
  // The running stages of a charge: `stage` 1..n runs at runSpeed with "run"
  // toward points[stage-1] while farther than `arrive` (or at it too, with
  // `runAtArrive`) and moves on once closer than `arrive`, the next stage
  // running in the same frame; a point the scene left out is passed over.
  // True once every point is behind (stage is n+1).
  bool RunAttackPoints(float& stage, std::initializer_list<platform::Transform*> points, float arrive,
                       bool runAtArrive);
  // Plays the death sound once on the animal's own audio source when "FX" is 1.
  void PlayDeathSound();
  // Takes `amount` off the player's health while it is 0 or more.
  static void Wound(float amount);

 private:
  // One leg of the route toward `point`: walk while farther than 3, and when
  // closer than 3 play the pause clip and start `wait` (true: arrived).
  bool RouteLeg(platform::Transform* point, int leg);

  Family family_;
  bool reportedNoBody_ = false;
};

}  // namespace game
