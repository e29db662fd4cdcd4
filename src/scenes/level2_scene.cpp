// "Level2": open upland heath at night, played by rabbit levels 3, 5, 8 and
// eagle levels 5, 6, 8. Heather and granite tors under the moon; the goggles
// (night vision on the view and the bullet camera) pick the animals out.
//
// What each animal is, so the levels of a track grow harder:
//   Rabbit1 .. Rabbit3  hop small loops out on the heath (rabbit level 3);
//   Rabbit6, Rabbit8    dash about their own patches farther off (level 5 adds them);
//   Rabbit4, Rabbit5    sit among the heather, Rabbit7 dashes at the far end (level 8);
//   Eagle1 .. Eagle4    circle loops over the heath (eagle levels 5, 6, 8);
//   Eagle5 .. Eagle10   fly wide patrols, higher and faster.
//
// Level_2_Controller turns the scene to the chosen level.
#include <string>

#include "mission/level2_setup.h"
#include "platform/core/transform.h"
#include "scenes/build_list.h"
#include "content/sky_presets.h"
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

struct Spot {
  float dx, dz, turn, radius;
};
// Offsets (x, z) from the hunter's spot.
const Spot kHoppers[3] = {{-5, 20, 0, 1.5f}, {6, 24, 120, 1.5f}, {-1, 28, 240, 1.8f}};
const Spot kSitters[2] = {{-12, 22, 0, 0}, {14, 26, 0, 0}};                    // Rabbit4, Rabbit5
const Spot kDashers[3] = {{-18, 32, 0, 5}, {6, 40, 60, 6}, {20, 36, 200, 5}};  // Rabbit6, Rabbit7, Rabbit8

void BuildLevel2(Scene&) {
  HuntingGround ground = BuildHuntingGround("Heath", "Night");
  BuildAmbientBed("Heath");
  if (!ground.land) return;

  auto* setup = GameObject::Create("Level_2_Controller")->AddComponent<Level_2_Controller>();
  setup->skyboxnight = SkyMaterial(GetSkyPreset("Night"));
  if (ground.lights.main) setup->mainlight = ground.lights.main->gameObject();

  const HunterStand stand = PlaceHunter(ground);
  const Vector3 spot = ground.spot();
  HuntContext hunt{&ground, stand.player, GameObject::Create("HuntPoints")->transform()};
  auto at = [&](const Spot& s) { return AnimalSpot{spot.x + s.dx, spot.z + s.dz, s.turn, s.radius}; };

  Ref<GameObject>* rabbits[8] = {&setup->Rabbit1, &setup->Rabbit2, &setup->Rabbit3, &setup->Rabbit4,
                                 &setup->Rabbit5, &setup->Rabbit6, &setup->Rabbit7, &setup->Rabbit8};
  for (int i = 0; i < 3; ++i)
    *rabbits[i] = PlaceWalker(hunt, "Rabbit", "Rabbit" + std::to_string(i + 1), i + 1, at(kHoppers[i]), 0.9f);
  for (int i = 0; i < 2; ++i)
    *rabbits[3 + i] =
        PlaceIdle(hunt, "Rabbit", "Rabbit" + std::to_string(i + 4), i + 4, at(kSitters[i]), i ? -80.0f : 80.0f);
  for (int i = 0; i < 3; ++i)
    *rabbits[5 + i] = PlacePatrolRabbit(hunt, "Rabbit" + std::to_string(i + 6), i + 6, at(kDashers[i]), 3.0f);

  Ref<GameObject>* eagles[10] = {&setup->Eagle1, &setup->Eagle2, &setup->Eagle3, &setup->Eagle4, &setup->Eagle5,
                                 &setup->Eagle6, &setup->Eagle7, &setup->Eagle8, &setup->Eagle9, &setup->Eagle10};
  std::vector<GameObject*> flight = BuildHeathEagles(hunt);
  for (std::size_t i = 0; i < flight.size() && i < 10; ++i) *eagles[i] = flight[i];

  for (auto* r : rabbits) (*r)->SetActive(false);
  for (auto* e : eagles)
    if (GameObject* go = e->get()) go->SetActive(false);

  BuildMissionRig();
  FitNightGoggles(*setup);
}

}  // namespace

void RegisterLevel2Scene() {
  RegisterScene("Level2", BuildLevel2);
  MarkTrackPlayable("Level2", keys::Animal::Rabbit);
  MarkTrackPlayable("Level2", keys::Animal::Eagle);
}

}  // namespace game
