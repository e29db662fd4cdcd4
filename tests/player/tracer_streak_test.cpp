// The tracer streak: never longer than the flight so far nor than its share of
// the flight, and a couple of pixels wide in the view whatever the range.
#include "player/tracer_streak.h"

#include <gtest/gtest.h>

#include <cmath>

#include "kit/test_game.h"
#include "platform/core/transform.h"
#include "platform/physics/physics.h"
#include "platform/render/render.h"

namespace {

using namespace platform;
using game::TracerStreak;

TEST(TracerStreak, StretchesAlongTheFlightAndStaysAFineLine) {
  testkit::TestGame game;
  GameObject* eye = game.Create("Main Camera");
  eye->tag = "MainCamera";
  auto* cam = eye->AddComponent<Camera>();
  cam->fieldOfView = 60;
  GameObject* bullet = game.Create("Bullet");
  bullet->transform()->SetPosition({0, 0, 10});
  auto* body = bullet->AddComponent<Rigidbody>();
  body->useGravity = false;
  GameObject* tail = game.Create("Tracer", bullet->transform());
  auto* streak = tail->AddComponent<TracerStreak>();
  game.Frames(1);
  EXPECT_LT(tail->transform()->localScale.z * streak->restLength, 0.01f) << "nothing flown yet";

  struct Case {
    float flown, speed;
  };
  for (const Case c : {Case{2, 800}, Case{40, 800}, Case{40, 100}}) {
    SCOPED_TRACE(testing::Message() << "flown " << c.flown << " at " << c.speed);
    bullet->transform()->SetPosition({0, 0, 10 + c.flown});
    body->SetVelocity({0, 0, c.speed});
    game.Frames(1);
    const Vector3 s = tail->transform()->localScale;
    // The body flies on through the frame's physics: measure where it is now.
    const float z = bullet->transform()->position().z;
    const float expected = std::min({z - 10, c.speed * streak->trailSeconds, streak->maxLength});
    EXPECT_NEAR(s.z * streak->restLength, expected, 0.05f * expected + 0.05f);
    // Wide: pixelsWide of a 768-pixel view at the bullet's range.
    const float range = z;
    const float pixels = 2 * s.x * streak->restRadius / (2 * range * std::tan(30 * Mathf::Deg2Rad) / 768);
    EXPECT_NEAR(pixels, streak->pixelsWide, 0.1f);
  }
}

}  // namespace
