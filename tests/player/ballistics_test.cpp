// The bullet's pure rules: per-rifle values, the strike ray, the time-scale
// easing and its range, the physics step, the hit pitch and the preset choice.
#include "player/ballistics.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/physics/physics.h"

namespace game::ballistics {
namespace {

TEST(Ballistics, PerRifleValuesAndDefaultsForOtherGuns) {
  const RifleBallistics defaults{1500, 3000, 2000};
  struct Case {
    int gun;
    float force;
    int hit;
    float reach;
  } cases[] = {{1, 300, 200, 1000},   {2, 400, 250, 1200},   {3, 500, 300, 1400},  {4, 800, 350, 1500},
               {5, 1200, 400, 1700},  {6, 1500, 500, 2000},  {7, 2000, 650, 2500}, {0, 1500, 3000, 2000},
               {8, 1500, 3000, 2000}, {-1, 1500, 3000, 2000}};
  for (const Case& c : cases) {
    const RifleBallistics r = ForRifle(c.gun, defaults);
    EXPECT_EQ(r.forceShoot, c.force) << "gun " << c.gun;
    EXPECT_EQ(r.hitForce, c.hit) << "gun " << c.gun;
    EXPECT_EQ(r.firstRaylength, c.reach) << "gun " << c.gun;
  }
}

TEST(Ballistics, IgnoreWalkThruSkipsExactlyTheShootersLayers) {
  EXPECT_EQ(static_cast<unsigned>(kIgnoreWalkThru), 0xD3FFFFEBu);
  for (int layer = 0; layer < 32; ++layer) {
    bool listed = false;
    for (int l : kWalkThruLayers) listed |= l == layer;
    EXPECT_EQ(platform::Physics::LayerInMask(layer, kIgnoreWalkThru), !listed) << "layer " << layer;
  }
}

TEST(Ballistics, StrikeRayShrinksWithTimeScaleButNotUnderHalfAUnit) {
  struct Case {
    float length, scale, expected;
  } cases[] = {{20, 1, 20},       {20, 0.1f, 2}, {20, 0.01f, 0.5f}, {20, 0.025f, 0.5f},
               {20, 0.03f, 0.6f}, {20, 0, 0.5f}, {20, 2, 40},       {0.1f, 1, 0.5f}};
  for (const Case& c : cases)
    EXPECT_NEAR(StrikeRayLength(c.length, c.scale), c.expected, 1e-6f) << c.length << " at " << c.scale;
}

TEST(Ballistics, TimeScaleEasesTowardItsTargetAndNeverLeavesItsRange) {
  // Toward the target by (target - current) x frame time x speed.
  EXPECT_NEAR(EaseTimeScale(1, 0.01f, 1.0f / 60, 10), 1 - 0.99f / 6, 1e-6f);
  EXPECT_NEAR(EaseTimeScale(0.01f, 1, 0.01f / 60, 10), 0.01f + 0.99f * 0.01f / 6, 1e-7f);
  // A step that would leave 0..100 is not taken at all (not clamped).
  EXPECT_EQ(EaseTimeScale(1, 0, 0.5f, 10), 1);
  EXPECT_NEAR(EaseTimeScale(50, 200, 1.0f / 60, 10), 75, 1e-4f);
  EXPECT_EQ(EaseTimeScale(90, 200, 1.0f / 60, 10), 90);
  EXPECT_EQ(EaseTimeScale(0, 1, 0, 10), 0);  // paused: nothing moves
  // Any walk of targets and frame times stays inside the range.
  float scale = 1;
  for (int i = 0; i < 2000; ++i) {
    const float target = (i % 7) * 40.0f - 60.0f;  // -60 .. 180
    const float frame = (i % 5 + 1) * 0.05f;
    scale = EaseTimeScale(scale, target, frame, 10);
    ASSERT_GE(scale, 0.0f);
    ASSERT_LE(scale, 100.0f);
  }
}

TEST(Ballistics, PhysicsStepFollowsTheTimeScale) {
  EXPECT_FLOAT_EQ(PhysicsStep(0.02f, 1), 0.02f);
  EXPECT_FLOAT_EQ(PhysicsStep(0.02f, 0.01f), 0.0002f);
  EXPECT_FLOAT_EQ(PhysicsStep(0.02f, 0), 0);
}

TEST(Ballistics, HitPitchFollowsTimeScaleWithAFloorOfOneHalf) {
  struct Case {
    float scale, pitch;
  } cases[] = {{1, 1}, {0.1f, 0.5f}, {0.01f, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {0.7f, 0.7f}, {2, 2}};
  for (const Case& c : cases) EXPECT_EQ(HitSoundPitch(c.scale), c.pitch) << c.scale;
}

TEST(Ballistics, PresetChoice) {
  // PresetIndex 2 of three always gives the third, whatever was drawn.
  for (int draw = 0; draw < 3; ++draw) EXPECT_EQ(ChoosePreset(2, 3, draw), 2);
  // -1, or an index past the list, takes the draw.
  for (int draw = 0; draw < 3; ++draw) {
    EXPECT_EQ(ChoosePreset(-1, 3, draw), draw);
    EXPECT_EQ(ChoosePreset(3, 3, draw), draw);
    EXPECT_EQ(ChoosePreset(-2, 3, draw), draw);
  }
  EXPECT_EQ(ChoosePreset(-1, 0, 0), -1);
  EXPECT_EQ(ChoosePreset(0, 0, 0), -1);
}

TEST(Ballistics, PresetKeyCyclesThroughEveryPresetAndBackToRandom) {
  int index = -1;
  const int expected[] = {0, 1, 2, 3, -1, 0};
  for (int e : expected) {
    index = NextPresetIndex(index, 4);
    EXPECT_EQ(index, e);
  }
  EXPECT_EQ(NextPresetIndex(-1, 0), -1);  // no presets: stays random
  EXPECT_EQ(NextPresetIndex(7, 3), -1);
}

}  // namespace
}  // namespace game::ballistics
