#pragma once
// The birds of the level scenes: ducks over the lake, eagles over the heath and
// the hills. Each bird is a body (BuildAnimalBody, a body zone bearing its name)
// with its flight: the low, slow ones circle a loop of four waypoints
// (Duck_ControllerNew, Eagle_controllerNew), the high, fast ones patrol three
// tagged points of their own at a steady height (Duck_Controller, Eagle_Controller).
#include <vector>

#include "platform/core/game_object.h"
#include "scenes/hunting_animals.h"

namespace game {

class WolfInstantiate;

// Duck1 .. Duck12 for "Level3", in order.
std::vector<platform::GameObject*> BuildLakeDucks(const HuntContext& hunt);
// Eagle1 .. Eagle10 for "Level2", in order.
std::vector<platform::GameObject*> BuildHeathEagles(const HuntContext& hunt);
// eagle1 .. eagle12 for "Level4", in order.
std::vector<platform::GameObject*> BuildHillEagles(const HuntContext& hunt);

}  // namespace game
