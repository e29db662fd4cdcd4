#pragma once
// The kill counter: zeroes the mission's kill counters when the level starts and
// declares success two seconds after the kill target is met.
#include <string>
#include <string_view>

#include "platform/core/component.h"

namespace game {

class DragonCounter : public platform::Behaviour {
 public:
  // Mission definition (written by the menu; the level never resets it).
  static inline int totalanimals = 0;
  // The species the mission hunts ("Stag", "Wolf", "Bear" ...). Only its kills
  // are counted, so a stag mission on the meadow with the wolves is not won by
  // shooting wolves: they stay a danger to survive. Empty: every kill counts.
  static inline std::string quarry;
  // Mission progress (zeroed when the level's counter starts).
  static inline int killedanimals = 0;  // plain kills (every counting animal but the stag)
  static inline int headshoots = 0;     // stags killed by a head shot
  static inline int bodyshoots = 0;     // stags killed by a body shot
  // Kills are counted until the mission's result is processed (the level's
  // start opens the count again): a bullet still in flight when the clock ran
  // out must not change a board already paid.
  static inline bool counting = true;

  int totalkilled = 0;  // headshoots + bodyshoots, recomputed each frame

  // Whether the kill of the animal object OBJECTNAME ("Stag2", "wolf3") counts
  // for this mission: the count is open and the name begins with the quarry,
  // in any case.
  static bool CountsToward(std::string_view objectName);
  // One more plain kill, when OBJECTNAME counts; held at the top of the range.
  static void AddPlainKill(std::string_view objectName);

  void Start() override;
  void Update() override;

 private:
  platform::Routine waitcomplete();
};

}  // namespace game
