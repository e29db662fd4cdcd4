// The route of every grazer and walker: the four waypoints in order, the moving
// clip and speed, the pause clip and pause length at each, and the return to
// starttarget, even though a fresh wait starts every frame the animal stands at
// a waypoint.
#include <cmath>

#include "animal_fixture.h"

namespace animals_test {
namespace {

struct RouteCase {
  const char* kind;
  const char* moveClip;
  const char* clips[5];  // pause clip at starttarget, target2, target3, target4, back at starttarget
  float pauses[5];
  bool startsOnRoute = false;  // no first approach: heads for target2 at once
};

const RouteCase kRoutes[] = {
    {"Stag_Controller", "walk", {"idle1", "idle2", "idle1", "idle2", "idle1"}, {3, 2.8f, 3, 2.8f, 2}},
    {"Stag_Controller_Snow", "walk", {"idle1", "idle2", "idle1", "idle2", "idle1"}, {4, 3.8f, 4, 3.8f, 3}},
    {"Wolf_Controller", "walk", {"idleNormal", "howl", "idleNormal", "howl", "idleNormal"}, {3, 2.8f, 3, 2.8f, 2}},
    {"LionController", "walk", {"idle", "idle", "idle", "idle", "idle"}, {3, 2.8f, 3, 2.8f, 2}},
    {"Bear_Controller_Snow",
     "walk",
     {"idle4Legs", "idle4Legs", "idle4Legs", "idle4Legs", "idle4Legs"},
     {2, 2.5f, 2, 2.5f, 2}},
    {"StagController_Walking", "walk", {"idle1", "idle2", "idle1", "idle2", "idle1"}, {3, 2.8f, 3, 2.8f, 2}},
    {"StagHeadShoot_Controller", "walk", {"", "idle2", "idle1", "idle2", "idle1"}, {0, 3.8f, 4, 3.8f, 3}, true},
    {"Wolf_Controller_New", "walk", {"idleNormal", "howl", "idleNormal", "howl", "idleNormal"}, {3, 2.8f, 3, 2.8f, 2}},
    // The rabbit plays "run" but hops at moveSpeed.
    {"Rabbit_ControllerNew", "run", {"idle1", "idle2", "idle1", "idle2", "idle1"}, {2, 2, 2, 2.8f, 2}},
    {"BoarController_Walk", "walk", {"idle1", "idle2", "idle1", "idle2", "idle1"}, {3, 2.8f, 3, 2.8f, 2}},
};

void PrintTo(const RouteCase& c, std::ostream* os) { *os << c.kind; }

class GrazingRouteTest : public AnimalTest, public ::testing::WithParamInterface<RouteCase> {};

// One pause of the route as the animal lived it.
struct Pause {
  int stage;          // the stage the animal stood in (0 for the first pause at starttarget)
  double arrived;     // first frame within 3 units of the stage's waypoint
  double ended = -1;  // frame the stage changed
  bool clipPlayed = false;
};

TEST_P(GrazingRouteTest, VisitsEveryWaypointInOrderWithItsPause) {
  const RouteCase& c = GetParam();
  RouteWalker* a = Walker(c.kind, "Grazer", 0, 0);
  a->moveSpeed = 4;
  Route(a, 0, 0, 14);
  bool movedAtSpeed = false;
  // Stage 0's pause runs toward number 1, so pauses are keyed by the waypoint just reached.
  std::vector<Pause> pauses;
  int key = -1;  // -1: walking to starttarget for the first time
  for (int frame = 0; frame < 60 * 60 && pauses.size() < 7; ++frame) {
    const Vector3 before = Pos(a);
    game.Frames(1);
    if (frame == 30) {
      EXPECT_TRUE(Playing(a, c.moveClip));
      EXPECT_NEAR(Level(Pos(a), before), 4.0f / 60, 1e-3f) << "walks at moveSpeed";
      movedAtSpeed = true;
    }
    int now = a->starttar ? -1 : static_cast<int>(a->number);
    bool changed = now != key;
    if (changed) {
      if (!pauses.empty() && pauses.back().ended < 0) pauses.back().ended = Time::time;
      key = now;
    }
    // A wait ends after Update: the new stage has not measured its waypoint yet.
    if (changed && key != 0) continue;
    // The waypoint this stage walks to; stage 0 (after starttar) stands at starttarget.
    int leg = key == -1 ? 0 : key;
    // The route's own arrival test: the distance measured before this frame's move.
    bool standing = key == 0 || (key > 0 && a->distance < 3);
    if (standing && (pauses.empty() || pauses.back().ended >= 0)) {
      pauses.push_back({leg, Time::time});
      pauses.back().clipPlayed = Playing(a, c.clips[leg]);
    }
  }
  // Arrival at starttarget, then target2, target3, target4, starttarget, target2:
  // no stage skipped. Without the first approach the round begins at target2.
  const int fromStart[] = {0, 1, 2, 3, 4, 1};
  const int onRoute[] = {1, 2, 3, 4, 1, 2};
  const int* expected = c.startsOnRoute ? onRoute : fromStart;
  EXPECT_TRUE(movedAtSpeed);
  ASSERT_GE(pauses.size(), 6u);
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(pauses[i].stage, expected[i]);
    EXPECT_TRUE(pauses[i].clipPlayed) << c.clips[expected[i]];
    EXPECT_NEAR(pauses[i].ended - pauses[i].arrived, c.pauses[expected[i]], 2.5 / 60);
  }
}

INSTANTIATE_TEST_SUITE_P(Family, GrazingRouteTest, ::testing::ValuesIn(kRoutes),
                         [](const auto& info) { return std::string(info.param.kind); });

TEST_F(AnimalTest, SteeringCurvesTowardThePointAlongTheFacing) {
  // Facing away from the point, the animal first walks on ahead while it turns.
  auto* wolf = Animal<Wolf_Controller>("wolf1", 0, 0, 180);
  wolf->moveSpeed = 3;
  wolf->starttarget = At("ahead", 0, 20);
  game.Frames(1);
  EXPECT_LT(Pos(wolf).z, 0.0f) << "moves along its facing, not straight at the point";
  EXPECT_TRUE(Playing(wolf, "walk"));
  game.Seconds(10);
  EXPECT_FALSE(wolf->starttar) << "reached the point in the end";
  EXPECT_LT(wolf->distance, 3.0f);
}

TEST_F(AnimalTest, GameOverFreezesTheAnimalButItStillFollowsTheGround) {
  auto* wolf = Animal<Wolf_Controller>("wolf1", 0, 0);
  Route(wolf, 0, 0, 30);
  game.Seconds(1);
  ASSERT_TRUE(Playing(wolf, "walk"));
  GUI_Controller::gameover = true;
  FPSInputController::firestatus = true;
  Vector3 held = Pos(wolf);
  wolf->transform()->SetPosition(held + Vector3(0, 5, 0));
  game.Seconds(5);
  EXPECT_FLOAT_EQ(Level(Pos(wolf), held), 0.0f);
  EXPECT_FLOAT_EQ(Pos(wolf).y, kGround);
  EXPECT_FALSE(wolf->bulletfire) << "no alarm while the game is over";
}

}  // namespace
}  // namespace animals_test
