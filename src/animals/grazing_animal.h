#pragma once
// The grazing animals: the stags that flee and the wolves, lions and bears
// that charge. They walk their route (RouteWalker) until the player's first
// shot alarms them, and after an alarm delay switch to their flight or charge.
// Each member writes its own per-frame step in its own order from the pieces
// here, and gives its clips and pause lengths as a Family.
#include <initializer_list>
#include <string>
#include <string_view>

#include "animals/route_walker.h"
#include "platform/audio/audio.h"

namespace game {

class GrazingAnimal : public RouteWalker {
 public:
  // A member's row of the family table.
  struct Family {
    float alarmDelay;
    Route route;
  };

  float runSpeed = 3;  // running speed (flight or charge)
  platform::Ref<platform::Transform> player;
  bool bulletfire = false;  // the alarm has been raised
  // Heard once as the alarm delay ends (a predator's growl as it starts its
  // charge), while sound effects are on; none for the animals that flee.
  platform::AudioClipPtr chargesound;
  // Its caption, with the side it came from ("Wolf growls"); none says nothing.
  std::string chargecaption;

  // Raises the alarm now and, after the member's alarm delay, switches on its
  // flight or charge.
  platform::Routine Waitlook();

 protected:
  explicit GrazingAnimal(const Family& family) : RouteWalker(family.route), alarmDelay_(family.alarmDelay) {}

  // Set-up at creation shared by all members: the body's name and fresh flags.
  void Awake() override;
  // What Waitlook does when the alarm delay is over (runmode or attackmode).
  virtual void EndAlarmDelay() = 0;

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
  // Takes `amount` off the player's health while it is 0 or more.
  static void Wound(float amount);

 private:
  float alarmDelay_;
  bool chargeWarned_ = false;
};

}  // namespace game
