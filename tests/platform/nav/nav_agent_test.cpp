// Navigation agents as the dinosaurs and the car use them: a destination, a
// pending path, a shrinking remaining distance, arrival with and without
// braking, standing still when disabled, walking round obstacles on the ground.
#include "platform/nav/nav.h"

#include <gtest/gtest.h>

#include <sched.h>

#include <cmath>

#include "kit/test_game.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/physics/physics.h"

namespace {

using namespace platform;

// Distance on the ground plane. Goals here are given with y 0 while agents stand on the hills, so
// height has to be left out.
float Flat(Vector3 a, Vector3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

class NavTest : public ::testing::Test {
 protected:
  void SetUp() override {
    NavMesh::settings = NavMeshBuildSettings{};
    // 120 m of gently rolling ground.
    auto data = TerrainData::Create(121, 120, 120);
    for (int z = 0; z < 121; ++z)
      for (int x = 0; x < 121; ++x) data->SetHeight(x, z, 3 + 1.5f * std::sin(x * 0.05f) * std::cos(z * 0.04f));
    terrain = Terrain::CreateTerrainObject("Ground", data);
  }
  NavMeshAgent* Agent(const std::string& name, Vector3 at) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetPosition({at.x, terrain->SampleHeight(at), at.z});
    return go->AddComponent<NavMeshAgent>();
  }
  // Frames until `done` holds (at most `seconds`), returning the frames taken.
  template <class F>
  int RunUntil(F done, double seconds) {
    int frames = 0;
    while (!done() && frames < seconds * 60) {
      game.Frames(1);
      ++frames;
    }
    return frames;
  }

  testkit::TestGame game;
  Terrain* terrain = nullptr;
};

TEST_F(NavTest, AgentReportsPendingThenShrinkingDistanceAndArrivesOnTheGround) {
  NavMeshAgent* agent = Agent("Dino", {10, 0, 10});
  agent->speed = 8;
  // 80 m along x and 60 m along z make 100 m. At 8 m/s that takes 12.5 seconds or 150 samples of
  // five frames, so the limit of 200 leaves room for turning and braking.
  const Vector3 goal{90, 0, 70};
  ASSERT_TRUE(agent->SetDestination(goal));
  EXPECT_TRUE(agent->pathPending()) << "from the frame the destination is set";
  // Infinite while the path is pending, so a game comparing the distance with a threshold doesn't
  // take the agent for arrived.
  EXPECT_TRUE(std::isinf(agent->remainingDistance()));
  const int waited = RunUntil([&] { return !agent->pathPending(); }, 1);
  EXPECT_LE(waited, 3) << "a path over open ground is ready within a frame or two";
  EXPECT_TRUE(agent->hasPath());

  float last = agent->remainingDistance();
  EXPECT_NEAR(last, Flat(agent->transform()->position(), goal), 3.0f) << "about the straight distance";
  int shrinking = 0, samples = 0;
  float worstHeight = 0, worstFacing = 1;
  while (agent->remainingDistance() > 0.2f && samples < 200) {
    game.Frames(5);
    ++samples;
    const float now = agent->remainingDistance();
    // Adds one for each sample that is strictly nearer; standing still for five frames would
    // already make the totals differ.
    shrinking += now < last;
    last = now;
    const Vector3 p = agent->transform()->position();
    worstHeight = std::max(worstHeight, std::abs(p.y - terrain->SampleHeight(p)));
    // After the first second it has turned from where it faced at the start.
    const Vector3 v = agent->velocity();
    // Twelve samples are 60 frames, one second. The speed limit keeps very slow motion out, where
    // the direction means little and a zero vector could not be normalized.
    if (samples > 12 && glm::length(Vector3(v.x, 0, v.z)) > 1)
      worstFacing =
          std::min(worstFacing, glm::dot(agent->transform()->forward(), glm::normalize(Vector3(v.x, 0, v.z))));
  }
  EXPECT_EQ(shrinking, samples) << "every sample nearer than the one before";
  EXPECT_LT(worstHeight, 1e-3f) << "on the terrain surface";
  EXPECT_GT(worstFacing, 0.9f) << "turned toward its motion";
  EXPECT_FALSE(agent->pathPending());
  EXPECT_LT(Flat(agent->transform()->position(), goal), 0.2f);
  game.Seconds(1);
  EXPECT_LT(glm::length(agent->velocity()), 1e-3f) << "it stops there";
  EXPECT_LT(agent->remainingDistance(), 0.05f);
}

TEST_F(NavTest, ArrivalWithAndWithoutAutoBraking) {
  struct Case {
    bool autoBraking;
    float stoppingDistance;
    // With braking the car must have slowed to under a third or so of its speed; without it, it
    // arrives at full speed, with 1.01 leaving room for rounding.
    float minLastSpeed, maxLastSpeed;  // fraction of full speed in the frame before stopping
    float endGap;
  } cases[] = {{true, 0, 0, 0.3f, 0.05f}, {false, 0, 0.95f, 1.01f, 0.05f}, {true, 3, 0, 0.4f, 3.05f}};
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(n);
    ++n;
    // Earlier cars stay in the scene, so each gets a lane of its own, 20 m apart: z 40, 60 and 80.
    NavMeshAgent* agent = Agent("Car" + std::to_string(n), {20, 0, 20.0f + 20 * n});
    agent->speed = 6;
    agent->autoBraking = c.autoBraking;
    agent->stoppingDistance = c.stoppingDistance;
    const Vector3 goal{60, 0, 20.0f + 20 * n};
    agent->SetDestination(goal);
    // The speed of each frame that moved; the very last one covers only what was left.
    std::vector<float> speeds;
    RunUntil(
        [&] {
          // The condition doubles as the recorder: it runs once per frame and notes the speed on
          // the way.
          const float s = glm::length(agent->velocity());
          if (s > 1e-3f) speeds.push_back(s);
          return !agent->pathPending() && agent->remainingDistance() <= c.stoppingDistance + 0.01f;
        },
        20);
    ASSERT_GE(speeds.size(), 2u);
    // The last entry may be a shortened step, so the one before it tells how fast the car came in.
    // The size check above keeps this index valid.
    const float lastSpeed = speeds[speeds.size() - 2];
    EXPECT_GE(lastSpeed / agent->speed, c.minLastSpeed);
    EXPECT_LE(lastSpeed / agent->speed, c.maxLastSpeed);
    EXPECT_NEAR(Flat(agent->transform()->position(), goal), c.stoppingDistance, c.endGap + 0.05f);
    game.Seconds(0.5);
    EXPECT_LT(glm::length(agent->velocity()), 1e-3f);
  }
}

