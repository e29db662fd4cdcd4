// "Level6": the hills at dusk, played as built by stag levels 1 and 6 and wolf
// levels 5 and 7; nothing here reads the level keys, so all four levels look
// the same and only the mission (target, time) tells them apart.
//
// Four stags walk their loops below the knoll and never take fright (stag 1
// asks for two, stag 6 for all four). Exactly four, so a wolf mission (five or
// six wolves) is never won on stags. Eight wolves: two walk calm loops, six
// roam and charge once shooting starts, from farther and farther off.
#include <string>

#include "animals/wolf_controller.h"
#include "platform/core/transform.h"
#include "scenes/build_list.h"
#include "scenes/campaign_scenes.h"
#include "scenes/game_setup.h"
#include "scenes/hunting_animals.h"
#include "scenes/hunting_scene.h"
#include "scenes/rigs/ambient_rig.h"
#include "scenes/rigs/mission_rig.h"

namespace game {

using namespace platform;

namespace {

struct Spot {
  float dx, dz, turn, radius;
};
// Offsets (x, z) from the knoll's top; the hills open northward.
const Spot kStags[4] = {{-14, 24, 0, 4}, {8, 28, 120, 4}, {-22, 38, 240, 5}, {18, 40, 60, 5}};
const Spot kWalkingWolves[2] = {{-4, 34, 30, 4}, {28, 30, 210, 4}};
const Spot kChargingWolves[6] = {{-40, 44, 0, 5},  {12, 52, 90, 5},  {-12, 62, 180, 5},
                                 {34, 64, 270, 5}, {-40, 76, 45, 6}, {4, 86, 135, 6}};

void BuildLevel6(Scene&) {
  HuntingGround ground = BuildHuntingGround("HillRange", "Dusk");
  BuildAmbientBed("HillRange");
  if (!ground.land) return;
  const HunterStand stand = PlaceHunter(ground);
  const Vector3 spot = ground.spot();
  HuntContext hunt{&ground, stand.player, GameObject::Create("HuntPoints")->transform()};
  auto at = [&](const Spot& s) { return AnimalSpot{spot.x + s.dx, spot.z + s.dz, s.turn, s.radius}; };

  for (int i = 0; i < 4; ++i) PlaceWalker(hunt, "Stag", "Stag" + std::to_string(i + 1), i + 1, at(kStags[i]), 1.0f);
  for (int i = 0; i < 2; ++i)
    PlaceWalker(hunt, "Wolf", "wolf" + std::to_string(i + 1), i + 1, at(kWalkingWolves[i]), 1.4f);
  for (int i = 0; i < 6; ++i)
    PlaceChargingWolf(hunt, "wolf" + std::to_string(i + 3), i + 3, at(kChargingWolves[i]), 1.5f, 7.0f);

  BuildMissionRig();
  AddHillCampaign(ground, stand);
}

}  // namespace

void RegisterLevel6Scene() {
  RegisterScene("Level6", BuildLevel6);
  MarkTrackPlayable("Level6", keys::Animal::Stag);
  MarkCampaignScenePlayable("Level6");
  MarkTrackPlayable("Level6", keys::Animal::Wolf);
}

}  // namespace game
