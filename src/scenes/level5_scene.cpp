// "Level5" (build index 11): a sunny meadow among wooded hills, played by the
// stag levels 3, 4 and 7 (and, once the rabbits come, rabbit levels 1, 2, 4,
// 6 and 7). The hunter stands on a low knoll at the south end; ten stags graze
// small loops across the meadow 60 to 130 units off, close enough to see with
// the naked eye and far enough that the scope is worth raising. At the first
// shot they look up for three seconds and then bolt north, away from the
// knoll, over the far side of the meadow toward the hills, where they stop.
//
// StagInstantiate picks the level's stags and camera point from the level keys.
#include <cmath>
#include <string>

#include "animals/stag_controller.h"
#include "mission/stag_instantiate.h"
#include "platform/core/transform.h"
#include "platform/services/services.h"
#include "player/hit_body.h"
#include "player/hit_head.h"
#include "scenes/build_list.h"
#include "scenes/game_setup.h"
#include "scenes/hunting_scene.h"
#include "scenes/rigs/mission_rig.h"
#include "scenes/content/content_cache.h"

namespace game {

using namespace platform;

namespace {

// Where the stags stand and which way each loop turns; from the knoll at
// (0, -25) these are 65 to 130 units out.
struct StagSpot {
  float x, z;
  float loopTurn;  // degrees: where on its loop the stag starts
};
const StagSpot kStags[10] = {{-8, 30, 0},   {10, 38, 120},  {-32, 62, 200}, {28, 70, 60},  {-46, 30, 300},
                             {44, 34, 240}, {-18, 96, 30},  {16, 88, 160},  {58, 98, 90},  {-56, 86, 270}};

// Balance: a stroll while grazing, a gallop when fleeing, a loop small
// enough that a stag stays where the hunter found it.
constexpr float kGrazeSpeed = 1.1f;
constexpr float kRunSpeed = 8.5f;
constexpr float kLoopRadius = 5.5f;

Stag_Controller* BuildStag(int number, const HuntingGround& ground, Transform* player, Transform* markers) {
  const StagSpot& s = kStags[number - 1];
  const std::string name = "Stag" + std::to_string(number);
  const GrazingLoop loop{s.x, s.z, s.loopTurn, kLoopRadius};
  const Vector3 home = loop.Home(ground);
  auto* stag = PlaceGrazingAnimal<Stag_Controller>(name, "Stag#" + std::to_string(number), ground, loop, true);
  GameObject* go = stag->gameObject();
  stag->moveSpeed = kGrazeSpeed;
  stag->runSpeed = kRunSpeed;
  SetGrazingRoute(*stag, ground, loop, name + " graze", {0, 100, 190, 280}, player, markers);

  // Away from the knoll, zig-zagging a little, to a stand at the meadow's far edge.
  Vector3 knoll = ground.spot();
  Vector3 away = home - knoll;
  away.y = 0;
  away = glm::normalize(away);
  const Vector3 side(away.z, 0, -away.x);
  const float swing = number % 2 ? 1.0f : -1.0f;
  auto escape = [&](float out, float across) {
    Vector3 p = home + away * out + side * (across * swing);
    return ground.Ground(Mathf::Clamp(p.x, -240, 240), Mathf::Clamp(p.z, -240, 240));
  };
  stag->runpoint1 = PlaceMarker(name + " run1", escape(18, 8), markers);
  stag->runpoint2 = PlaceMarker(name + " run2", escape(38, -7), markers);
  stag->runpoint3 = PlaceMarker(name + " run3", escape(58, 9), markers);

  stag->deathsound = ContentCache::Get().GetAudioClip("StagDeath");
  stag->bodyhit = go->GetComponent<Hit_Body>();
  stag->headhit = go->GetComponentInChildren<Hit_Head>();
  stag->labelobject = MakeKillLabelPrefab();
  return stag;
}

void BuildLevel5(Scene&) {
  HuntingGround ground = BuildHuntingGround("Meadow");
  if (!ground.land) return;

  // The set-up is made first, so it has placed the player before the look
  // controller takes the player's facing as its rest rotation.
  auto* setup = GameObject::Create("StagInstantiate")->AddComponent<StagInstantiate>();

  const HunterStand stand = PlaceHunter(ground);
  Transform* player = stand.player;
  setup->player = player;
  setup->campoint1 = PlaceCameraPoint("campoint1", stand.eye, 0, stand.eyeOffset);
  // Level 7's herd spreads wider: the knoll's west shoulder looks up the middle of it.
  setup->campoint2 = stand.CameraPoint(ground, "campoint2", -3, 2, 0);
  setup->Rabbitcampoint = stand.CameraPoint(ground, "Rabbitcampoint", 5, 1, -10);
  setup->Rabbitcampoint2 = stand.CameraPoint(ground, "Rabbitcampoint2", -3, -2, 20);

  Transform* markers = GameObject::Create("StagPoints")->transform();
  Ref<GameObject>* slots[10] = {&setup->Stag1, &setup->Stag2, &setup->Stag3, &setup->Stag4, &setup->Stag5,
                                &setup->Stag6, &setup->Stag7, &setup->Stag8, &setup->Stag9, &setup->Stag10};
  for (int i = 0; i < 10; ++i) *slots[i] = BuildStag(i + 1, ground, player, markers)->gameObject();

  BuildMissionRig();
}

}  // namespace

void RegisterLevel5Scene() {
  RegisterScene("Level5", BuildLevel5);
  MarkTrackPlayable("Level5", keys::Animal::Stag);
}

}  // namespace game
