// "Level4": open hills on a clear day, played by wolf levels 1 and 2, boar
// levels 1, 2, 4, 8 and eagle levels 1, 2, 3, 4, 7. The hunter stands on a
// knoll; each track has its own camera point on it.
//
// What each animal is, so the levels of a track grow harder:
//   wolf1, wolf2  stand idle on the slope below the knoll (wolf level 1);
//   wolf3         roams a little farther and charges once shooting starts
//                 (wolf level 2 adds it), slowly enough to be stopped;
//   boar1, boar2  root about, idle, close by (boar level 1);
//   boar3         walks a small loop close by (level 2);
//   boar4, boar5  walk farther out (level 4);
//   boar6..boar8  walk the far end of the hills (level 8, a better scope helps);
//   eagle1..4, eagle11, eagle12  circle low and slow near the knoll (levels 1, 2);
//   eagle5..eagle10              fly wider, higher patrols (levels 3, 4, 7).
//
// WolfInstantiate picks the level's animals and camera point from the level keys.
#include <string>

#include "animals/wolf_controller.h"
#include "mission/level4_setup.h"
#include "platform/core/transform.h"
#include "scenes/build_list.h"
#include "scenes/camera_point_pitch.h"
#include "scenes/game_setup.h"
#include "scenes/hunting_animals.h"
#include "scenes/hunting_scene.h"
#include "scenes/level_birds.h"
#include "scenes/rigs/ambient_rig.h"
#include "scenes/rigs/mission_rig.h"

namespace game {

using namespace platform;

namespace {

// Spots are offsets (x, z) from the knoll's top at (0, -25).
struct Spot {
  float dx, dz;
  float turn;
};

constexpr float kEaglePitch = 8;  // degrees up

const Spot kIdleWolves[2] = {{-5, 13, 0}, {4, 14, 0}};
const Spot kBoars[8] = {{-9, 11, 0},   {-2, 13, 0},   {-12, 7, 40},   {-26, 30, 120},
                        {-6, 44, 200}, {-40, 70, 60}, {-14, 95, 300}, {-52, 88, 160}};

void BuildLevel4(Scene&) {
  // A clear day: a grey wolf against the evening hills is all but invisible.
  HuntingGround ground = BuildHuntingGround("HillRange", "Day");
  BuildAmbientBed("HillRange");
  if (!ground.land) return;

  // Made first, so it has placed the player before the look controller takes
  // the player's facing as its rest rotation.
  auto* setup = GameObject::Create("WolfInstantiate")->AddComponent<WolfInstantiate>();

  // The view starts tipped down the knoll's face, where the first levels' quarry waits.
  const HunterStand stand = PlaceHunter(ground, -20.0f);
  setup->player = stand.player;
  // The first levels' quarry is close below the knoll: the wolves' and boars'
  // points stand at its north edge, from where the slope does not hide them.
  setup->wolfcampoint = stand.CameraPoint(ground, "wolfcampoint", 0, 4, 4);
  setup->BoarCamPoint1 = stand.CameraPoint(ground, "BoarCamPoint1", -1, 4, -20);
  setup->BoarCamPoint2 = stand.CameraPoint(ground, "BoarCamPoint2", -4, 2, 12);
  setup->eagle1campoint = stand.CameraPoint(ground, "eagle1campoint", -3, -1, 0);
  setup->eagle1campoint2 = stand.CameraPoint(ground, "eagle1campoint2", 2, -3, 25);
  // The eagle levels look up from the knoll, where the eagles circle over the skyline.
  auto* pitch = GameObject::Create("CameraPointPitch")->AddComponent<CameraPointPitch>();
  pitch->player = stand.player;
  pitch->points = {{setup->eagle1campoint, kEaglePitch}, {setup->eagle1campoint2, kEaglePitch}};

  const Vector3 knoll = ground.spot();
  auto at = [&](float dx, float dz, float turn, float radius) {
    return AnimalSpot{knoll.x + dx, knoll.z + dz, turn, radius};
  };
  HuntContext hunt{&ground, stand.player, GameObject::Create("HuntPoints")->transform()};

  Ref<GameObject>* wolves[3] = {&setup->wolf1, &setup->wolf2, &setup->wolf3};
  for (int i = 0; i < 2; ++i) {
    const Spot& s = kIdleWolves[i];
    const AnimalSpot spot = at(s.dx, s.dz, 0, 0);
    // Side-on to the hunter: the whole length of the wolf shows.
    *wolves[i] = PlaceIdle(hunt, "Wolf", "wolf" + std::to_string(i + 1), i + 1, spot, i ? -80.0f : 80.0f);
  }
  *wolves[2] = PlaceChargingWolf(hunt, "wolf3", 3, at(9, 14, 300, 3.0f), 1.2f, 5.0f)->gameObject();

  Ref<GameObject>* boars[8] = {&setup->boar1, &setup->boar2, &setup->boar3, &setup->boar4,
                               &setup->boar5, &setup->boar6, &setup->boar7, &setup->boar8};
  for (int i = 0; i < 8; ++i) {
    const Spot& s = kBoars[i];
    const std::string name = "boar" + std::to_string(i + 1);
    if (i < 2) *boars[i] = PlaceIdle(hunt, "Boar", name, i + 1, at(s.dx, s.dz, 0, 0), i ? 70.0f : -100.0f);
    else *boars[i] = PlaceWalker(hunt, "Boar", name, i + 1, at(s.dx, s.dz, s.turn, i < 3 ? 3.0f : 5.0f), 1.3f);
  }

  std::vector<GameObject*> flight = BuildHillEagles(hunt);
  Ref<GameObject>* eagles[12] = {&setup->eagle1, &setup->eagle2,  &setup->eagle3,  &setup->eagle4,
                                 &setup->eagle5, &setup->eagle6,  &setup->eagle7,  &setup->eagle8,
                                 &setup->eagle9, &setup->eagle10, &setup->eagle11, &setup->eagle12};
  for (std::size_t i = 0; i < flight.size() && i < 12; ++i) *eagles[i] = flight[i];
  for (auto* e : eagles)
    if (GameObject* go = e->get()) go->SetActive(false);

  // The hills as built are empty: the set-up brings out the level's animals.
  for (auto* w : wolves) (*w)->SetActive(false);
  for (auto* b : boars) (*b)->SetActive(false);

  BuildMissionRig();
}

}  // namespace

void RegisterLevel4Scene() {
  RegisterScene("Level4", BuildLevel4);
  MarkTrackPlayable("Level4", keys::Animal::Wolf);
  MarkTrackPlayable("Level4", keys::Animal::Boar);
  MarkTrackPlayable("Level4", keys::Animal::Eagle);
}

}  // namespace game
