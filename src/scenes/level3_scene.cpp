// "Level3": a lake among broadleaf woods, by day, played by duck levels 1 to 8
// (some at night) and stag levels 2, 5, 8 (at night). The lake laps (with
// sound effects on); the moonlight that shows the stags at night is a soft
// sky light by day.
//
// What each animal is, so the levels of a track grow harder:
//   Duck1 .. Duck4    circle low over the near shore, slowly (duck levels 1, 2);
//   Duck5, Duck6      circle wider over the water (level 3);
//   Duck7 .. Duck12   fly patrols high over the lake, fast (levels 5 to 8);
//   Stag1 .. Stag4    walk their loops in the meadow and never take fright (stag level 2);
//   Stag5             grazes farther off and flees at the first shot (level 5);
//   Stag6, Stag7      graze at the far end and flee (level 8).
// The pond's tree (DuckTree) stands by day, the stags' tree (StagTree) by night.
//
// DuckLevelController turns the scene to the chosen level.
#include <string>

#include "animals/stag_controller.h"
#include "effects/lake_sound.h"
#include "mission/level3_setup.h"
#include "platform/audio/audio.h"
#include "platform/core/transform.h"
#include "platform/physics/physics.h"
#include "platform/render/render.h"
#include "scenes/build_list.h"
#include "scenes/campaign_scenes.h"
#include "content/content_cache.h"
#include "content/creature_spawner.h"
#include "content/sky_presets.h"
#include "content/vegetation.h"
#include "scenes/game_setup.h"
#include "scenes/hunting_animals.h"
#include "scenes/hunting_scene.h"
#include "scenes/level_birds.h"
#include "scenes/night_goggles.h"
#include "scenes/rigs/ambient_rig.h"
#include "scenes/rigs/mission_rig.h"

namespace game {

using namespace platform;

namespace {

// Offsets (x, z) from the hunter's spot; the lake lies ahead and to the right.
struct Spot {
  float dx, dz, turn, radius;
};
const Spot kWalkingStags[4] = {{-16, 26, 0, 5}, {-6, 34, 120, 5}, {-26, 38, 240, 5}, {4, 42, 60, 5}};
const Spot kFleeingStags[3] = {{-34, 62, 200, 6}, {-50, 80, 30, 6}, {-14, 92, 300, 6}};

GameObject* BuildTree(const HuntingGround& ground, const std::string& name, PlantKind kind, std::uint32_t seed,
                      float dx, float dz, float scale) {
  GameObject* tree = GameObject::Create(name);
  const Vector3 spot = ground.spot();
  tree->transform()->SetPosition(ground.Ground(spot.x + dx, spot.z + dz));
  tree->transform()->localScale = Vector3(scale);
  tree->AddComponent<MeshRenderer>(Mesh::Create(BuildPlant(kind, seed)), ContentMaterial(""));
  auto* trunk = tree->AddComponent<CapsuleCollider>();
  trunk->radius = PlantTrunkRadius(kind);
  trunk->height = 7;
  trunk->center = {0, 3.5f, 0};
  return tree;
}

void BuildLevel3(Scene&) {
  HuntingGround ground = BuildHuntingGround("Lakeside", "Day");
  BuildAmbientBed("Lakeside");
  if (!ground.land) return;
  // By day a faint sky light from the north; by night it is the moon.
  if (Light* fill = ground.lights.fill) {
    fill->color = Color(0.45f, 0.52f, 0.75f, 1);
    fill->intensity = 0.5f;
    fill->gameObject()->SetActive(true);
  }

  auto* setup = GameObject::Create("DuckLevelController")->AddComponent<DuckLevelController>();
  setup->skyboxday = SkyMaterial(GetSkyPreset("Day"));
  setup->skyboxnight = SkyMaterial(GetSkyPreset("Night"));
  if (ground.lights.main) setup->mainlight = ground.lights.main->gameObject();

  const HunterStand stand = PlaceHunter(ground);
  const Vector3 spot = ground.spot();
  HuntContext hunt{&ground, stand.player, GameObject::Create("HuntPoints")->transform()};
  auto at = [&](const Spot& s) { return AnimalSpot{spot.x + s.dx, spot.z + s.dz, s.turn, s.radius}; };

  Ref<GameObject>* stags[7] = {&setup->Stag1, &setup->Stag2, &setup->Stag3, &setup->Stag4,
                               &setup->Stag5, &setup->Stag6, &setup->Stag7};
  for (int i = 0; i < 4; ++i)
    *stags[i] = PlaceWalker(hunt, "Stag", "Stag" + std::to_string(i + 1), i + 1, at(kWalkingStags[i]), 1.1f);
  for (int i = 0; i < 3; ++i)
    *stags[4 + i] = PlaceFleeingStag(hunt, "Stag" + std::to_string(i + 5), i + 5, at(kFleeingStags[i]))->gameObject();

  Ref<GameObject>* ducks[12] = {&setup->Duck1, &setup->Duck2,  &setup->Duck3,  &setup->Duck4,
                                &setup->Duck5, &setup->Duck6,  &setup->Duck7,  &setup->Duck8,
                                &setup->Duck9, &setup->Duck10, &setup->Duck11, &setup->Duck12};
  std::vector<GameObject*> flock = BuildLakeDucks(hunt);
  for (std::size_t i = 0; i < flock.size() && i < 12; ++i) *ducks[i] = flock[i];

  setup->DuckTree = BuildTree(ground, "DuckTree", PlantKind::Broadleaf, 77, 20, 10, 1.1f);
  setup->StagTree = BuildTree(ground, "StagTree", PlantKind::DeadTree, 78, -22, 14, 1.2f);
  // The lake as built: the pond's tree by day.
  setup->StagTree->SetActive(false);
  for (auto* s : stags) (*s)->SetActive(false);
  for (auto* d : ducks)
    if (GameObject* go = d->get()) go->SetActive(false);

  // The lapping of the water, from the lake's near shore.
  GameObject* lake = GameObject::Create("LakeSound");
  lake->transform()->SetPosition(ground.land->waterCenter);
  auto* lapping = lake->AddComponent<AudioSource>();
  lapping->clip = ContentCache::Get().GetAudioClip("Water");
  lapping->loop = true;
  lapping->playOnAwake = true;
  lapping->volume = 0.5f;
  lapping->spatialBlend = 0.6f;
  lapping->minDistance = 30;
  lake->AddComponent<waterSound>()->source = lapping;

  BuildMissionRig();
  FitNightGoggles(*setup);
  AddLakeCampaign(ground, stand, *setup);
}

}  // namespace

void RegisterLevel3Scene() {
  RegisterScene("Level3", BuildLevel3);
  MarkTrackPlayable("Level3", keys::Animal::Stag);
  MarkCampaignScenePlayable("Level3");
  MarkTrackPlayable("Level3", keys::Animal::Duck);
}

}  // namespace game
