// "Level4" (build index 10): open hills on a clear day, played by the
// wolf levels 1 and 2 (and, once those animals come, boar levels 1, 2, 4, 8
// and eagle levels 1, 2, 3, 4, 7). The hunter stands on a knoll; three wolves
// roam 70 to 85 units out. At the first shot they look round for three
// seconds and then come for the hunter: a loping zig-zag across the hills, and
// for the last forty units a straight run at the knoll. A steady shooter has
// the whole straight run to stop each wolf; one who does not shoot back is
// bitten down in a second or two once they arrive.
//
// WolfInstantiate picks the level's wolves and camera point from the level keys.
#include <cmath>
#include <string>

#include "animals/wolf_controller.h"
#include "mission/wolf_instantiate.h"
#include "platform/core/transform.h"
#include "platform/services/services.h"
#include "scenes/build_list.h"
#include "scenes/game_setup.h"
#include "scenes/hunting_scene.h"
#include "scenes/rigs/mission_rig.h"
#include "scenes/content/content_cache.h"

namespace game {

using namespace platform;

namespace {

struct WolfSpot {
  float x, z;
  float loopTurn;  // degrees: where on its loop the wolf starts
};
// From the knoll at (0, -25): wolf1 and wolf2 are the pair of level 1, wolf3
// joins them in level 2, a little farther off, so the pack arrives one by one.
const WolfSpot kWolves[3] = {{-16, 42, 40}, {12, 48, 200}, {30, 54, 300}};

// Balance: a wolf trots its loop slowly and charges at a lope that crosses
// the 75 units to the knoll in about 9 seconds.
constexpr float kRoamSpeed = 1.6f;
constexpr float kChargeSpeed = 9.5f;
constexpr float kLoopRadius = 6.5f;

// The charge: share of the way from the wolf's home to the knoll and how far
// off the straight line each attack point lies (the fifth is on the line).
struct ChargeStep {
  float along, across;
};
const ChargeStep kCharge[5] = {{0.18f, 9}, {0.36f, -8}, {0.52f, 5}, {0.6f, 0}, {0.75f, 0}};

Wolf_Controller* BuildWolf(int number, const HuntingGround& ground, Transform* player, Transform* markers) {
  const WolfSpot& s = kWolves[number - 1];
  const std::string name = "wolf" + std::to_string(number);
  const GrazingLoop loop{s.x, s.z, s.loopTurn, kLoopRadius};
  const Vector3 home = loop.Home(ground);
  // Wolves carry no head zone: one body hit kills, and the body zone bears the wolf's name.
  auto* wolf = PlaceGrazingAnimal<Wolf_Controller>(name, "Wolf#" + std::to_string(number), ground, loop, false);
  wolf->moveSpeed = kRoamSpeed;
  wolf->runSpeed = kChargeSpeed;
  SetGrazingRoute(*wolf, ground, loop, name + " roam", {0, 95, 185, 275}, player, markers);

  const Vector3 knoll = ground.spot();
  Vector3 in = knoll - home;
  in.y = 0;
  const float length = glm::length(in);
  in /= length;
  const Vector3 side(in.z, 0, -in.x);
  const float swing = number % 2 ? 1.0f : -1.0f;
  Ref<Transform>* points[5] = {&wolf->attackpoint1, &wolf->attackpoint2, &wolf->attackpoint3, &wolf->attackpoint4,
                               &wolf->attackpoint5};
  for (int i = 0; i < 5; ++i) {
    Vector3 p = home + in * (length * kCharge[i].along) + side * (kCharge[i].across * swing);
    *points[i] = PlaceMarker(name + " attack" + std::to_string(i + 1), ground.Ground(p.x, p.z), markers);
  }
  wolf->deathsound = ContentCache::Get().GetAudioClip("WolfDeath");
  return wolf;
}

void BuildLevel4(Scene&) {
  // A clear day: a grey wolf against the evening hills is all but invisible.
  HuntingGround ground = BuildHuntingGround("HillRange", "Day");
  if (!ground.land) return;

  // Made first, so it has placed the player before the look controller takes
  // the player's facing as its rest rotation.
  auto* setup = GameObject::Create("WolfInstantiate")->AddComponent<WolfInstantiate>();

  const HunterStand stand = PlaceHunter(ground);
  Transform* player = stand.player;
  setup->player = player;
  setup->wolfcampoint = PlaceCameraPoint("wolfcampoint", stand.eye, 4, stand.eyeOffset);
  setup->BoarCamPoint1 = stand.CameraPoint(ground, "BoarCamPoint1", 4, 2, -12);
  setup->BoarCamPoint2 = stand.CameraPoint(ground, "BoarCamPoint2", -4, 2, 12);
  setup->eagle1campoint = stand.CameraPoint(ground, "eagle1campoint", -3, -1, 0);
  setup->eagle1campoint2 = stand.CameraPoint(ground, "eagle1campoint2", 2, -3, 25);

  Transform* markers = GameObject::Create("WolfPoints")->transform();
  Ref<GameObject>* slots[3] = {&setup->wolf1, &setup->wolf2, &setup->wolf3};
  for (int i = 0; i < 3; ++i) *slots[i] = BuildWolf(i + 1, ground, player, markers)->gameObject();

  BuildMissionRig();
}

}  // namespace

void RegisterLevel4Scene() {
  RegisterScene("Level4", BuildLevel4);
  MarkTrackPlayable("Level4", keys::Animal::Wolf);
}

}  // namespace game