TEST_F(NavTest, DisabledAgentStandsStillAndKeepsItsPlace) {
  NavMeshAgent* agent = Agent("Dino", {20, 0, 20});
  agent->SetDestination({100, 0, 100});
  game.Seconds(2);
  const Vector3 held = agent->transform()->position();
  EXPECT_GT(Flat(held, {20, 0, 20}), 3) << "it was under way";
  agent->SetEnabled(false);
  game.Seconds(2);
  // Compared exactly: a disabled agent may not be nudged at all, not even back onto the mesh.
  EXPECT_EQ(agent->transform()->position(), held);
  EXPECT_FALSE(agent->pathPending());
  EXPECT_FALSE(agent->SetDestination({0, 0, 0})) << "a disabled agent takes no destination";
  // Enabled again (the Patrol's rest is over), it starts from where it stood.
  agent->SetEnabled(true);
  EXPECT_TRUE(agent->SetDestination({20, 0, 100}));
  // Two frames are too short to walk far, so a larger gap would mean a jump to some other place on
  // enabling.
  game.Frames(2);
  EXPECT_LT(Flat(agent->transform()->position(), held), 0.2f);
  game.Seconds(2);
  EXPECT_GT(Flat(agent->transform()->position(), held), 3);
  // Held by isStopped, it keeps its destination and goes on when let go.
  agent->isStopped = true;
  // Half a second to come to rest before the place is noted.
  game.Frames(30);
  const Vector3 stopped = agent->transform()->position();
  game.Seconds(1);
  EXPECT_LT(Flat(agent->transform()->position(), stopped), 0.3f);
  // No new destination is set; the old one must still be there to walk to.
  agent->isStopped = false;
  game.Seconds(1);
  EXPECT_GT(Flat(agent->transform()->position(), stopped), 2);
}

