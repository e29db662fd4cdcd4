// Ray casts: nearest and all hits against each kind of collider, layer masks
// (the bullets' mask among them), lengths, and colliders moved by game code.
#include <cmath>
#include <optional>

#include "physics_fixture.h"

namespace physics_test {
namespace {

// In two's complement this is ~738197524, and 738197524 = 4 + 16 + 67108864 + 134217728 +
// 536870912, the bits of layers 2, 4, 26, 27 and 29. The other 27 bits are set.
constexpr int kIgnoreWalkThru = -738197525;

TEST(LayerMask, BulletMaskIgnoresExactlyLayers2_4_26_27_29) {
  for (int layer = 0; layer < 32; ++layer) {
    const bool ignored = layer == 2 || layer == 4 || layer == 26 || layer == 27 || layer == 29;
    // Checked for all 32 layers, so a bit wrongly set fails as surely as one wrongly cleared.
    EXPECT_EQ(Physics::LayerInMask(layer, kIgnoreWalkThru), !ignored) << "layer " << layer;
    EXPECT_TRUE(Physics::LayerInMask(layer, Physics::AllLayers)) << "layer " << layer;
  }
  EXPECT_FALSE(Physics::LayerInMask(2, Physics::DefaultRaycastLayers));
  // Shifting an int by 32 or by a negative count is undefined in C++, so a layer outside 0..31 has
  // to be answered false, even for the mask that holds every layer.
  EXPECT_FALSE(Physics::LayerInMask(32, Physics::AllLayers));
  EXPECT_FALSE(Physics::LayerInMask(-1, Physics::AllLayers));
}

// A row of targets along +Z at height 10, one per shape and layer, over a
// sloped terrain (height 2 + x/20 + z/40 from its corner at (-50, 0, -50), so
// 5.75 under the origin and never above 7).
class RaycastScene : public PhysicsTest {
 protected:
  void SetUp() override {
    PhysicsTest::SetUp();
    // Along the row's line x = 0 the ground is highest at z = 50, at 2 + 2.5 + 2.5 = 7, so a level
    // ray at height 10 meets only the targets.
    SlopedTerrain(100, 51, {-50, 0, -50});
    Box("Wall4", {0, 10, 10}, {4, 4, 1}, 4);                       // faces z = 9.5
    Sphere("Ball26", {0, 10, 15}, 1, 26);                          // front at z = 14
    // The height of 4 includes the round ends: 10 + 4 / 2 = 12 is the very top.
    Capsule("Post0", {0, 10, 20}, 0.5f, 4, 0);                     // front at z = 19.5, top at y = 12
    // The trigger's layer is left out of the default mask as well as the bullets' mask, so those
    // two drop it by layer, not because it is a trigger.
    Box("Trigger2", {0, 10, 25}, {2, 2, 2}, 2)->isTrigger = true;  // front at z = 24
    Box("Rock0", {0, 10, 30}, {2, 2, 2}, 0);                       // front at z = 29
    Box("Screen29", {0, 10, 35}, {2, 2, 2}, 29);                   // front at z = 34
  }
};

// The cases only read the scene, so their order is free and new ones can go anywhere.
TEST_F(RaycastScene, NearestHitByShapeLayerAndLength) {
  const Vector3 eye{0, 10, 0}, ahead{0, 0, 1};
  struct Case {
    const char* what;
    Vector3 origin, direction;
    float maxDistance;
    int mask;
    const char* expected;  // nullptr: no hit
    // Measured from the origin to the near surface: from z = 30, inside Rock0, the next face is
    // Screen29's at 34, giving 4. Not compared when no hit is expected.
    float distance;
  } cases[] = {
      {"box first", eye, ahead, Physics::kInfinity, Physics::AllLayers, "Wall4", 9.5f},
      {"bullet mask skips layers 4 and 26", eye, ahead, 1000, kIgnoreWalkThru, "Post0", 19.5f},
      {"only the sphere's layer", eye, ahead, 1000, 1 << 26, "Ball26", 14},
      {"default mask keeps layer 4", eye, ahead, 1000, Physics::DefaultRaycastLayers, "Wall4", 9.5f},
      {"too short", eye, ahead, 9, Physics::AllLayers, nullptr, 0},
      {"just long enough", eye, ahead, 9.6f, Physics::AllLayers, "Wall4", 9.5f},
      {"triggers are hit", {0, 10, 22}, ahead, 100, Physics::AllLayers, "Trigger2", 2},
      {"bullet mask skips the layer-2 trigger", {0, 10, 22}, ahead, 100, kIgnoreWalkThru, "Rock0", 7},
      {"layer 29 ignored, then nothing", {0, 10, 32}, ahead, 100, kIgnoreWalkThru, nullptr, 0},
      {"starting inside a box does not report it", {0, 10, 30}, ahead, 100, Physics::AllLayers, "Screen29", 4},
      {"down onto the terrain", {0, 50, 0}, {0, -1, 0}, Physics::kInfinity, Physics::AllLayers, "Terrain", 44.25f},
      {"a long direction is normalised", eye, {0, 0, 10}, 100, 1 << 4, "Wall4", 9.5f},
      {"looking away", {0, 10, 9}, {0, 0, -1}, 100, 1 << 4, nullptr, 0},
      {"zero direction", eye, {0, 0, 0}, 100, Physics::AllLayers, nullptr, 0},
      {"no layer at all", eye, ahead, 100, 0, nullptr, 0},
      {"capsule side from x", {-5, 10, 20}, {1, 0, 0}, 100, Physics::AllLayers, "Post0", 4.5f},
      {"capsule end cap from above", {0, 20, 20}, {0, -1, 0}, 100, Physics::AllLayers, "Post0", 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RaycastHit hit;
    const bool got = Physics::Raycast(c.origin, c.direction, hit, c.maxDistance, c.mask);
    // Stops the test on a mismatch, since the checks below need a collider. The name is read only
    // after a hit, as a miss gives none to ask.
    ASSERT_EQ(got, c.expected != nullptr) << (got ? hit.collider->name() : "");
    if (!got) continue;
    EXPECT_EQ(hit.collider->name(), c.expected);
    EXPECT_EQ(hit.transform.get(), hit.collider->transform());
    EXPECT_NEAR(hit.distance, c.distance, 0.01f);
    // The direction is normalised here too, because distance is in world units: {0, 0, 10} still
    // gives 9.5 to Wall4, not 0.95. The zero direction never gets here, as it must miss.
    EXPECT_NEAR(glm::length(hit.point - (c.origin + glm::normalize(c.direction) * hit.distance)), 0, 1e-3f);
    EXPECT_LT(glm::dot(hit.normal, c.direction), 0) << "normal faces the ray";
    // The overload without a hit record must agree. Misses have already left through the continue
    // above.
    EXPECT_EQ(Physics::Raycast(c.origin, c.direction, c.maxDistance, c.mask), true);
  }
}

TEST_F(RaycastScene, AllHitsAreSortedAndFilteredAndEachColliderComesOnce) {
  struct Case {
    const char* what;
    int mask;
    // Nearest first; comparing the whole list checks filter, order and repeats together.
    std::vector<std::string> expected;
  } cases[] = {
      {"everything", Physics::AllLayers, {"Wall4", "Ball26", "Post0", "Trigger2", "Rock0", "Screen29"}},
      {"bullet mask", kIgnoreWalkThru, {"Post0", "Rock0"}},
      {"default mask", Physics::DefaultRaycastLayers, {"Wall4", "Ball26", "Post0", "Rock0", "Screen29"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto hits = Physics::RaycastAll({0, 10, 0}, {0, 0, 1}, 100, c.mask);
    std::vector<std::string> names;
    for (auto& h : hits) names.push_back(h.collider->name());
    EXPECT_EQ(names, c.expected);
    // Strictly less, so two hits at one distance would fail as well.
    for (std::size_t i = 1; i < hits.size(); ++i) EXPECT_LT(hits[i - 1].distance, hits[i].distance);
  }
  // Without triggers the zone drops out.
  auto solid = Physics::RaycastAll({0, 10, 0}, {0, 0, 1}, 100, Physics::AllLayers, false);
  // Six hits less the trigger. The size is asserted first because index 3 is read next, where
  // Rock0 moves up into Trigger2's place.
  ASSERT_EQ(solid.size(), 5u);
  EXPECT_EQ(solid[3].collider->name(), "Rock0");
}

TEST_F(RaycastScene, TerrainHitsAgreeWithSampledHeight) {
  Terrain* terrain = Terrain::active();
  ASSERT_NE(terrain, nullptr);
  // Only x and z count. The points lie within the terrain's -50..50 span, two of them close to
  // opposite corners, and none is under a target, which matters because Post0 and Rock0 share
  // layer 0 with the terrain.
  const Vector3 probes[] = {{0, 0, 0}, {10, 0, -20}, {-33.3f, 0, 41.7f}, {49, 0, 49}, {-49.9f, 0, -49.9f}};
  for (Vector3 p : probes) {
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({p.x, 100, p.z}, {0, -1, 0}, hit, Physics::kInfinity, 1 << 0)) << p.x << "," << p.z;
    // The relief is a plane, so triangles and bilinear sampling agree everywhere.
    EXPECT_NEAR(hit.point.y, terrain->SampleHeight(p), 1e-3f) << p.x << "," << p.z;
    // A plane y = ax + bz + c has the normal (-a, 1, -b); with slopes 1/20 and 1/40 its unit y is
    // about 0.998.
    EXPECT_NEAR(hit.normal.y, glm::normalize(Vector3(-1.0f / 20, 1, -1.0f / 40)).y, 1e-3f);
  }
  // Beside the terrain there is nothing to hit.
  EXPECT_FALSE(Physics::Raycast({60, 100, 0}, {0, -1, 0}, Physics::kInfinity, Physics::AllLayers));
}

TEST_F(PhysicsTest, ColliderMovedByGameCodeIsHitWhereItNowStands) {
  BoxCollider* box = Box("Crate", {0, 0, 10}, {1, 1, 1});
  GameObject* parent = Place("Deer", {20, 0, 0});
  GameObject* head = GameObject::Create("Head", parent->transform());
  // Local to Deer, so Head starts at world (20, 0, 10).
  head->transform()->localPosition = {0, 0, 10};
  head->AddComponent<SphereCollider>()->radius = 0.5f;
  auto* kinematic = Box("Cart", {-20, 0, 10}, {1, 1, 1});
  auto* rb = kinematic->gameObject()->AddComponent<Rigidbody>();
  rb->isKinematic = true;

  RaycastHit hit;
  // The test has run no frame yet: a new collider must be hit straight away.
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
  EXPECT_EQ(hit.collider.get(), box);

  struct Case {
    const char* what;
    // Runs just before the case's ray. Its changes stay, so each case builds on those above it and
    // the order must be kept.
    std::function<void()> move;
    Vector3 origin, direction;
    const char* expected;
    float distance;
  } cases[] = {
      {"moved sideways: the old line misses",
       [&] {
         box->transform()->SetPosition({3, 0, 10});
       },
       {0, 0, 0},
       {0, 0, 1},
       nullptr,
       0},
      {"hit at the new place", [] {}, {3, 0, 0}, {0, 0, 1}, "Crate", 9.5f},
      {"resized: counts from the next physics step",
       [&] {
         // Half the new depth is 2.5, so the front moves to 10 - 2.5 = 7.5. A size edit needs a
         // physics step, hence the frames; the moves by transform are tested without one.
         box->size = {1, 1, 5};
         game.Frames(2);
       },
       {3, 0, 0},
       {0, 0, 1},
       "Crate",
       7.5f},
      {"parent moved carries the child",
       [&] {
         // Head goes to z = 5 + 10 = 15, with its front at 14.5.
         parent->transform()->SetPosition({20, 0, 5});
       },
       {20, 0, 0},
       {0, 0, 1},
       "Head",
       14.5f},
      {"parent scaled",
       [&] {
         // Scale acts on both the child's offset and its radius: 5 + 2 * 10 - 2 * 0.5 = 24.
         parent->transform()->localScale = {2, 2, 2};
       },
       {20, 0, 0},
       {0, 0, 1},
       "Head",
       24},
      {"kinematic body moved through its transform",
       [&] {
         // No frame runs between this call and the ray, so the new place must count at once: 4 -
         // 0.5 = 3.5.
         rb->MovePosition({-20, 0, 4});
       },
       {-20, 0, 0},
       {0, 0, 1},
       "Cart",
       3.5f},
      {"disabled collider is gone", [&] { box->SetEnabled(false); }, {3, 0, 0}, {0, 0, 1}, nullptr, 0},
      {"and back", [&] { box->SetEnabled(true); }, {3, 0, 0}, {0, 0, 1}, "Crate", 7.5f},
      {"inactive object is gone", [&] { parent->SetActive(false); }, {20, 0, 0}, {0, 0, 1}, nullptr, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.move();
    // The hit record is shared by all cases, so it may be read only when this returns true.
    const bool got = Physics::Raycast(c.origin, c.direction, hit, 100);
    ASSERT_EQ(got, c.expected != nullptr) << (got ? hit.collider->name() : "");
    if (!got) continue;
    EXPECT_EQ(hit.collider->name(), c.expected);
    EXPECT_NEAR(hit.distance, c.distance, 0.01f);
  }
  // The kinematic body's hit names its body.
  ASSERT_TRUE(Physics::Raycast({-20, 0, 0}, {0, 0, 1}, hit, 100));
  EXPECT_EQ(hit.rigidbody.get(), rb);
}

TEST_F(PhysicsTest, DestroyedColliderIsNotHitAfterTheFrameEnds) {
  BoxCollider* box = Box("Crate", {0, 0, 10}, {1, 1, 1});
  Destroy(box->gameObject());
  // Destroy only marks the object; its collider still answers rays until the frame is over.
  EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100)) << "destruction waits for the end of the frame";
  game.Frames(1);
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100));
}

TEST_F(PhysicsTest, MeshColliderIsHitOnItsTriangles) {
  auto mesh = std::make_shared<MeshData>();
  // A 4 x 4 square in the XY plane at z = 0, seen from -Z.
  mesh->positions = {{-2, -2, 0}, {2, -2, 0}, {2, 2, 0}, {-2, 2, 0}};
  // Both triangles are wound so that (b - a) x (c - a) points to -Z, towards the ray; the normal
  // check below relies on this.
  mesh->indices = {0, 2, 1, 0, 3, 2};
  auto* mc = Place("Sign", {0, 0, 6})->AddComponent<MeshCollider>();
  mc->sharedMesh = mesh;
  RaycastHit hit;
  // With x = y the ray meets the diagonal shared by the two triangles, so a gap along that edge
  // would show as a miss.
  ASSERT_TRUE(Physics::Raycast({1, 1, 0}, {0, 0, 1}, hit, 100));
  EXPECT_EQ(hit.collider.get(), mc);
  EXPECT_NEAR(hit.distance, 6, 1e-3f);
  EXPECT_NEAR(hit.normal.z, -1, 1e-3f);
  EXPECT_FALSE(Physics::Raycast({3, 1, 0}, {0, 0, 1}, 100));
  // The half width grows from 2 to 4, which brings x = 3 inside the square.
  mc->transform()->localScale = {2, 2, 2};
  EXPECT_TRUE(Physics::Raycast({3, 1, 0}, {0, 0, 1}, 100)) << "scale is applied";
}

TEST_F(PhysicsTest, SceneChangeStartsAnEmptyWorld) {
  game.LoadBuilder("First", 1, [](Scene&) { Box("Crate", {0, 0, 10}, {1, 1, 1}); });
  EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100));
  game.LoadBuilder("Second", 2, [](Scene&) { Box("Far", {0, 0, 50}, {1, 1, 1}); });
  RaycastHit hit;
  // A Crate left over from the first scene would be nearer, at 9.5 against Far's 49.5, and would
  // be named instead.
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100));
  EXPECT_EQ(hit.collider->name(), "Far");
}

}  // namespace
}  // namespace physics_test
