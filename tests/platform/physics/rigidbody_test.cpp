// Rigid bodies: force modes over one fixed step, gravity, constraints, a body
// added at run time that falls onto the terrain and rests, and repeatability.
#include <cmath>

#include "physics_fixture.h"

namespace physics_test {
namespace {

class StepCounter : public Behaviour {
 public:
  int steps = 0;
  void FixedUpdate() override { ++steps; }
};

class RigidbodyTest : public PhysicsTest {
 protected:
  void SetUp() override {
    PhysicsTest::SetUp();
    counter_ = game.CreateWith<StepCounter>("Counter");
  }
  // Runs frames until exactly one more physics step has been taken.
  void StepOnce() {
    const int before = counter_->steps;
    for (int i = 0; i < 3 && counter_->steps == before; ++i) game.Frames(1);
    ASSERT_EQ(counter_->steps, before + 1);
  }
  StepCounter* counter_ = nullptr;
};

TEST_F(RigidbodyTest, ForceModesGiveTheVelocityOfOneStep) {
  const float dt = Time::fixedDeltaTime;
  struct Case {
    const char* what;
    ForceMode mode;
    float mass;
    Vector3 force;
    bool gravity;
    float drag;
    Vector3 expected;
  } cases[] = {
      {"force (the default) acts over one step", ForceMode::Force, 2, {10, 0, 0}, false, 0, {10 / 2.0f * dt, 0, 0}},
      {"acceleration ignores mass", ForceMode::Acceleration, 2, {10, 0, 0}, false, 0, {10 * dt, 0, 0}},
      {"impulse acts at once", ForceMode::Impulse, 2, {10, 0, 0}, false, 0, {5, 0, 0}},
      {"velocity change ignores mass", ForceMode::VelocityChange, 2, {10, 0, 0}, false, 0, {10, 0, 0}},
      {"a force of m g holds the body up", ForceMode::Force, 3, {0, 3 * 9.81f, 0}, true, 0, {0, 0, 0}},
      {"impulse plus one step of gravity", ForceMode::Impulse, 4, {0, 8, 0}, true, 0, {0, 2 - 9.81f * dt, 0}},
      {"drag slows by 1 / (1 + drag step)", ForceMode::VelocityChange, 1, {0, 0, 10}, false, 1, {0, 0, 10 / (1 + dt)}},
      {"a heavy bird feels gravity alike", ForceMode::Force, 5000, {0, 0, 0}, true, 0, {0, -9.81f * dt, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameObject* go = Place(c.what, {0, 100, 0});
    go->AddComponent<SphereCollider>();
    auto* rb = go->AddComponent<Rigidbody>();
    rb->mass = c.mass;
    rb->useGravity = c.gravity;
    rb->drag = c.drag;
    if (c.mode == ForceMode::Force) rb->AddForce(c.force);  // the default mode
    else rb->AddForce(c.force, c.mode);
    StepOnce();
    EXPECT_NEAR(rb->velocity().x, c.expected.x, 1e-4f);
    EXPECT_NEAR(rb->velocity().y, c.expected.y, 1e-4f);
    EXPECT_NEAR(rb->velocity().z, c.expected.z, 1e-4f);
    // The body moved by that velocity over the step, and the transform shows it.
    EXPECT_NEAR(go->transform()->position().x, c.expected.x * dt, 1e-4f);
    if (!c.gravity && c.drag == 0) {
      StepOnce();  // nothing more comes of a force already applied
      EXPECT_NEAR(glm::length(rb->velocity() - c.expected), 0, 1e-5f);
    }
    Destroy(go);
    game.Frames(1);
  }
}

TEST_F(RigidbodyTest, ForceOffCentreSpinsTheBodyUnlessRotationIsFrozen) {
  for (bool frozen : {false, true}) {
    SCOPED_TRACE(frozen ? "frozen" : "free");
    GameObject* go = Place("Ball", {0, 100, 0});
    go->AddComponent<SphereCollider>();
    auto* rb = go->AddComponent<Rigidbody>();
    rb->useGravity = false;
    rb->freezeRotation = frozen;
    // Pushed forward at its right side: r x F = (0.5, 0, 0) x (0, 0, 1) = (0, -0.5, 0).
    rb->AddForceAtPosition({0, 0, 1}, {0.5f, 100, 0}, ForceMode::Impulse);
    StepOnce();
    EXPECT_NEAR(rb->velocity().z, 1, 1e-4f);
    const Vector3 w = rb->angularVelocity();
    if (frozen) {
      EXPECT_NEAR(glm::length(w), 0, 1e-6f);
    } else {
      EXPECT_LT(w.y, -0.1f);
      EXPECT_NEAR(w.x, 0, 1e-4f);
      EXPECT_NEAR(w.z, 0, 1e-4f);
    }
    Destroy(go);
    game.Frames(1);
  }
  GameObject* go = Place("Top", {0, 100, 0});
  go->AddComponent<SphereCollider>();
  auto* rb = go->AddComponent<Rigidbody>();
  rb->useGravity = false;
  rb->angularDrag = 0;
  rb->AddTorque({0, 3, 0}, ForceMode::VelocityChange);
  StepOnce();
  EXPECT_NEAR(rb->angularVelocity().y, 3, 1e-4f);
}

TEST_F(RigidbodyTest, BodyAddedAtRunTimeFallsOntoTheTerrainAndRests) {
  Terrain* terrain = SlopedTerrain(100, 51);
  // A bird: the root gets the body, the solid collider sits on a child, as the hit zones do.
  GameObject* bird = Place("Duck", {30, 25, 40});
  GameObject* body = GameObject::Create("DuckBody", bird->transform());
  body->AddComponent<BoxCollider>()->size = {1, 1, 1};
  game.Seconds(0.5);
  EXPECT_FLOAT_EQ(bird->transform()->position().y, 25) << "no body yet: it hangs where it flies";

  auto* rb = bird->AddComponent<Rigidbody>();
  rb->mass = 5000;
  game.Seconds(0.25);
  EXPECT_LT(rb->velocity().y, -1.0f) << "falling";
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(bird->transform()->position() + Vector3(0, 10, 0), {0, -1, 0}, hit));
  EXPECT_EQ(hit.collider->name(), "DuckBody");
  EXPECT_EQ(hit.rigidbody.get(), rb);

  game.Seconds(4);
  const float ground = terrain->SampleHeight(bird->transform()->position());
  EXPECT_NEAR(bird->transform()->position().y, ground + 0.5f, 0.1f);
  EXPECT_LT(glm::length(rb->velocity()), 0.05f);
  const Vector3 rested = bird->transform()->position();
  game.Seconds(1);
  EXPECT_LT(glm::length(bird->transform()->position() - rested), 0.01f) << "it stays";

  // Landed birds are made kinematic; nothing moves them after that.
  rb->isKinematic = true;
  game.Seconds(1);
  EXPECT_LT(glm::length(bird->transform()->position() - rested), 0.01f);
  // And a kinematic body turned dynamic again with gravity on falls again (the flying dinosaur).
  rb->isKinematic = false;
  bird->transform()->SetPosition(rested + Vector3(0, 10, 0));
  game.Seconds(0.5);
  EXPECT_LT(bird->transform()->position().y, rested.y + 10 - 0.5f);
}

TEST_F(RigidbodyTest, GravityCanBeSwitchedOffAndKinematicBodiesIgnoreIt) {
  GameObject* a = Place("Floating", {0, 50, 0});
  a->AddComponent<SphereCollider>();
  auto* floating = a->AddComponent<Rigidbody>();
  floating->useGravity = false;
  GameObject* b = Place("Held", {10, 50, 0});
  b->AddComponent<SphereCollider>();
  b->AddComponent<Rigidbody>()->isKinematic = true;
  GameObject* c = Place("Free", {20, 50, 0});
  c->AddComponent<SphereCollider>();
  auto* free = c->AddComponent<Rigidbody>();
  for (int i = 0; i < 10; ++i) StepOnce();
  EXPECT_FLOAT_EQ(a->transform()->position().y, 50);
  EXPECT_FLOAT_EQ(b->transform()->position().y, 50);
  EXPECT_NEAR(free->velocity().y, -9.81f * 10 * Time::fixedDeltaTime, 1e-3f);
  // Switching gravity on later takes effect at the next step.
  floating->useGravity = true;
  StepOnce();
  EXPECT_NEAR(floating->velocity().y, -9.81f * Time::fixedDeltaTime, 1e-4f);
}

// The same little scene run twice gives the same numbers to the last bit.
std::vector<float> RunPile() {
  testkit::TestGame game;
  auto data = TerrainData::Create(33, 32, 32);
  for (int z = 0; z < 33; ++z)
    for (int x = 0; x < 33; ++x) data->SetHeight(x, z, std::sin(x * 0.4f) + std::cos(z * 0.3f));
  Terrain::CreateTerrainObject("Terrain", data);
  std::vector<Rigidbody*> bodies;
  for (int i = 0; i < 6; ++i) {
    GameObject* go = GameObject::Create("Crate" + std::to_string(i));
    go->transform()->SetPosition({16 + 0.3f * i, 5 + 1.1f * i, 16 - 0.2f * i});
    go->transform()->SetRotation(Euler(10.0f * i, 20.0f * i, 5.0f));
    go->AddComponent<BoxCollider>();
    bodies.push_back(go->AddComponent<Rigidbody>());
  }
  bodies[0]->AddForce({200, 0, 50}, ForceMode::Impulse);
  game.Seconds(3);
  std::vector<float> out;
  for (auto* rb : bodies) {
    const Vector3 p = rb->transform()->position();
    const Quaternion q = rb->transform()->rotation();
    out.insert(out.end(), {p.x, p.y, p.z, q.x, q.y, q.z, q.w});
  }
  return out;
}

TEST(RigidbodyRepeat, SameSceneGivesTheSameResultRunAfterRun) {
  const auto first = RunPile();
  const auto second = RunPile();
  ASSERT_EQ(first.size(), second.size());
  for (std::size_t i = 0; i < first.size(); ++i) EXPECT_EQ(first[i], second[i]) << "value " << i;
}

}  // namespace
}  // namespace physics_test
