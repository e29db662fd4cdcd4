#pragma once
// Animals that stand in one place for the whole hunt and only die: they never
// move, never take fright and never attack. One body hit that names them kills
// them and counts as a kill.
#include <string>

#include "platform/audio/audio.h"
#include "platform/core/component.h"
#include "platform/core/object.h"

namespace platform {
class Transform;
}

namespace game {

// The wolf stands in the body's resting pose. Its alarm and charge settings
// and Waitlook are kept for the level scenes that set them, but nothing starts
// the alarm: the idle wolf never charges.
class Wolf_Idle : public platform::Behaviour {
 public:
  float waittime = 4;
  float runSpeed = 3;
  float rotationSpeed = 3;
  platform::Ref<platform::Transform> player;
  float distance = 0;
  float attacknumber = 1;
  bool bulletfire = false;
  bool attackmode = false;
  platform::Ref<platform::Transform> myTransform;  // the body: animated, carries the collider
  std::string transformname;
  bool death = false;
  bool animstate = true;  // alive
  platform::AudioClipPtr deathsound;

  platform::Routine Waitlook();

 protected:
  void Awake() override;
  void Update() override;
};

// The rabbit nibbles ("idle1") until it is shot.
class Rabbit_Idle : public platform::Behaviour {
 public:
  platform::Ref<platform::Transform> Myself;  // the body
  std::string objname;                        // this object's name
  bool animstatus = true;                     // alive
  bool death = false;
  platform::AudioClipPtr deathsound;

 protected:
  void Awake() override;
  void Update() override;
};

// The boar is its own body and roots about ("idle1") until it is shot.
class BoarController_Idle : public platform::Behaviour {
 public:
  platform::Ref<platform::Transform> myTransform;
  std::string transformname;
  bool death = false;
  bool animstate = true;
  platform::AudioClipPtr deathsound;

 protected:
  void Awake() override;
  void Update() override;
};

}  // namespace game
