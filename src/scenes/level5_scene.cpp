// "Level5": a sunny meadow among wooded hills, played by the stag levels 3, 4
// and 7 and the rabbit levels 1, 2, 4, 6 and 7. The hunter stands on a low knoll at the south end; ten stags graze
// small loops across the meadow 60 to 130 units off, close enough to see with
// the naked eye and far enough that the scope is worth raising. At the first
// shot they look up for three seconds and then bolt north, away from the
// knoll, over the far side of the meadow toward the hills, where they stop.
//
// StagInstantiate picks the level's stags and camera point from the level keys.
#include <cmath>
#include <string>

#include "animals/stag_controller.h"
#include "scenes/hunting_animals.h"
#include "mission/level5_setup.h"
#include "platform/core/transform.h"
#include "platform/services/services.h"
#include "player/hit_body.h"
#include "player/hit_head.h"
#include "scenes/build_list.h"
#include "scenes/camera_point_pitch.h"
#include "scenes/game_setup.h"
#include "scenes/hunting_scene.h"
#include "scenes/rigs/ambient_rig.h"
#include "scenes/rigs/mission_rig.h"
#include "content/content_cache.h"

namespace game {

using namespace platform;

namespace {

// Where the stags stand and which way each loop turns; from the knoll at
// (0, -25) these are 65 to 130 units out.
struct StagSpot {
  float x, z;
  float loopTurn;  // degrees: where on its loop the stag starts
};
const StagSpot kStags[10] = {{-8, 30, 0},   {10, 38, 120}, {-32, 62, 200}, {28, 70, 60}, {-46, 30, 300},
                             {44, 34, 240}, {-18, 96, 30}, {16, 88, 160},  {58, 98, 90}, {-56, 86, 270}};

constexpr float kStagPitch = -6;  // degrees: a little down, over the meadow

// Rabbits, as offsets (x, z) from the knoll's top at (0, -25):
//   Rabbit0, Rabbit1  sit nibbling just below the knoll (rabbit level 1; Rabbit0 in 2, 4, 7 too);
//   Rabbit4..Rabbit7  hop small loops close by (level 2);
//   Rabbit2, Rabbit3  sit out on the meadow (level 4);
//   Rabbit8..Rabbit10 dash about their own patches farther off (levels 6, 7).
struct RabbitSpot {
  float dx, dz;
  float turn, radius;
};
const RabbitSpot kIdleRabbits[4] = {{0, 10.5f, 0, 0}, {3, 10, 0, 0}, {-9, 24, 0, 0}, {11, 28, 0, 0}};
const RabbitSpot kHoppers[4] = {
    {-3, 10.8f, 0, 0.8f}, {-1.8f, 11, 120, 0.8f}, {2, 9.5f, 240, 0.8f}, {-5.5f, 8, 60, 0.8f}};
const RabbitSpot kDashers[3] = {{-16, 34, 0, 6}, {15, 42, 90, 6}, {1, 52, 200, 7}};
const float kIdleYaw[4] = {90, -70, 60, -100};  // side-on to the knoll: the whole rabbit shows

void BuildLevel5(Scene&) {
  HuntingGround ground = BuildHuntingGround("Meadow");
  BuildAmbientBed("Meadow");
  if (!ground.land) return;

  // The set-up is made first, so it has placed the player before the look
  // controller takes the player's facing as its rest rotation.
  auto* setup = GameObject::Create("StagInstantiate")->AddComponent<StagInstantiate>();

  // The view starts tipped down the knoll's face, where the first levels' quarry waits.
  const HunterStand stand = PlaceHunter(ground, -22.0f);
  Transform* player = stand.player;
  setup->player = player;
  setup->campoint1 = PlaceCameraPoint("campoint1", stand.eye, 0, stand.eyeOffset);
  // Level 7's herd spreads wider: the knoll's west shoulder looks up the middle of it.
  setup->campoint2 = stand.CameraPoint(ground, "campoint2", -3, 2, 0);
  // The rabbit levels look down the knoll's north face, where the near rabbits
  // sit: from its edge, so the slope does not hide them.
  setup->Rabbitcampoint = stand.CameraPoint(ground, "Rabbitcampoint", 1.5f, 4, 0);
  setup->Rabbitcampoint2 = stand.CameraPoint(ground, "Rabbitcampoint2", -1.5f, 4, -10);
  // The stag levels look out over the meadow, where the herd grazes, not down the knoll.
  auto* pitch = GameObject::Create("CameraPointPitch")->AddComponent<CameraPointPitch>();
  pitch->player = player;
  pitch->points = {{setup->campoint1, kStagPitch}, {setup->campoint2, kStagPitch}};

  HuntContext hunt{&ground, player, GameObject::Create("HuntPoints")->transform()};
  Ref<GameObject>* slots[10] = {&setup->Stag1, &setup->Stag2, &setup->Stag3, &setup->Stag4, &setup->Stag5,
                                &setup->Stag6, &setup->Stag7, &setup->Stag8, &setup->Stag9, &setup->Stag10};
  for (int i = 0; i < 10; ++i) {
    const StagSpot& st = kStags[i];
    *slots[i] =
        PlaceFleeingStag(hunt, "Stag" + std::to_string(i + 1), i + 1, {st.x, st.z, st.loopTurn, 5.5f})->gameObject();
  }

  const Vector3 knoll = ground.spot();
  Ref<GameObject>* rabbits[11] = {&setup->Rabbit0, &setup->Rabbit1, &setup->Rabbit2, &setup->Rabbit3,
                                  &setup->Rabbit4, &setup->Rabbit5, &setup->Rabbit6, &setup->Rabbit7,
                                  &setup->Rabbit8, &setup->Rabbit9, &setup->Rabbit10};
  auto spotOf = [&](const RabbitSpot& r) { return AnimalSpot{knoll.x + r.dx, knoll.z + r.dz, r.turn, r.radius}; };
  const int idleSlots[4] = {0, 1, 2, 3};
  for (int i = 0; i < 4; ++i) {
    const int n = idleSlots[i];
    *rabbits[n] = PlaceIdle(hunt, "Rabbit", "Rabbit" + std::to_string(n), n + 1, spotOf(kIdleRabbits[i]), kIdleYaw[i]);
  }
  for (int i = 0; i < 4; ++i)
    *rabbits[4 + i] = PlaceWalker(hunt, "Rabbit", "Rabbit" + std::to_string(4 + i), 5 + i, spotOf(kHoppers[i]), 0.9f);
  for (int i = 0; i < 3; ++i)
    *rabbits[8 + i] = PlacePatrolRabbit(hunt, "Rabbit" + std::to_string(8 + i), 9 + i, spotOf(kDashers[i]), 3.2f);

  // The meadow as built is empty: the set-up brings out the level's animals.
  for (auto* st : slots) (*st)->SetActive(false);
  for (auto* r : rabbits) (*r)->SetActive(false);

  BuildMissionRig();
}

}  // namespace

void RegisterLevel5Scene() {
  RegisterScene("Level5", BuildLevel5);
  MarkTrackPlayable("Level5", keys::Animal::Stag);
  MarkTrackPlayable("Level5", keys::Animal::Rabbit);
}

}  // namespace game
