// Birds: the waypoint loop in three dimensions, the patrol at a constant
// height, and the fall after a hit: a waypoint bird counts at the hit, a patrol
// bird only once it is down; both land on flat ground and count once; a bird
// near the ground lands at once; over a void a bird is never landed.
#include "animal_fixture.h"
#include "animals/duck_fly.h"
#include "animals/menu_birds.h"

namespace animals_test {
namespace {

// Runs the duck and then the eagle through the same loop. A stage is a run of frames with the same
// number, so the recorded list shows the order of the legs however long each one takes.
TEST_F(AnimalTest, WaypointBirdsClimbAndDiveRoundTheirLoopWithNoPause) {
  for (const char* kind : {"Duck_ControllerNew", "Eagle_controllerNew"}) {
    SCOPED_TRACE(kind);
    const bool duck = std::string(kind) == "Duck_ControllerNew";
    WaypointBird* bird = duck ? static_cast<WaypointBird*>(Bird<Duck_ControllerNew>("bird", 0, 0, 10))
                              : Bird<Eagle_controllerNew>("bird", 0, 0, 10);
    bird->moveSpeed = 8;
    Transform* points[] = {Point("p1", {0, kGround + 20, 30}), Point("p2", {30, kGround + 8, 30}),
                           Point("p3", {30, kGround + 25, 0}), Point("p4", {0, kGround + 12, -10})};
    bird->starttarget = points[0];
    bird->target2 = points[1];
    bird->target3 = points[2];
    bird->target4 = points[3];
    // Stages in the order reached: starttarget (1), target2 (2), target3 (3), target4 (4), starttarget (1).
    std::vector<float> stages;
    float lowest = 1e9f, highest = -1e9f;
    // The cap is 3600 frames, 60 seconds at 60 frames a second. A bird that gets stuck therefore
    // fails the stage comparison below instead of hanging the test.
    for (int frame = 0; frame < 60 * 60 && stages.size() < 6; ++frame) {
      game.Frames(1);
      if (stages.empty() || stages.back() != bird->number) stages.push_back(bird->number);
      lowest = std::min(lowest, Pos(bird).y);
      highest = std::max(highest, Pos(bird).y);
      ASSERT_TRUE(Playing(bird, duck ? "fly" : "flyNormal"));
    }
    // The leading 0 is the first approach, before a waypoint has been reached. The closing 1
    // proves that the loop wraps from target4 back to starttarget.
    EXPECT_EQ(stages, (std::vector<float>{0, 1, 2, 3, 4, 1}));
    EXPECT_LT(lowest, kGround + 11) << "dives toward the low waypoints";
    // The first waypoint is 20 above the ground and the third 25, so passing 22 takes a real climb
    // on the way to the third.
    EXPECT_GT(highest, kGround + 22) << "climbs toward the high ones";
    // The next kind reuses the name "bird" and the same start, so this one is removed first and a
    // frame is run before the eagle is built.
    Destroy(bird->gameObject());
    game.Frames(1);
  }
}

TEST_F(AnimalTest, PatrolBirdKeepsItsHeightOverTheTaggedTargets) {
  // The targets lie on the ground at x = 15, 30 and 45 while the eagle starts 15 above it, so a
  // bird that steered at them in height would fail the exact y check.
  for (int n = 1; n <= 3; ++n) Tagged("target" + std::to_string(n), 15.0f * n, 25);
  auto* eagle = Bird<Eagle_Controller>("eagle1", 0, 0, 15);
  eagle->Speed = 10;
  game.Frames(1);
  const Vector3 start = Pos(eagle);
  game.Seconds(12);
  EXPECT_FLOAT_EQ(Pos(eagle).y, start.y);
  EXPECT_GT(Level(Pos(eagle), start), 10.0f);
  EXPECT_TRUE(Playing(eagle, "flyNormal"));
  EXPECT_LT(Level(Pos(eagle), eagle->player->transform()->position()), 60.0f) << "among its targets";
}

struct FallCase {
  const char* kind;
  const char* landingClip;
  // Picks the expected kill counts: for the twins, 2 or 0 in the frame after the hit.
  bool countsAtHit;
};
// GoogleTest finds this overload by argument type and prints the kind in failure messages instead
// of the raw bytes of the row.
void PrintTo(const FallCase& c, std::ostream* os) { *os << c.kind; }

class BirdFallTest : public AnimalTest, public ::testing::WithParamInterface<FallCase> {
 protected:
  // The bird of this row, `height` above the ground at (x, z).
  Behaviour* Make(const std::string& name, float x, float z, float height) {
    // This Make hides the fixture's Make. A kind that matches none of the three tests below
    // becomes an Eagle_Controller, so a new row in the table needs its own branch here.
    const std::string kind = GetParam().kind;
    if (kind == "Duck_ControllerNew") return Bird<Duck_ControllerNew>(name, x, z, height);
    if (kind == "Eagle_controllerNew") return Bird<Eagle_controllerNew>(name, x, z, height);
    if (kind == "Duck_Controller") return Bird<Duck_Controller>(name, x, z, height);
    return Bird<Eagle_Controller>(name, x, z, height);
  }
  // The cast gives null for a class without BirdFall. The tests use the result unchecked, so each
  // kind in the table must derive from it.
  static BirdFall* Fall(Behaviour* b) { return dynamic_cast<BirdFall*>(b); }
};

TEST_P(BirdFallTest, ShotInMidAirFallsLandsOnFlatGroundAndCountsOnce) {
  const FallCase& c = GetParam();
  for (int n = 1; n <= 3; ++n) Tagged("target" + std::to_string(n), 40.0f + 10 * n, 40, 12);
  // Both twins are called "duck1", so one struck name must bring down two birds. Their different
  // heights make them land at different times, and "duck2" must stay in the air.
  Behaviour* twins[] = {Make("duck1", 0, 0, 12), Make("duck1", 5, 0, 16)};
  BirdFall* other = Fall(Make("duck2", -5, 0, 12));
  game.Seconds(0.5);
  Hit_Body::name = "duck1";
  game.Frames(1);
  EXPECT_EQ(DragonCounter::killedanimals, c.countsAtHit ? 2 : 0);
  game.Frames(1);
  for (Behaviour* b : twins) {
    auto* body = Fall(b)->myobject->GetComponent<Rigidbody>();
    ASSERT_NE(body, nullptr) << "falls under physics";
    EXPECT_FLOAT_EQ(body->mass, 5000);
    EXPECT_TRUE(Playing(b, "falling"));
  }
  game.Seconds(1);
  EXPECT_EQ(DragonCounter::killedanimals, c.countsAtHit ? 2 : 0) << "still falling";
  // Under a gravity of 9.81 the feet of the higher twin fall 15.4 units in about 1.8 seconds. The
  // 1.5-second landing clip then ends near 3.3 seconds, inside the 4 seconds run since the hit.
  game.Seconds(3);
  for (Behaviour* b : twins) {
    EXPECT_TRUE(Fall(b)->grounded && Fall(b)->fallen);
    EXPECT_TRUE(Fall(b)->myobject->GetComponent<Rigidbody>()->isKinematic);
    EXPECT_GE(Clips(b)->GetState(c.landingClip)->normalizedTime(), 1.0f) << "the landing clip has played";
    // Down on the grass: its feet (0.6 under its origin) on the ground, not hanging above it.
    EXPECT_NEAR(Pos(b).y - 0.6f, kGround, 0.05f);
  }
  EXPECT_EQ(DragonCounter::killedanimals, 2);
  EXPECT_FALSE(other->grounded);
  // The test leaves Hit_Body::name as it was set, so a bird that counted again on a later frame
  // would show up here.
  game.Seconds(2);
  EXPECT_EQ(DragonCounter::killedanimals, 2) << "counted once";
}

TEST_P(BirdFallTest, NearTheGroundLandsAtOnceAndOverAVoidNever) {
  // The feet box is centred 0.5 below the origin and is 0.2 high, so its underside is at 0.8 - 0.5
  // - 0.1 = 0.2.
  Behaviour* lowBird = Make("low", 0, 0, 0.8f);  // feet 0.2 above the grass
  BirdFall* low = Fall(lowBird);
  // The terrain spans -500 to 500 on x, so x = 700 has no ground under it.
  BirdFall* lost = Fall(Make("lost", 700, 0, 10));  // past the edge of the terrain
  game.Frames(1);
  Hit_Body::name = "low";
  game.Frames(1);
  EXPECT_TRUE(low->grounded);
  EXPECT_FALSE(low->falltogroundplayed) << "no fall at all";
  EXPECT_TRUE(Playing(lowBird, GetParam().landingClip));
  // The count is 1 for both families, because here the hit and the landing fall in the same frame.
  EXPECT_EQ(DragonCounter::killedanimals, 1);
  Hit_Body::name = "lost";
  game.Seconds(3);
  EXPECT_FALSE(lost->grounded) << "no ground below: never landed in mid-air";
  EXPECT_EQ(lost->heightAboveGround, Physics::kInfinity);
  // One kill is the low bird's. The lost bird adds a second only if its kind counts at the hit,
  // since it never lands.
  EXPECT_EQ(DragonCounter::killedanimals, GetParam().countsAtHit ? 2 : 1);
}

// The kind becomes the test's name suffix, which must be unique and made of letters, digits and
// underscores, so a kind can have one row here.
INSTANTIATE_TEST_SUITE_P(Birds, BirdFallTest,
                         ::testing::Values(FallCase{"Duck_ControllerNew", "FallingToHitTheFloor", true},
                                           FallCase{"Eagle_controllerNew", "hitTheGround", true},
                                           FallCase{"Duck_Controller", "FallingToHitTheFloor", false},
                                           FallCase{"Eagle_Controller", "hitTheGround", false}),
                         [](const auto& info) { return std::string(info.param.kind); });

TEST_F(AnimalTest, MenuDuckLoopsItsThreePointsAtItsOwnHeight) {
  Transform* points[] = {At("m1", 0, 10), At("m2", 10, 10), At("m3", 10, 0)};
  // Construction stays open until the points and speed are set, so the duck wakes with its fields
  // filled in.
  game.scene().BeginConstruction();
  GameObject* go = game.Create("MenuDuck");
  go->transform()->SetPosition({0, kGround + 6, 0});
  auto* clips = go->AddComponent<Animation>();
  clips->AddClip("fly", 1, WrapMode::Loop);
  auto* duck = go->AddComponent<MenuDuck>();
  duck->Speed = 5;
  duck->point1 = points[0];
  duck->point2 = points[1];
  duck->point3 = points[2];
  game.scene().EndConstruction();
  // Starting for point3, then point1, point2, point3 ... each reached exactly.
  std::vector<int> paths;
  for (int frame = 0; frame < 60 * 20; ++frame) {
    game.Frames(1);
    if (paths.empty() || paths.back() != duck->path) paths.push_back(duck->path);
    ASSERT_FLOAT_EQ(Pos(duck).y, kGround + 6);
  }
  ASSERT_GE(paths.size(), 5u);
  // The duck keeps circling for the full 20 seconds, so just the first five entries are compared.
  EXPECT_EQ(std::vector<int>(paths.begin(), paths.begin() + 5), (std::vector<int>{0, 1, 2, 0, 1}));
  EXPECT_TRUE(clips->IsPlaying("fly"));
}

TEST_F(AnimalTest, DuckFlyTakesOffASecondAfterTheSignalAndFliesItsLoop) {
  game.scene().BeginConstruction();
  GameObject* go = game.Create("DuckFly");
  go->transform()->SetPosition({0, kGround + 3, 0});
  go->AddComponent<Animation>()->AddClip("fly", 1, WrapMode::Loop);
  auto* duck = go->AddComponent<DuckFly>();
  duck->one = Point("one", {0, kGround + 8, 20});
  duck->two = Point("two", {20, kGround + 12, 20});
  duck->three = Point("three", {20, kGround + 8, 0});
  duck->four = Point("four", {0, kGround + 5, -5});
  duck->target = duck->one;
  // Raised before construction ends, so a duck that failed to clear the leftover signal would take
  // off during the two seconds below.
  DuckFly::fire = true;  // cleared as the duck is created
  game.scene().EndConstruction();
  game.Seconds(2);
  EXPECT_FALSE(duck->flystate) << "nothing has raised the signal";
  EXPECT_FLOAT_EQ(Pos(duck).z, 0);
  DuckFly::fire = true;
  // 0.9 and then 0.2 seconds bracket the one-second delay: still waiting at 0.9, flying by 1.1.
  game.Seconds(0.9);
  EXPECT_FALSE(duck->flystate);
  game.Seconds(0.2);
  EXPECT_TRUE(duck->flystate);
  std::vector<std::string> targets;
  for (int frame = 0; frame < 60 * 30 && targets.size() < 5; ++frame) {
    game.Frames(1);
    const std::string& now = duck->target->gameObject()->name;
    if (targets.empty() || targets.back() != now) targets.push_back(now);
  }
  EXPECT_EQ(targets, (std::vector<std::string>{"one", "two", "three", "four", "one"}));
  // The flag is static and TearDown does not reset it, so it is lowered here to keep it from
  // reaching later tests.
  DuckFly::fire = false;
}

}  // namespace
}  // namespace animals_test
