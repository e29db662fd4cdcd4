#include "scenes/campaign_scenes.h"

#include <string>
#include <vector>

#include "mission/campaign_level_setup.h"
#include "mission/level3_setup.h"
#include "mission/level1_setup.h"
#include "platform/core/transform.h"
#include "scenes/campaign_animals.h"
#include "content/landscape_setup.h"
#include "content/sky_presets.h"
#include "scenes/hunting_animals.h"
#include "scenes/hunting_scene.h"
#include "scenes/level_birds.h"
#include "scenes/night_goggles.h"

namespace game {

using namespace platform;
using Light = CampaignLevelSetup::Light;
using Objects = std::vector<Ref<GameObject>>;

namespace {

CampaignLevelSetup* MakeSetup(const HunterStand& stand) {
  auto* setup = GameObject::Create("CampaignLevelSetup")->AddComponent<CampaignLevelSetup>();
  setup->player = stand.player;
  return setup;
}

CampaignHunt Hunt(const HuntingGround& ground, const HunterStand& stand) {
  return {&ground, stand.player, GameObject::Create("CampaignPoints")->transform()};
}

// Held back as built: the campaign row that wants it brings it out.
GameObject* Held(GameObject* go) {
  go->SetActive(false);
  return go;
}

void Add(Objects& to, std::initializer_list<GameObject*> objects) {
  for (GameObject* go : objects)
    if (go) to.emplace_back(go);
}

}  // namespace

void AddForestCampaign(const HuntingGround& ground, const HunterStand& stand, LevelController& track) {
  CampaignLevelSetup* setup = MakeSetup(stand);
  const CampaignHunt hunt = Hunt(ground, stand);
  // The clearing's track wolves stand too far off for the first rifle: the
  // campaign's pair and its bear and lion come to the near edge of the clearing.
  GameObject* bear = Held(PlaceCampaignBear(hunt, "bear1", 1, {2, 25, 90}));
  GameObject* lion = Held(PlaceCampaignLion(hunt, "lion1", 1, {-6, 24, 200}));
  GameObject* wolf1 = Held(PlaceCampaignWolf(hunt, "wolf1", 1, {-7, 23, 30}));
  GameObject* wolf2 = Held(PlaceCampaignWolf(hunt, "wolf2", 2, {8, 25, 210}));
  Add(setup->objects, {bear, lion, wolf1, wolf2});
  for (Ref<GameObject>* r : {&track.wolfnight1, &track.wolfnight2, &track.wolfnight3, &track.wolfnight4,
                             &track.wolfnight5, &track.wolfnight6, &track.wolfnight7, &track.boar1, &track.boar2,
                             &track.boar3, &track.boar4, &track.boar5, &track.boar6})
    Add(setup->objects, {r->get()});
  setup->skyboxday = track.skyboxday;
  setup->daySky = track.daySky;
  setup->skyboxnight = track.skyboxnight;
  setup->mainlight = track.mainlight;
  // A wolf stands lower than a bear or a lion: the pair is hunted from the
  // knoll's brow, where the first rifle's view reaches them over the slope.
  Transform* wolfPoint = stand.CameraPoint(ground, "campaignwolfpoint", 0, 8, 0);
  setup->rows = {
      // The first campaign level is a daylight hunt: a bear and no goggles to find.
      {"BearLevel1", Light::Day, {bear}, {}},
      {"WolflevelNight", Light::Night, {wolf1, wolf2}, wolfPoint},
      {"Bear_NightLevel1", Light::Night, {bear}, {}},
      {"Lion_NightLevel1", Light::Night, {lion}, {}},
  };
  FitNightGoggles(*setup);
}

void AddLakeCampaign(const HuntingGround&, const HunterStand& stand, DuckLevelController& track) {
  CampaignLevelSetup* setup = MakeSetup(stand);
  DuckLevelController& t = track;
  for (Ref<GameObject>* r : {&t.Duck1, &t.Duck2, &t.Duck3,  &t.Duck4,  &t.Duck5,  &t.Duck6,    &t.Duck7,
                             &t.Duck8, &t.Duck9, &t.Duck10, &t.Duck11, &t.Duck12, &t.Stag1,    &t.Stag2,
                             &t.Stag3, &t.Stag4, &t.Stag5,  &t.Stag6,  &t.Stag7,  &t.DuckTree, &t.StagTree})
    Add(setup->objects, {r->get()});
  setup->skyboxday = t.skyboxday;
  setup->skyboxnight = t.skyboxnight;
  setup->mainlight = t.mainlight;
  setup->nightFogOff = true;  // as the lake's own night levels
  // The low ducks over the near shore and the calm stags of the meadow are the
  // ones the first rifle reaches; the pond's tree by day, the stags' by night.
  setup->rows = {
      {"DuckLevel1", Light::Day, {t.Duck1, t.DuckTree}, {}},
      {"Staglevel1Night", Light::Night, {t.Stag1, t.Stag2, t.Stag3, t.StagTree}, {}},
      // The lake's own set-up already offers the goggles on this key.
      {"Ducklevel1Night", Light::Night, {t.Duck1, t.Duck2, t.Duck3, t.Duck4, t.StagTree}, {}, false},
  };
  FitNightGoggles(*setup);
}

void AddHillCampaign(const HuntingGround& ground, const HunterStand& stand) {
  CampaignLevelSetup* setup = MakeSetup(stand);
  // The track's stags and wolves, out as built.
  for (const char* prefix : {"Stag", "wolf"})
    for (int i = 1; i <= 8; ++i) Add(setup->objects, {GameObject::Find(prefix + std::to_string(i))});
  const CampaignHunt hunt = Hunt(ground, stand);
  GameObject* bear1 = Held(PlaceCampaignBear(hunt, "bear1", 1, {-5, 25, 60}));
  GameObject* bear2 = Held(PlaceCampaignBear(hunt, "bear2", 2, {6, 26.5f, 240}));
  GameObject* wolf9 = Held(PlaceCampaignWolf(hunt, "wolf9", 1, {-3, 24, 30}));
  GameObject* wolf10 = Held(PlaceCampaignWolf(hunt, "wolf10", 2, {5, 26, 210}));
  Add(setup->objects, {bear1, bear2, wolf9, wolf10});
  // The hills' eagles as the eagle levels fly them; the first four are the near ones.
  const HuntContext birds{&ground, stand.player, hunt.markers};
  std::vector<GameObject*> eagles = BuildHillEagles(birds);
  for (GameObject* e : eagles) Add(setup->objects, {Held(e)});
  Objects four;
  for (std::size_t i = 0; i < 4 && i < eagles.size(); ++i) four.emplace_back(eagles[i]);
  // The wolves are hunted from the knoll's brow, as in the forest.
  Transform* wolfPoint = stand.CameraPoint(ground, "campaignwolfpoint", 0, 8, 0);
  setup->rows = {
      {"Eaglelevel2", Light::AsBuilt, {four.empty() ? Ref<GameObject>() : four[0]}, {}},
      {"Bearlevel2", Light::AsBuilt, {bear1, bear2}, {}},
      {"Wolflevel1", Light::AsBuilt, {wolf9}, wolfPoint},
      {"Wolflevel2", Light::AsBuilt, {wolf9, wolf10}, wolfPoint},
      {"Eaglelevel4", Light::AsBuilt, four, {}},
  };
}

}  // namespace game
