// The game's rotation conventions and the hierarchy's world/local arithmetic.
#include <gtest/gtest.h>

#include "kit/test_game.h"

using namespace platform;

namespace {

// Each axis is checked against its own absolute tolerance, so a failure names the component that
// is off. The default suits unit directions and small positions; pass a larger eps where angles in
// degrees are compared.
void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

struct EulerCase {
  Vector3 euler;
  Vector3 forward;  // where (0, 0, 1) ends up
};

// Each case turns (0, 0, 1) and checks where it lands. A pitch of 30 gives (0, -sin 30, cos 30) =
// (0, -0.5, 0.866), so a flipped sign in any axis convention that moves forward shows up here.
TEST(Rotation, ConventionsAsGameFormulasExpectThem) {
  const EulerCase cases[] = {
      {{0, 90, 0}, {1, 0, 0}},                                          // positive yaw turns right
      {{0, -90, 0}, {-1, 0, 0}}, {{30, 0, 0}, {0, -0.5f, 0.8660254f}},  // positive pitch looks down
      {{0, 0, 45}, {0, 0, 1}},                                          // roll keeps forward
      {{90, 0, 0}, {0, -1, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.euler.x << "," << c.euler.y << "," << c.euler.z);
    ExpectNear(Euler(c.euler) * vec3::forward, c.forward);
  }
}

TEST(Rotation, EulerAnglesRoundTripIntoZeroTo360) {
  const Vector3 cases[] = {{10, 20, 30}, {-10, -20, -30}, {0, 350, 0}, {45, 180, 0}, {0, 0, 0}, {80, 270, 10}};
  for (Vector3 e : cases) {
    SCOPED_TRACE(testing::Message() << "euler " << e.x << ", " << e.y << ", " << e.z);
    Vector3 back = EulerAngles(Euler(e));
    for (int i = 0; i < 3; ++i) {
      EXPECT_GE(back[i], 0.0f);
      EXPECT_LT(back[i], 360.0f);
    }
    // Same rotation, whichever angles represent it.
    ExpectNear(Euler(back) * vec3::forward, Euler(e) * vec3::forward);
    ExpectNear(Euler(back) * vec3::up, Euler(e) * vec3::up);
  }
  ExpectNear(EulerAngles(Euler(-10, -20, -30)), {350, 340, 330}, 1e-3f);
}

TEST(TransformTest, WorldAndLocalThroughAParent) {
  testkit::TestGame game;
  GameObject* parent = game.Create("p");
  parent->transform()->SetPosition({10, 0, 0});
  parent->transform()->SetRotation(Euler(0, 90, 0));
  parent->transform()->localScale = {2, 2, 2};
  GameObject* child = game.Create("c", parent->transform());
  child->transform()->localPosition = {0, 0, 1};
  // Scale applies first, then rotation, then position: (0, 0, 1) doubles to (0, 0, 2), the yaw
  // turns it to (2, 0, 0), and adding (10, 0, 0) gives (12, 0, 0).
  ExpectNear(child->transform()->position(), {12, 0, 0});
  ExpectNear(child->transform()->forward(), {1, 0, 0});
  // The inverse undoes those steps in reverse: subtract to (2, 0, 0), turn back to (0, 0, 2),
  // halve to (0, 0, 1).
  ExpectNear(parent->transform()->InverseTransformPoint({12, 0, 0}), {0, 0, 1});

  // Re-parenting keeps the world place by default.
  child->transform()->SetParent(nullptr);
  ExpectNear(child->transform()->position(), {12, 0, 0});
  // With no parent left to supply the factor of 2, the child has to carry it itself to keep its
  // world size.
  ExpectNear(child->transform()->lossyScale(), {2, 2, 2});
  EXPECT_EQ(parent->transform()->childCount(), 0);
}

TEST(TransformTest, LookAtTranslateRotate) {
  testkit::TestGame game;
  Transform* t = game.Create("t")->transform();
  t->LookAt(Vector3{0, 0, -5});
  ExpectNear(t->forward(), {0, 0, -1});
  // Clears the turn left by LookAt, so that the yaw of 90 below starts from zero.
  t->SetRotation(IdentityRotation());
  t->Rotate({0, 90, 0});
  t->Translate({0, 0, 2});  // along its own forward, now +X
  ExpectNear(t->position(), {2, 0, 0});
  // World space ignores the object's yaw, so Z grows by 1 while X stays at 2.
  t->Translate({0, 0, 1}, Space::World);
  ExpectNear(t->position(), {2, 0, 1});
  EXPECT_NEAR(t->eulerAngles().y, 90, 1e-3);
}

TEST(TransformTest, FindChildByPath) {
  testkit::TestGame game;
  GameObject* root = game.Create("rig");
  GameObject* body = game.Create("body", root->transform());
  GameObject* head = game.Create("head", body->transform());
  EXPECT_EQ(root->transform()->Find("body/head"), head->transform());
  // A bare name matches direct children only; a grandchild needs its whole path, which starts
  // below the object searched.
  EXPECT_EQ(root->transform()->Find("head"), nullptr);
  // The search starts at the object itself, so head finds its own transform and not body's.
  EXPECT_EQ(head->GetComponentInParent<Transform>(), head->transform());
}

}  // namespace
