#pragma once
// The hunted animals as the level scenes place them, each on its body
// (BuildAnimalBody) with its behaviour set up: where it stands, its route or
// patrol, its speeds and its sounds. Which behaviour an animal carries is the
// level's choice; these builders only make each kind stand and move well.
#include <string>

#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "scenes/hunting_scene.h"

namespace platform {
class Transform;
}

namespace game {

class Stag_Controller;
class Wolf_Controller;

// Where an animal lives: the middle of its loop (x, z), where on the loop it
// starts (degrees) and the loop's radius. Idle animals stand at the middle.
struct AnimalSpot {
  float x, z;
  float turn = 0;
  float radius = 5;
};

// What every placed animal needs from its scene.
struct HuntContext {
  const HuntingGround* ground = nullptr;
  platform::Transform* player = nullptr;   // the hunter
  platform::Transform* markers = nullptr;  // parent of routes, escape and attack points
};

// A stag that grazes its loop and, once shooting starts, looks up and flees
// away from the hunter in three legs.
Stag_Controller* PlaceFleeingStag(const HuntContext& hunt, const std::string& name, int variant, const AnimalSpot& spot,
                                  float graze = 1.1f, float run = 8.5f);
// A wolf that roams its loop and, once shooting starts, charges the hunter:
// a zig-zag over the first part of the way, then straight at the spot.
Wolf_Controller* PlaceChargingWolf(const HuntContext& hunt, const std::string& name, int variant,
                                   const AnimalSpot& spot, float roam = 1.6f, float charge = 9.5f);

// The calm walkers that keep to their loop whatever happens: "Stag"
// (StagController_Walking), "Wolf" (Wolf_Controller_New), "Rabbit"
// (Rabbit_ControllerNew), "Boar" (BoarController_Walk).
platform::GameObject* PlaceWalker(const HuntContext& hunt, const std::string& species, const std::string& name,
                                  int variant, const AnimalSpot& spot, float speed);
// The animals that stand still until shot: "Wolf" (Wolf_Idle), "Rabbit"
// (Rabbit_Idle), "Boar" (BoarController_Idle), facing `yaw`.
platform::GameObject* PlaceIdle(const HuntContext& hunt, const std::string& species, const std::string& name,
                                int variant, const AnimalSpot& spot, float yaw);
// A rabbit that dashes between three points of its own patch (Rabbit_Controller):
// the points stand round the spot at its radius.
platform::GameObject* PlacePatrolRabbit(const HuntContext& hunt, const std::string& name, int variant,
                                        const AnimalSpot& spot, float speed);

}  // namespace game
