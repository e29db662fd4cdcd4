// "Level9": the snowfield, the campaign's last region (levels 20 to 25). The
// hunter stands on a rise over the snow; four snow stags graze 24 to 32 units
// out, four bears forage a little closer, and four lions prowl between them.
// A snow stag only takes fright once the hunter has fired and is within its
// 25 units, a bear within its 50, so the herd goes on grazing after a shot at
// a bear; a lion charges at the first shot wherever it stands.
//
// CampaignLevelSetup leaves out every animal but the level's own; the snow
// scene's own set-up (Level_Controller_Snow) changes nothing.
#include <string>

#include "mission/campaign_level_setup.h"
#include "mission/snow_level_setup.h"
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

// From the rise: across (right) and out (ahead). Each level's first pair is
// the nearer one; its level of four adds the pair beyond.
const FieldSpot kStags[4] = {{-5, 25, 0}, {6, 27, 140}, {-14, 31, 220}, {13, 32, 310}};
const FieldSpot kBears[4] = {{-3, 19, 90}, {4, 20, 270}, {-11, 22, 30}, {12, 23, 200}};
const FieldSpot kLions[4] = {{-8, 18, 45}, {9, 19, 225}, {-14, 19, 135}, {14, 20, 315}};

void BuildLevel9(Scene&) {
  HuntingGround ground = BuildHuntingGround("Snowfield", "Snow");
  if (!ground.land) return;
  BuildAmbientBed("Snowfield");
  GameObject* setupObject = GameObject::Create("CampaignLevelSetup");
  auto* setup = setupObject->AddComponent<CampaignLevelSetup>();
  GameObject::Create("Level_Controller_Snow")->AddComponent<Level_Controller_Snow>();

  // The view starts tipped down the rise, over the nearer bears and lions.
  const HunterStand stand = PlaceHunter(ground, -10.0f);
  const CampaignHunt hunt{&ground, stand.player, GameObject::Create("CampaignPoints")->transform()};
  setup->player = stand.player;

  GameObject *stags[4], *bears[4], *lions[4];
  for (int i = 0; i < 4; ++i) {
    const std::string n = std::to_string(i + 1);
    stags[i] = PlaceCampaignStag(hunt, "Stag" + n, i + 1, kStags[i], true);
    bears[i] = PlaceCampaignBear(hunt, "Bear" + n, i + 1, kBears[i]);
    lions[i] = PlaceCampaignLion(hunt, "Lion" + n, i + 1, kLions[i]);
  }
  for (GameObject* group : {stags[0], stags[1], stags[2], stags[3], bears[0], bears[1], bears[2], bears[3], lions[0],
                            lions[1], lions[2], lions[3]})
    setup->objects.emplace_back(group);
  using Light = CampaignLevelSetup::Light;
  setup->rows = {
      {"Stag_Snow_Level1", Light::AsBuilt, {stags[0], stags[1]}, {}},
      {"Bear_Snow_Level1", Light::AsBuilt, {bears[0], bears[1]}, {}},
      {"Lion_Snow_Level1", Light::AsBuilt, {lions[0], lions[1]}, {}},
      {"Stag_Snow_Level2", Light::AsBuilt, {stags[0], stags[1], stags[2], stags[3]}, {}},
      {"Bear_Snow_Level2", Light::AsBuilt, {bears[0], bears[1], bears[2], bears[3]}, {}},
      {"Lion_Snow_Level2", Light::AsBuilt, {lions[0], lions[1], lions[2], lions[3]}, {}},
  };

  BuildMissionRig();
}

}  // namespace

void RegisterLevel9Scene() {
  RegisterScene("Level9", BuildLevel9);
  MarkCampaignScenePlayable("Level9");
}

}  // namespace game