TEST_F(NavTest, AgentsWalkRoundStaticObstaclesAndEachOther) {
  // A wall across the way, 30 m long, included in the mesh.
  GameObject* wall = GameObject::Create("Wall");
  wall->transform()->SetPosition({60, 5, 60});
  // The wall fills x 59 to 61 and z 45 to 75, with its foot at y 2. The ground along it is a
  // little under or over 3, so no gap is left beneath.
  wall->AddComponent<BoxCollider>()->size = {2, 6, 30};
  wall->AddComponent<NavMeshStatic>();
  // Built after the wall is placed and marked, so that the mesh has the hole in it.
  ASSERT_TRUE(NavMesh::Build());
  std::vector<Vector3> corners;
  ASSERT_TRUE(NavMesh::CalculatePath({40, 3, 60}, {80, 3, 60}, corners));
  // A free straight way would have just its start and its end.
  EXPECT_GT(corners.size(), 2u) << "the way bends round the wall";

  std::vector<NavMeshAgent*> agents;
  for (int i = 0; i < 6; ++i) {
    // The lanes lie at z 52 to 67, all within the wall's length, so each straight way is blocked
    // and the six crowd together at the wall's ends.
    NavMeshAgent* a = Agent("Raptor" + std::to_string(i), {40, 0, 52.0f + 3 * i});
    a->speed = 6;
    a->SetDestination({80, 0, 52.0f + 3 * i});
    agents.push_back(a);
  }
  float closest = 1e9f;
  bool inWall = false;
  // 25 seconds, while the longest way round is about 50 m or some 8 seconds at this speed. The
  // rest is for making way for each other and for settling.
  for (int f = 0; f < 60 * 25; ++f) {
    game.Frames(1);
    for (std::size_t i = 0; i < agents.size(); ++i) {
      const Vector3 p = agents[i]->transform()->position();
      // Tests the agent's centre against the wall's half sizes, 1 by 15. Once true it stays true,
      // so a single frame inside fails the test.
      inWall = inWall || (std::abs(p.x - 60) < 1 && std::abs(p.z - 60) < 15);
      for (std::size_t j = i + 1; j < agents.size(); ++j)
        closest = std::min(closest, Flat(p, agents[j]->transform()->position()));
    }
  }
  EXPECT_FALSE(inWall);
  EXPECT_GT(closest, 0.6f) << "agents of radius 0.5 keep apart";
  for (auto* a : agents) EXPECT_LT(a->remainingDistance(), 0.2f) << a->gameObject()->name;
}

TEST_F(NavTest, MeshIsBuiltPerSceneAndOffMeshDestinationsAreRefused) {
  NavMeshAgent* agent = Agent("Dino", {20, 0, 20});
  EXPECT_FALSE(NavMesh::IsBuilt()) << "built lazily";
  game.Frames(1);
  EXPECT_TRUE(NavMesh::IsBuilt());
  EXPECT_TRUE(agent->isOnNavMesh());
  Vector3 onMesh;
  // The point hangs at y 20 above ground of at most 4.5, so the search needs its reach of 20 to
  // get down to the mesh.
  EXPECT_TRUE(NavMesh::SamplePosition({50, 20, 50}, onMesh, 20));
  // The mesh lies on the voxel tops: within a voxel's height and the detail error of the ground.
  EXPECT_NEAR(onMesh.y, terrain->SampleHeight(onMesh), NavMesh::settings.cellHeight * 2 + 0.1f);
  EXPECT_FALSE(NavMesh::SamplePosition({500, 0, 500}, onMesh, 5));
  agent->SetDestination({500, 0, 500});
  game.Frames(2);
  EXPECT_FALSE(agent->pathPending());
  // Infinity stands for no path as well as for a pending one; pathPending tells the two apart.
  EXPECT_TRUE(std::isinf(agent->remainingDistance()));

  // A scene without ground has no mesh; its agents stand.
  game.LoadBuilder("Void", 1, [](Scene&) {
    GameObject* go = GameObject::Create("Lost");
    go->transform()->SetPosition({5, 5, 5});
    go->AddComponent<NavMeshAgent>()->SetDestination({10, 5, 10});
  });
  // The mesh of the scene before must be gone, or the agent would walk on ground that no longer
  // exists.
  EXPECT_FALSE(NavMesh::IsBuilt());
  game.Seconds(1);
  EXPECT_FALSE(NavMesh::IsBuilt());
  GameObject* lost = GameObject::Find("Lost");
  ASSERT_NE(lost, nullptr);
  EXPECT_EQ(lost->transform()->position(), Vector3(5, 5, 5));
  EXPECT_FALSE(lost->GetComponent<NavMeshAgent>()->isOnNavMesh());
}

