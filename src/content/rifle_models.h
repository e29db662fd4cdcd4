#pragma once
// The seven rifles of the gun shop as view models: each a rig with the parts
// "Rifle" (stock, action, barrel, scope), "Bolt" (the handle the bolt clip works),
// "Magazine", and the hands in their sleeves, "HandL" on the fore-end and "HandR"
// on the grip. Clips: "Idle", "Shoot" (recoil), "Bolt", "Reload".
//
// Rifle space: the origin is at the trigger, +Z along the barrel, +Y up; metres.
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "content/rig.h"

namespace game {

struct RifleInfo {
  int number = 1;                   // shop row, 1 to 7
  std::string name;                 // as the shop shows it
  std::string zoom;                 // "2 x" ...
  int capacity = 1;                 // shots per bolt cycle
  float weight = 1.0f;              // 1 for the plain rifle, larger for heavier ones: recoil and report
  platform::Vector3 muzzle{0};      // rifle space
  platform::Vector3 ejectPort{0};   // rifle space: where spent cases leave
  platform::Vector3 viewOffset{0};  // where the rifle sits under the view camera
};

// The shop's table of rifles, in shop order.
const std::vector<RifleInfo>& RifleTable();
const RifleInfo& GetRifleInfo(int number);  // clamps to 1..7
// Fields of view (degrees) for the scope's zoom steps: five steps from a gentle
// magnification up to the rifle's rated zoom, against a 60-degree unzoomed view.
std::vector<float> RifleZoomSteps(int number);
// Rig "Rifle<n>".
Rig BuildRifle(int number);

}  // namespace game
