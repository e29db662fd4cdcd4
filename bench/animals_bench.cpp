// Cost of the animals in one frame: 100 of every family on the meadow, on the
// content kit's bodies with their hit zones, clips and poses, with their
// physics: walkers on their routes, patrolling rabbits and bears, idle
// animals, and ducks and eagles in the air. The second case is the same herd
// after the first shot: the bears charge, and a fifth of the birds have been
// hit and fall under physics.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "animals/bear_enemy.h"
#include "animals/idle_animal.h"
#include "animals/patrol_bird.h"
#include "animals/rabbit_controller.h"
#include "animals/stag_walker.h"
#include "animals/waypoint_bird.h"
#include "animals/waypoint_walker.h"
#include "kit/test_game.h"
#include "mission/mission_controller.h"
#include "platform/anim/anim.h"
#include "platform/core/transform.h"
#include "platform/physics/physics.h"
#include "player/hunt_touch_controls.h"
#include "player/hit_body.h"
#include "scenes/animal_placing.h"

namespace {

using namespace platform;
using namespace game;

constexpr int kAnimals = 100;

// Places animal `i` of the herd on a ring of areas round the meadow's middle.
void PlaceOne(int i, const HuntingGround& ground, Transform* markers, Transform* player) {
  const float a = 0.61f * static_cast<float>(i);
  const Vector3 c = ground.middle();
  const float r = 12 + 1.1f * static_cast<float>(i % 40);
  const float x = c.x + r * std::sin(a), z = c.z + r * std::cos(a);
  const std::string n = std::to_string(i);
  const float square[4] = {0, 90, 180, 270};
  const GrazingLoop loop{x, z, 0, 5};
  switch (i % 10) {
    case 0: PlaceWalker<BoarController_Walk>("boar" + n, "Boar", ground, loop, square, markers); break;
    case 1: PlaceWalker<Wolf_Controller_New>("wolf" + n, "Wolf", ground, loop, square, markers); break;
    case 2: PlaceWalker<StagController_Walking>("Stag" + n, "Stag", ground, loop, square, markers); break;
    case 3: {
      Transform* area = PlacePatrolArea("area" + n, ground, {x, z}, {{-6, 0}, {5, 5}, {3, -6}});
      PlacePatroller<Rabbit_Controller>("Rabbit" + n, "Rabbit", ground.Ground(x, z), 0, area);
      break;
    }
    case 4: {
      Transform* area = PlacePatrolArea("area" + n, ground, {x, z}, {{-8, 0}, {6, 6}, {3, -8}});
      PlacePatroller<BearEnemy1>("bear" + n, "Bear", ground.Ground(x, z), 0, area, player)->runspeed = 4;
      break;
    }
    case 5: PlaceIdle<BoarController_Idle>("boar" + n, "Boar", ground.Ground(x, z), a * 57); break;
    case 6: PlaceIdle<Rabbit_Idle>("Rabbit" + n, "Rabbit", ground.Ground(x, z), a * 57); break;
    case 7: PlaceIdle<Wolf_Idle>("wolf" + n, "Wolf", ground.Ground(x, z), a * 57); break;
    case 8: {
      auto* duck = PlaceBird<Duck_ControllerNew>("Duck" + n, "Duck", ground.Ground(x, z) + Vector3(0, 8, 0), 0);
      Ref<Transform>* legs[4] = {&duck->starttarget, &duck->target2, &duck->target3, &duck->target4};
      for (int k = 0; k < 4; ++k)
        *legs[k] = PlaceMarker("loop", loop.At(ground, 90.0f * k) + Vector3(0, 6 + k, 0), markers);
      break;
    }
    case 9: {
      Transform* area = PlacePatrolArea("area" + n, ground, {x, z}, {{-10, 0}, {8, 8}, {4, -10}}, 14);
      PlacePatroller<Eagle_Controller>("Eagle" + n, "Eagle", ground.Ground(x, z) + Vector3(0, 14, 0), 0, area)->Speed =
          5;
      break;
    }
  }
}

void HerdFrames(benchmark::State& state, bool afterShot) {
  testkit::TestGame game;
  PhysicsModule::Install();
  AnimationModule::Install();
  HuntingGround ground = BuildHuntingGround("Meadow", "Day");
  Transform* player = PlaceMarker("Player", ground.spot(), nullptr);
  Transform* markers = PlaceMarker("Markers", ground.middle(), nullptr);
  for (int i = 0; i < kAnimals; ++i) PlaceOne(i, ground, markers, player);
  GUI_Controller::gameover = false;
  FPSInputController::firestatus = false;
  game.Seconds(3);  // everyone under way, the first pauses begun
  if (afterShot) {
    FPSInputController::firestatus = true;
    // One bird of each family shot every few frames, so falls start and end throughout.
    for (int i = 8; i < kAnimals; i += 5) {
      Hit_Body::name = (i % 10 == 8 ? "Duck" : "Eagle") + std::to_string(i);
      game.Frames(3);
    }
  }
  for (auto _ : state) game.Frames(1);
  state.counters["animals"] = kAnimals;
}

void BM_Animals100OneFrame(benchmark::State& state) { HerdFrames(state, false); }
BENCHMARK(BM_Animals100OneFrame)->Unit(benchmark::kMillisecond);

void BM_Animals100OneFrameAfterTheShot(benchmark::State& state) { HerdFrames(state, true); }
BENCHMARK(BM_Animals100OneFrameAfterTheShot)->Unit(benchmark::kMillisecond);

}  // namespace