// A herd crossing ground of `metres` a side (the mesh has a tile per 64 m).
std::vector<float> RunHerd(int metres = 64) {
  testkit::TestGame game;
  const float k = static_cast<float>(metres) / 64.0f;
  auto data = TerrainData::Create(65, static_cast<float>(metres), static_cast<float>(metres));
  for (int z = 0; z < 65; ++z)
    for (int x = 0; x < 65; ++x) data->SetHeight(x, z, std::sin(x * 0.2f) + std::cos(z * 0.15f));
  Terrain* t = Terrain::CreateTerrainObject("Ground", data);
  std::vector<NavMeshAgent*> agents;
  for (int i = 0; i < 8; ++i) {
    GameObject* go = GameObject::Create("Boar");
    Vector3 p{k * (8.0f + 6 * (i % 4)), 0, k * (8.0f + 6 * (i / 4))};
    p.y = t->SampleHeight(p);
    go->transform()->SetPosition(p);
    auto* a = go->AddComponent<NavMeshAgent>();
    a->SetDestination({k * (56.0f - 5 * (i % 4)), 0, k * (56.0f - 5 * (i / 4))});
    agents.push_back(a);
  }
  game.Seconds(6);
  std::vector<float> out;
  for (auto* a : agents) {
    const Vector3 p = a->transform()->position();
    out.insert(out.end(), {p.x, p.y, p.z, a->remainingDistance()});
  }
  const NavMesh::BuildStats built = NavMesh::lastBuild();
  out.insert(out.end(), {static_cast<float>(built.polygons), static_cast<float>(built.tiles)});  // last: the tiles
  return out;
}

TEST(NavRepeat, SameHerdGivesTheSameResultRunAfterRun) {
  const auto first = RunHerd();
  const auto second = RunHerd();
  ASSERT_EQ(first.size(), second.size());
  // Compared without tolerance, since any drift between runs would grow with time.
  for (std::size_t i = 0; i < first.size(); ++i) EXPECT_EQ(first[i], second[i]) << "value " << i;
}

// The mesh's tiles are built on as many cores as the process may use: one core
// must give the very mesh, and so the very walk, that several do.
TEST(NavRepeat, OneCoreBuildsTheMeshSeveralDo) {
  cpu_set_t all;
  ASSERT_EQ(sched_getaffinity(0, sizeof(all), &all), 0);
  if (CPU_COUNT(&all) < 2) GTEST_SKIP() << "one core only";
  cpu_set_t one;
  CPU_ZERO(&one);
  for (int c = 0; c < CPU_SETSIZE; ++c)
    if (CPU_ISSET(c, &all)) {
      CPU_SET(c, &one);
      break;
    }
  ASSERT_EQ(sched_setaffinity(0, sizeof(one), &one), 0);
  const auto alone = RunHerd(256);
  ASSERT_EQ(sched_setaffinity(0, sizeof(all), &all), 0);
  const auto shared = RunHerd(256);
  EXPECT_GT(alone.back(), 4) << "tiles";
  ASSERT_EQ(alone.size(), shared.size());
  for (std::size_t i = 0; i < alone.size(); ++i) EXPECT_EQ(alone[i], shared[i]) << "value " << i;
}

}  // namespace
