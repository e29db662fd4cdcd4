// The marksman's judgement: leading a moving target, the turn limit, when a
// head is worth the shot, and which animal a mission's text asks for.
#include "scenes/marksman_rules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using namespace game::marksman;
using platform::Vector3;

// Where the bullet is after `t` seconds of flight along the aim from the muzzle.
Vector3 BulletAt(Vector3 muzzle, Vector3 aim, float speed, float t) {
  return muzzle + glm::normalize(aim - muzzle) * speed * t;
}

TEST(MarksmanLead, TheBulletMeetsTheTargetWhereItWillBe) {
  struct Row {
    const char* name;
    Vector3 target, velocity;
    float speed, latency, reach;
  };
  const Row rows[] = {
      {"standing", {0, 0, 100}, {0, 0, 0}, 120, 0, 0},
      {"crossing duck", {0, 20, 60}, {8, 0, 0}, 120, 0.033f, 0},
      {"eagle climbing away", {-30, 40, 90}, {-4, 2, 6}, 160, 0.033f, 0},
      {"charging wolf", {5, 0, 50}, {0, 0, -9}, 120, 0.033f, 0},
      {"strikes short of it", {0, 10, 80}, {6, 0, 0}, 120, 0.033f, 8},
  };
  const Vector3 muzzle{0, 1.6f, 0};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    const auto lead = Lead(muzzle, r.target, r.velocity, r.speed, r.latency, r.reach);
    ASSERT_TRUE(lead.has_value());
    // The target after latency plus flight, and the bullet after the flight,
    // are `reach` apart along the line of fire.
    const Vector3 targetThen = r.target + r.velocity * (r.latency + lead->flightSeconds);
    EXPECT_NEAR(glm::length(targetThen - lead->point), 0, 1e-3f);
    const Vector3 bullet = BulletAt(muzzle, lead->point, r.speed, lead->flightSeconds);
    EXPECT_NEAR(glm::length(lead->point - bullet), r.reach, 1e-2f);
    if (glm::length(r.velocity) == 0) {
      EXPECT_NEAR(lead->flightSeconds, (100 - r.reach) / r.speed, 1e-3f);
    }
  }
}

TEST(MarksmanLead, NoAnswerWhenTheBulletCannotCatchUpOrThereIsNone) {
  const Vector3 muzzle{0, 0, 0};
  // Running straight away faster than the bullet flies.
  EXPECT_FALSE(Lead(muzzle, {0, 0, 50}, {0, 0, 200}, 120, 0, 0).has_value());
  EXPECT_FALSE(Lead(muzzle, {0, 0, 50}, {0, 0, 0}, 0, 0, 0).has_value());
  // Within the bullet's reach already: aimed where it is, no flight.
  const auto near = Lead(muzzle, {0, 0, 5}, {1, 0, 0}, 120, 0, 8);
  ASSERT_TRUE(near.has_value());
  EXPECT_FLOAT_EQ(near->flightSeconds, 0);
}

TEST(MarksmanTurn, NoFasterThanAThumbSwings) {
  struct Row {
    float error, frame, expected;
  };
  // 180 degrees a second: 3 degrees in a frame of 1/60 s.
  const Row rows[] = {{1, 1.0f / 60, 1}, {10, 1.0f / 60, 3}, {-10, 1.0f / 60, -3}, {10, 0, 0}, {0.5f, 0.1f, 0.5f}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.error);
    EXPECT_NEAR(TurnStep(r.error, r.frame), r.expected, 1e-4f);
  }
}

TEST(MarksmanCourse, TheSteadyLineThroughABobbingHead) {
  struct Row {
    const char* name;
    float speed, bob;  // units a second along x; bob height
  };
  const Row rows[] = {
      {"standing still", 0, 0},
      {"carried along at a run", 6, 0},
      {"bobbing as it walks", 2, 0.2f},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    std::vector<TimedPoint> samples;
    // Half a second at 60 frames, bobbing twice a second: a whole bob.
    for (int i = 0; i <= 30; ++i) {
      const double t = i / 60.0;
      samples.push_back({t, {r.speed * static_cast<float>(t), 1 + r.bob * std::cos(4 * 3.14159265f * t), 5}});
    }
    const Course c = FitCourse(samples, 0.5);
    EXPECT_NEAR(c.velocity.x, r.speed, 0.05f);
    EXPECT_NEAR(c.at.x, r.speed * 0.5f, 0.05f);
    // The line runs through the middle of the bob, which is what it strays by.
    EXPECT_NEAR(c.at.y, 1, 0.01f);
    EXPECT_NEAR(c.wobble, r.bob, 0.01f);
  }
  const Course two = FitCourse({{0, {0, 0, 0}}, {1, {5, 5, 5}}}, 1);
  EXPECT_EQ(two.at, Vector3(5, 5, 5));
  EXPECT_EQ(two.wobble, 0);
}

TEST(MarksmanHead, OnlyASteadyHeadLargeEnoughOnScreen) {
  struct Row {
    const char* name;
    float radius, wobble, distance, error;
    bool worth;
  };
  const Row rows[] = {
      {"grazing stag near", 0.25f, 0.02f, 40, 0.05f, true},
      {"a head swinging on the neck", 0.2f, 0.3f, 40, 0.05f, false},
      {"head too small that far", 0.15f, 0, 400, 0.05f, false},
      {"a shaky hand", 0.25f, 0, 60, 1.0f, false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(HeadIsWorthIt(r.radius, r.wobble, r.distance, r.error), r.worth);
  }
}

TEST(MarksmanHint, TheAnimalTheMissionCounts) {
  struct Row {
    const char* hint;
    const char* species;
  };
  const Row rows[] = {
      {"Hunt Two Stag's by sniper gun.", "stag"},        {"Hunt Four Boar by sniper gun.", "boar"},
      {"Hunt One Golden Eagle by Sniper Gun.", "eagle"}, {"Hunt Four Duck's by Sniper Gun.", "duck"},
      {"Hunt Two Wolves by sniper gun.", "wolf"},        {"Kill the dinosaurs", ""},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.hint);
    EXPECT_EQ(SpeciesInHint(r.hint), r.species);
  }
  EXPECT_TRUE(NameIsSpecies("wolfnight3", "wolf"));
  EXPECT_TRUE(NameIsSpecies("Stag1", "stag"));
  EXPECT_FALSE(NameIsSpecies("Rabbit2", "stag"));
  EXPECT_FALSE(NameIsSpecies("Stag1", ""));
}

TEST(MarksmanScope, FarTargetsZoomedNearChargesWide) {
  EXPECT_TRUE(WantsScope(80, false));
  EXPECT_FALSE(WantsScope(15, false));
  EXPECT_TRUE(WantsScope(40, true));
  EXPECT_FALSE(WantsScope(12, true));
}

}  // namespace
