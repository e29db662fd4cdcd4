// The tagged patrol and the bears. The patrol loops over the drawn targets in
// the order way3, way1, way2, arriving on each although they stand off the
// ground; an animal in a patrol area keeps to that area's targets. Bears do
// nothing before the player's first shot; BearEnemy1 charges and drains the
// health until the failure screen comes; BearEnemy runs its approach points in
// order on the ground and two seconds after its bite the mission fails, unless
// it is shot first (and then it counts).
#include "animal_fixture.h"
#include "platform/core/random.h"
#include "platform/gui/draw_record.h"
#include "scenes/rigs/mission_rig.h"

namespace animals_test {
namespace {

// The targets this animal passes over in order, each once per arrival.
std::vector<int> Visits(testkit::TestGame& game, TaggedPatrol* a, Transform* const (&targets)[3], double seconds) {
  std::vector<int> order;
  for (int frame = 0; frame < seconds * 60; ++frame) {
    game.Frames(1);
    for (int n = 0; n < 3; ++n) {
      const Vector3 p = a->transform()->position(), t = targets[n]->position();
      if (glm::length(Vector2(p.x - t.x, p.z - t.z)) < 0.06f && (order.empty() || order.back() != n + 1))
        order.push_back(n + 1);
    }
  }
  return order;
}

TEST_F(AnimalTest, PatrolLoopsOverItsDrawnTargetsInTheOrderWay3Way1Way2) {
  // On a hillside, with the targets on stones above the grass: an animal that
  // follows the ground up and down still arrives on each.
  Terrain* hill = Terrain::active();
  auto& data = *hill->terrainData;
  for (int z = 0; z < data.resolution; ++z)
    for (int x = 0; x < data.resolution; ++x) data.SetHeight(x, z, kGround + 0.4f * x + 0.25f * z);
  hill->HeightsChanged();
  auto onStone = [&](const char* tag, float x, float z) {
    Transform* t = Tagged(tag, x, z);
    t->SetPosition({x, hill->SampleHeight({x, 0, z}) + 0.8f, z});
    return t;
  };
  Transform* targets[3] = {onStone("target1", 0, 12), onStone("target2", 10, 12), onStone("target3", 10, 0)};
  for (std::uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
    SCOPED_TRACE(seed);
    Random::InitState(seed);
    auto* rabbit = Animal<Rabbit_Controller>("Rabbit1", 0, 0);
    rabbit->Speed = 6;
    EXPECT_EQ(rabbit->player.get(), targets[rabbit->way3 - 1]->gameObject());
    std::vector<int> expected;
    for (int round = 0; round < 3; ++round)
      for (int way : {rabbit->way3, rabbit->way1, rabbit->way2})
        if (expected.empty() || expected.back() != way) expected.push_back(way);
    std::vector<int> seen = Visits(game, rabbit, targets, 14);
    seen.resize(std::min(seen.size(), std::size_t(4)));
    expected.resize(std::min(expected.size(), seen.size()));
    if (rabbit->way1 == rabbit->way2 && rabbit->way2 == rabbit->way3) {
      EXPECT_EQ(seen, std::vector<int>{rabbit->way3}) << "one target: it walks there and stays";
    } else {
      EXPECT_GE(seen.size(), 2u);
      EXPECT_EQ(seen, expected);
    }
    EXPECT_NEAR(Pos(rabbit).y, hill->SampleHeight(Pos(rabbit)), 0.02f) << "on the ground, not on the stones";
    EXPECT_TRUE(Playing(rabbit, "run"));
    Destroy(rabbit->gameObject());
    game.Frames(1);
  }
}

TEST_F(AnimalTest, PatrolTargetsAreLookedUpInTheAnimalsOwnAreaFirst) {
  // The far meadow's targets come first in the scene, so a scene-wide search finds them.
  Transform* far = Point("FarMeadow", {200, kGround, 0});
  Transform* farTargets[3] = {Tagged("target1", 200, 10, 0, far), Tagged("target2", 210, 10, 0, far),
                              Tagged("target3", 210, 0, 0, far)};
  Transform* pen = Point("Pen", {0, kGround, 0});
  Transform* penTargets[3] = {Tagged("target1", 0, 10, 0, pen), Tagged("target2", 10, 10, 0, pen),
                              Tagged("target3", 10, 0, 0, pen)};
  game.scene().BeginConstruction();
  auto* inPen = Animal<Rabbit_Controller>("Rabbit1", 5, 5);
  inPen->transform()->SetParent(pen);
  game.scene().EndConstruction();
  auto* loose = Animal<Rabbit_Controller>("Rabbit2", 100, 0);
  inPen->Speed = loose->Speed = 8;
  game.Seconds(20);
  EXPECT_EQ(inPen->patrolArea.get(), pen);
  EXPECT_TRUE(inPen->player->transform()->IsChildOf(pen));
  EXPECT_LT(Level(Pos(inPen), pen->position()), 15.0f) << "stays in its pen";
  EXPECT_TRUE(loose->player->transform()->IsChildOf(far)) << "without targets of its own, any in the scene";
  (void)farTargets;
  (void)penTargets;
}

TEST_F(AnimalTest, BearsPatrolBeforeTheFirstShotHoweverCloseThePlayerStands) {
  for (int n = 1; n <= 3; ++n) Tagged("target" + std::to_string(n), 3.0f * n, 3);
  Tagged("Attack1", 1, 1);
  Tagged("Attack2", 1, 1);
  Tagged("Attack3", 1, 1);
  Tagged("Attack5", 1, 1);
  auto* bear = Animal<BearEnemy>("bear1", 2, 0);
  auto* bear1 = Animal<BearEnemy1>("bear2", -2, 0);
  game.Seconds(5);
  EXPECT_FLOAT_EQ(PlayerHealth::playerhealth, 100);
  EXPECT_FALSE(bear->playertarget);
  EXPECT_EQ(bear->point, 0);
  EXPECT_TRUE(Playing(bear, "walk") && Playing(bear1, "walk"));
  EXPECT_FALSE(GUI_Controller::missionfailed);
}

// A level with the mission rig, its start panel closed and the clock running.
class BearMissionTest : public AnimalTest {
 protected:
  void SetUp() override {
    AnimalTest::SetUp();
    DragonCounter::totalanimals = 1;
    GUI_Controller::time_Limit = 200;
    GameObject* rig = BuildMissionRig();
    controller = rig->GetComponent<GUI_Controller>();
    game.Frames(1);
    controller->overmethod();
    controller->hidestart = true;
    game.Frames(1);
    ASSERT_FALSE(GUI_Controller::gameover);
    PlayerHealth::playerhealth = 100;
  }
  bool FailureScreenShown() { return platform::LastDrawRecord().FindNamed("mission.failedtitle") != nullptr; }
  GUI_Controller* controller = nullptr;
};

TEST_F(BearMissionTest, BearEnemy1ChargesAfterTheShotAndBitesTheMissionAway) {
  auto* bear = Animal<BearEnemy1>("bear1", 0, 45, 180);
  bear->runspeed = 8;
  game.Frames(1);
  FPSInputController::firestatus = true;
  float closest = 1e9f;
  while (PlayerHealth::playerhealth == 100 && Time::time < 30) {
    game.Frames(1);
    closest = std::min(closest, bear->distance);
  }
  EXPECT_GT(closest, 4.9f) << "bites from its reach of 5";
  EXPECT_LE(bear->distance, 5.0f);
  EXPECT_TRUE(Playing(bear, "2LegsBiteAttack"));
  game.Frames(9);
  EXPECT_NEAR(PlayerHealth::playerhealth, 100 - 8, 1e-3) << "0.8 a frame";
  game.Seconds(3);
  EXPECT_LT(PlayerHealth::playerhealth, 0.0f);
  EXPECT_GT(PlayerHealth::playerhealth, -0.8f);
  EXPECT_TRUE(GUI_Controller::missionfailed);
  EXPECT_TRUE(FailureScreenShown());
}

TEST_F(BearMissionTest, BearEnemyRunsItsApproachPointsOnTheGroundThenItsBiteFailsTheMission) {
  // Approach points on rocks 2 units up: the bear passes them on the ground.
  Transform* approach[4] = {Tagged("Attack1", -15, 40, 2), Tagged("Attack2", 15, 40, 2), Tagged("Attack3", 0, 45, 2),
                            Tagged("Attack5", 8, 20, 2)};
  auto* bear = Animal<BearEnemy>("bear1", 0, 60, 180);
  game.Frames(1);
  FPSInputController::firestatus = true;
  std::vector<int> legs;
  float closestToFirst = 1e9f, closestToLast = 1e9f;
  bool floated = false;
  while (!bear->playertarget && Time::time < 60) {
    game.Frames(1);
    if (legs.empty() || legs.back() != bear->attackpoint) legs.push_back(bear->attackpoint);
    floated = floated || std::abs(Pos(bear).y - kGround) > 1e-4f;
    if (bear->point == 1)
      closestToFirst = std::min(closestToFirst, Level(Pos(bear), approach[bear->attackpoint - 1]->position()));
    closestToLast = std::min(closestToLast, Level(Pos(bear), approach[3]->position()));
  }
  ASSERT_EQ(legs.size(), 2u);
  EXPECT_GE(legs[0], 1);
  EXPECT_LE(legs[0], 3);
  EXPECT_EQ(legs[1], 5);
  EXPECT_LT(closestToFirst, 0.06f);
  EXPECT_LT(closestToLast, 0.06f);
  EXPECT_FALSE(floated) << "kept on the ground";

  while (!Playing(bear, "2LegsBiteAttack") && Time::time < 90) game.Frames(1);
  ASSERT_TRUE(Playing(bear, "2LegsBiteAttack"));
  EXPECT_LE(bear->distance, 3.0f);
  game.Seconds(1.9);
  EXPECT_FALSE(GUI_Controller::missionfailed);
  game.Seconds(0.2);
  // Lost the way any lost fight is: no health, the failure screen, and a clock
  // that still runs for the screen's buttons.
  EXPECT_TRUE(GUI_Controller::missionfailed);
  EXPECT_FLOAT_EQ(PlayerHealth::playerhealth, 0);
  EXPECT_FLOAT_EQ(Time::timeScale, 1);
  game.Frames(1);
  EXPECT_TRUE(FailureScreenShown());
}

TEST_F(BearMissionTest, BearEnemyShotWithinTwoSecondsOfItsBiteCountsAndTheHuntGoesOn) {
  auto* bear = Animal<BearEnemy>("bear1", 0, 2.5f, 180);  // no approach points: straight at the player
  game.Frames(1);
  FPSInputController::firestatus = true;
  game.Frames(2);
  ASSERT_TRUE(Playing(bear, "2LegsBiteAttack"));
  game.Seconds(1.5);
  Hit_Body::name = "bear1";
  game.Frames(1);
  EXPECT_TRUE(Playing(bear, "die"));
  EXPECT_EQ(DragonCounter::killedanimals, 1) << "a dead bear counts";
  game.Seconds(3);
  EXPECT_FALSE(GUI_Controller::missionfailed);
  EXPECT_TRUE(GUI_Controller::missionsuccess) << "Hunt One Bear can be won";
}

}  // namespace
}  // namespace animals_test
