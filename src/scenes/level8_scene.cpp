// "Level8": the meadow at dusk, a campaign ground of its own, where the low
// sun turns the grass gold. The rabbit level (2), the four stag levels (8, 9,
// 10, 19) and the two lion levels (11, 12) are played here. The hunter stands
// on the knoll; a rabbit nibbles just below it, four stags graze 24 to 32
// units out across the slope, and two lions lie up a little closer on either
// flank. At the first shot the stags bolt away over the meadow and the lions
// come for the knoll.
//
// CampaignLevelSetup leaves out every animal but the level's own.
#include <string>

#include "mission/campaign_level_setup.h"
#include "platform/core/transform.h"
#include "platform/services/services.h"
#include "scenes/build_list.h"
#include "scenes/campaign_animals.h"
#include "scenes/game_setup.h"
#include "scenes/hunting_scene.h"
#include "scenes/rigs/ambient_rig.h"
#include "scenes/rigs/mission_rig.h"

namespace game {

using namespace platform;

namespace {

// From the knoll: across (right) and out (ahead).
const FieldSpot kStags[4] = {{-6, 26, 0}, {7, 28, 120}, {-15, 31, 220}, {15, 32, 300}};
const FieldSpot kLions[2] = {{-9, 20, 60}, {10, 21, 240}};
const FieldSpot kRabbit{-3.0f, 6.0f};

void BuildLevel8(Scene&) {
  HuntingGround ground = BuildHuntingGround("Meadow", "Dusk");
  if (!ground.land) return;
  BuildAmbientBed("Meadow");
  auto* setup = GameObject::Create("CampaignLevelSetup")->AddComponent<CampaignLevelSetup>();

  // The view starts tipped down the knoll, where the rabbit sits and the stags graze.
  const HunterStand stand = PlaceHunter(ground, -12.0f);
  const CampaignHunt hunt{&ground, stand.player, GameObject::Create("CampaignPoints")->transform()};
  setup->player = stand.player;

  GameObject* rabbit = PlaceCampaignRabbit(hunt, "Rabbit1", 1, kRabbit);
  GameObject* stags[4];
  for (int i = 0; i < 4; ++i)
    stags[i] = PlaceCampaignStag(hunt, "Stag" + std::to_string(i + 1), i + 1, kStags[i], false);
  GameObject* lions[2];
  for (int i = 0; i < 2; ++i) lions[i] = PlaceCampaignLion(hunt, "Lion" + std::to_string(i + 1), i + 1, kLions[i]);

  setup->objects = {rabbit, stags[0], stags[1], stags[2], stags[3], lions[0], lions[1]};
  using Light = CampaignLevelSetup::Light;
  setup->rows = {
      {"RabbitLevel1", Light::AsBuilt, {rabbit}, {}},
      {"Staglevel1", Light::AsBuilt, {stags[0]}, {}},
      {"Staglevel2", Light::AsBuilt, {stags[0], stags[1]}, {}},
      // The second pair stands farther up the slope and wider apart.
      {"Staglevel3", Light::AsBuilt, {stags[2], stags[3]}, {}},
      {"Staglevel4", Light::AsBuilt, {stags[0], stags[1], stags[2], stags[3]}, {}},
      {"Lionlevel1", Light::AsBuilt, {lions[0]}, {}},
      {"Lionlevel2", Light::AsBuilt, {lions[0], lions[1]}, {}},
  };

  BuildMissionRig();
}

}  // namespace

void RegisterLevel8Scene() {
  RegisterScene("Level8", BuildLevel8);
  MarkCampaignScenePlayable("Level8");
}

}  // namespace game
