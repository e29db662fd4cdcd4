// The pure rules of the look and the rifle, driven by tables.
#include <gtest/gtest.h>

#include <cmath>

#include "player/look_rules.h"
#include "player/rifle_rules.h"

using namespace game;

// Checks the rule functions by plain calls, with no scene, clock or input, so each result depends
// on the arguments alone. The tables sit on both sides of the limits where a rule changes its
// answer.
TEST(RifleRules, ShotsPerBoltFollowTheShopCapacities) {
  const int expected[] = {1, 2, 3, 4, 8, 6, 10};
  for (int gun = 1; gun <= 7; ++gun) {
    ASSERT_TRUE(rules::ShotsPerBolt(gun).has_value()) << gun;
    EXPECT_EQ(*rules::ShotsPerBolt(gun), expected[gun - 1]) << gun;
  }
  // Numbers outside 1 to 7 give an empty optional, so callers must check before reading it.
  for (int gun : {0, -1, 8, 100}) EXPECT_FALSE(rules::ShotsPerBolt(gun).has_value()) << gun;
}

TEST(RifleRules, ZoomSensitivityScalesWithTheStep) {
  struct Case {
    // The factor is 0.016 per degree of view: 4 * 2 * 0.016 = 0.128.
    float fov, sensitive, expected;
  } cases[] = {{10, 1, 0.16f}, {4, 1, 0.064f}, {4, 2, 0.128f}, {30, 0.5f, 0.24f}};
  for (const Case& c : cases) EXPECT_NEAR(rules::ZoomSensitivity(c.fov, c.sensitive), c.expected, 1e-6f) << c.fov;
}

TEST(RifleRules, StepZoomStopsAtBothEnds) {
  struct Case {
    // Indices count from 0, so with 5 steps the highest is 4.
    int index, delta, steps, expected;
  } cases[] = {
      {2, 1, 5, 3}, {3, 5, 5, 4},  {4, 1, 5, 4},   // up, a big delta is one step, the last step holds
      {2, 0, 5, 1}, {1, -3, 5, 0}, {0, -1, 5, 0},  // below 1 goes down, 0 holds
  };
  for (const Case& c : cases)
    EXPECT_EQ(rules::StepZoom(c.index, c.delta, c.steps), c.expected) << c.index << " " << c.delta;
}

TEST(LookRules, ClampAngleTakesOneTurnOffThenClamps) {
  // The full turn comes off before the limits apply: -400 becomes -40, which fits, whereas
  // clamping first would give -60.
  struct Case {
    float angle, lo, hi, expected;
  } cases[] = {{70, -60, 60, 60},   {-75, -60, 60, -60}, {-370, -360, 360, -10},
               {365, -360, 360, 5}, {30, -60, 60, 30},   {-400, -60, 60, -40}};
  for (const Case& c : cases) EXPECT_FLOAT_EQ(rules::ClampAngle(c.angle, c.lo, c.hi), c.expected) << c.angle;
}

TEST(LookRules, BobAndSwayBySpeed) {
  // The camera starts to bob between speeds 2 and 3, the rifle between 3 and 4.
  struct Case {
    float speed;
    rules::Bob camera, rifle;
  } cases[] = {
      {0, {1, 0}, {0.05f, 0}}, {2, {1, 0}, {0.05f, 0}},          {3, {1, 1}, {0.05f, 0}},       {4, {1, 1}, {0.1f, 1}},
      {10, {1, 1}, {0.1f, 1}}, {12.5f, {2, 1.8f}, {0.2f, 1.4f}}, {40, {2, 1.8f}, {0.2f, 1.4f}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(rules::CameraBobFor(c.speed), c.camera) << c.speed;
    EXPECT_EQ(rules::RifleSwayFor(c.speed), c.rifle) << c.speed;
  }
}

TEST(LookRules, StandingStillRestsAtTheTopOfTheSwing) {
  for (double t : {0.0, 1.3, 57.0}) {
    // The second Bob value multiplies time; at 0 the sine stays 0 and the cosine 1, leaving 0.3 of
    // height at any moment.
    const platform::Vector3 o = rules::BobOffset({1, 0}, t);
    EXPECT_FLOAT_EQ(o.x, 0);
    EXPECT_FLOAT_EQ(o.y, 0.3f);
  }
  const platform::Vector3 moving = rules::BobOffset({2, 1.8f}, 0.1);
  EXPECT_NEAR(moving.x, 2 * std::sin(1.8 * 0.1 * 5) * 0.2, 1e-5);
  EXPECT_NEAR(moving.y, 2 * std::cos(1.8 * 0.1 * 10) * 0.3, 1e-5);
}
