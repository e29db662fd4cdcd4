// "Level1": a forest clearing at night, played by wolf levels 3, 4, 6, 8 and
// boar levels 3, 5, 6, 7, all in the dark: the moon gives shapes, the goggles
// (night vision on the view and on the bullet camera) give the shot.
//
// What each animal is, so the levels of a track grow harder:
//   wolfnight1, wolfnight2  walk small loops across the clearing and never
//                           turn on the hunter (wolf level 3);
//   wolfnight3, wolfnight4  roam farther and charge once shooting starts (level 4);
//   wolfnight5, wolfnight6  charge from the far side (level 6);
//   wolfnight7              charges from the edge of the trees (level 8);
//   boar1, boar2            root about, idle (boar level 3);
//   boar3 .. boar6          walk loops, each farther out (levels 5, 6, 7).
// The clearing's boulders ("rocks") go whenever a level is chosen.
//
// LevelController turns the scene to the chosen level.
#include <string>

#include "animals/wolf_controller.h"
#include "mission/level1_setup.h"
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
#include "scenes/night_goggles.h"
#include "scenes/rigs/ambient_rig.h"
#include "scenes/rigs/mission_rig.h"

namespace game {

using namespace platform;

namespace {

// Offsets (x, z) from the hunter's spot; the clearing opens northward (+Z).
struct Spot {
  float dx, dz, turn, radius;
};
const Spot kWalkingWolves[2] = {{-8, 24, 0, 4}, {9, 28, 180, 4}};
const Spot kChargingWolves[5] = {
    {-18, 40, 40, 5}, {16, 44, 200, 5}, {-30, 55, 120, 5}, {28, 60, 300, 5}, {2, 72, 90, 5}};
const Spot kIdleBoars[2] = {{-4, 20, 0, 0}, {6, 22, 0, 0}};
const Spot kWalkingBoars[4] = {{-14, 30, 60, 4}, {15, 36, 240, 4}, {-22, 46, 150, 5}, {20, 54, 330, 5}};
// The boulders of the clearing as built, where the wolves would later roam.
const Spot kRocks[6] = {{-12, 26, 0, 1.3f}, {5, 33, 0, 1.0f},  {18, 41, 0, 1.5f},
                        {-24, 38, 0, 1.2f}, {-3, 48, 0, 1.1f}, {12, 58, 0, 1.4f}};

GameObject* BuildRocks(const HuntingGround& ground) {
  GameObject* rocks = GameObject::Create("rocks");
  const Vector3 spot = ground.spot();
  std::uint32_t seed = 41;
  for (const Spot& r : kRocks) {
    static std::vector<MeshPtr> meshes;
    if (meshes.size() < 6) meshes.push_back(Mesh::Create(BuildPlant(PlantKind::Rock, seed++)));
    GameObject* rock = GameObject::Create("Rock", rocks->transform());
    rock->transform()->SetPosition(ground.Ground(spot.x + r.dx, spot.z + r.dz));
    rock->transform()->localScale = Vector3(r.radius * 1.6f);
    rock->AddComponent<MeshRenderer>(meshes[static_cast<std::size_t>(&r - kRocks)], ContentMaterial(""));
    rock->AddComponent<SphereCollider>()->radius = 0.6f;
  }
  return rocks;
}

void BuildLevel1(Scene&) {
  HuntingGround ground = BuildHuntingGround("ForestNight", "Night");
  BuildAmbientBed("ForestNight");
  if (!ground.land) return;

  auto* setup = GameObject::Create("LevelController")->AddComponent<LevelController>();
  setup->skyboxnight = SkyMaterial(GetSkyPreset("Night"));
  setup->skyboxday = SkyMaterial(GetSkyPreset("Day"));
  setup->daySky = "Day";  // built for the night: by day the forest takes the day's haze and sun
  if (ground.lights.main) setup->mainlight = ground.lights.main->gameObject();

  const HunterStand stand = PlaceHunter(ground);
  const Vector3 spot = ground.spot();
  HuntContext hunt{&ground, stand.player, GameObject::Create("HuntPoints")->transform()};
  auto at = [&](const Spot& s) { return AnimalSpot{spot.x + s.dx, spot.z + s.dz, s.turn, s.radius}; };

  Ref<GameObject>* wolves[7] = {&setup->wolfnight1, &setup->wolfnight2, &setup->wolfnight3, &setup->wolfnight4,
                                &setup->wolfnight5, &setup->wolfnight6, &setup->wolfnight7};
  for (int i = 0; i < 2; ++i)
    *wolves[i] = PlaceWalker(hunt, "Wolf", "wolfnight" + std::to_string(i + 1), i + 1, at(kWalkingWolves[i]), 1.4f);
  for (int i = 0; i < 5; ++i)
    *wolves[2 + i] = PlaceChargingWolf(hunt, "wolfnight" + std::to_string(i + 3), i + 3, at(kChargingWolves[i]), 1.5f,
                                       i < 2 ? 6.0f : 7.5f)
                         ->gameObject();

  Ref<GameObject>* boars[6] = {&setup->boar1, &setup->boar2, &setup->boar3,
                               &setup->boar4, &setup->boar5, &setup->boar6};
  for (int i = 0; i < 2; ++i)
    *boars[i] = PlaceIdle(hunt, "Boar", "boar" + std::to_string(i + 1), i + 1, at(kIdleBoars[i]), i ? -75.0f : 80.0f);
  for (int i = 0; i < 4; ++i)
    *boars[2 + i] = PlaceWalker(hunt, "Boar", "boar" + std::to_string(i + 3), i + 3, at(kWalkingBoars[i]), 1.2f);

  setup->rocks = BuildRocks(ground);
  // The list objects wait for the set-up; the rocks are the clearing as built.
  for (auto* w : wolves) (*w)->SetActive(false);
  for (auto* b : boars) (*b)->SetActive(false);

  BuildMissionRig();
  FitNightGoggles(*setup);
  AddForestCampaign(ground, stand, *setup);
}

}  // namespace

void RegisterLevel1Scene() {
  RegisterScene("Level1", BuildLevel1);
  MarkTrackPlayable("Level1", keys::Animal::Wolf);
  MarkCampaignScenePlayable("Level1");
  MarkTrackPlayable("Level1", keys::Animal::Boar);
}

}  // namespace game
