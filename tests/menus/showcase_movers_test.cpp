// The small camera movers of the showcase screens.
#include <gtest/gtest.h>

#include "kit/test_game.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "menus/showcase_side_camera.h"
#include "menus/showcase_orbit_camera.h"
#include "player/rifle_turntable.h"

using namespace game;
using platform::Vector3;

namespace {

void ExpectNear(Vector3 a, Vector3 b, float tol = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, tol);
  EXPECT_NEAR(a.y, b.y, tol);
  EXPECT_NEAR(a.z, b.z, tol);
}

}  // namespace

TEST(ShowcaseMovers, CameramoveNewCirclesTheObjectTaggedZero) {
  testkit::TestGame game;
  platform::GameObject* subject = game.Create("Stag");
  subject->tag = "0";
  subject->transform()->SetPosition({3, 0, 5});
  auto* mover = game.CreateWith<Cameramove_New>("ShowcaseCamera");
  game.Frames(10);
  EXPECT_EQ(Cameramove_New::target.get(), subject);
  EXPECT_NEAR(mover->x, 3.0f, 1e-4f);  // 0.3 a frame
  const platform::Quaternion r = platform::Euler(42, 3, 0);
  ExpectNear(mover->transform()->position(), Vector3(3, 0, 5) + r * Vector3(0, 0, -6));
  // It looks down at the subject from 42 degrees.
  const Vector3 toSubject = glm::normalize(Vector3(3, 0, 5) - mover->transform()->position());
  ExpectNear(mover->transform()->forward(), toSubject);
  Cameramove_New::target = nullptr;
}

TEST(ShowcaseMovers, WeaponRotationTurnsAtAHundredDegreesASecondAndRestoresTheClock) {
  testkit::TestGame game;
  platform::Time::timeScale = 0;
  auto* spin = game.CreateWith<Weapon_Rotation>("Rifle");
  game.Frames(1);
  EXPECT_FLOAT_EQ(platform::Time::timeScale, 1);
  const float before = spin->transform()->eulerAngles().y;
  game.Frames(30);
  EXPECT_NEAR(platform::Mathf::DeltaAngle(before, spin->transform()->eulerAngles().y), 50, 0.1f);
}

TEST(ShowcaseMovers, CamRotationCirclesItsParentFacingIt) {
  testkit::TestGame game;
  platform::GameObject* centre = game.Create("Centre");
  platform::GameObject* cam = game.Create("Cam", centre->transform());
  cam->transform()->localPosition = {0, 2, -10};
  auto* mover = cam->AddComponent<CamRotation>();
  game.Frames(20);
  EXPECT_EQ(mover->paren.get(), centre);
  const Vector3 toCentre = glm::normalize(-mover->transform()->position());
  ExpectNear(mover->transform()->forward(), toCentre);
  EXPECT_GT(std::abs(mover->transform()->position().x), 1.0f);
}
