// The drag reading of a look region: halving steps after the finger stops, the
// last finger in the region winning, the region's inclusive edges.
#include <gtest/gtest.h>

#include <vector>

#include "player/look_region.h"

using game::TouchScreenVal;
using platform::Touch;
using platform::TouchPhase;
using platform::Vector2;

namespace {

constexpr float kH = 768;

Touch At(float x, float y, TouchPhase phase, int id = 0) {
  Touch t;
  t.fingerId = id;
  t.position = {x, y};
  t.phase = phase;
  return t;
}

Vector2 Read(TouchScreenVal& region, std::vector<Touch> touches, bool fixdrag = true) {
  return region.OnDragDirection(fixdrag, touches, kH);
}

}  // namespace

TEST(TouchScreenVal, ARestingFingerKeepsTurningWithHalvingSteps) {
  TouchScreenVal region({0, 0, 512, 768});
  EXPECT_EQ(Read(region, {At(100, 300, TouchPhase::Began)}), Vector2(0, 0));
  EXPECT_EQ(Read(region, {At(120, 300, TouchPhase::Moved)}), Vector2(20, 0));
  for (float expected : {10.0f, 5.0f, 2.5f, 1.25f})
    EXPECT_FLOAT_EQ(Read(region, {At(120, 300, TouchPhase::Stationary)}).x, expected);
}

TEST(TouchScreenVal, WithoutFixdragTheReferenceStays) {
  TouchScreenVal region({0, 0, 512, 768});
  Read(region, {At(100, 300, TouchPhase::Began)}, false);
  EXPECT_EQ(Read(region, {At(130, 300, TouchPhase::Moved)}, false), Vector2(30, 0));
  EXPECT_EQ(Read(region, {At(130, 300, TouchPhase::Stationary)}, false), Vector2(30, 0));
}

TEST(TouchScreenVal, UpOnTheGlassIsUpInTopLeftTerms) {
  TouchScreenVal region({0, 0, 512, 768});
  Read(region, {At(100, 300, TouchPhase::Began)});
  // Lower-left origin: y grows upward, so a finger moving up reads as a negative y drag.
  EXPECT_EQ(Read(region, {At(100, 310, TouchPhase::Moved)}), Vector2(0, -10));
  EXPECT_EQ(region.controllerPositionNext, Vector2(100, kH - 310));
}

TEST(TouchScreenVal, TheLastFingerInTheRegionWins) {
  // Finger A rests at x 100; finger B comes down at x 300 and moves to 320.
  // The region keeps one reference point: each finger in turn measures from it
  // and pulls it halfway, and the movement of the last one listed is the answer.
  for (bool aFirst : {true, false}) {
    TouchScreenVal region({0, 0, 512, 768});
    Read(region, {At(100, 300, TouchPhase::Began, 0)});
    Read(region, {At(100, 300, TouchPhase::Stationary, 0), At(300, 300, TouchPhase::Began, 1)});
    const Touch a = At(100, 300, TouchPhase::Stationary, 0), b = At(320, 300, TouchPhase::Moved, 1);
    const Vector2 d = aFirst ? Read(region, {a, b}) : Read(region, {b, a});
    // A first: A pulls the reference from 300 to 200, then B reads 320 - 200.
    // B first: B reads 320 - 300 and pulls it to 310, then A reads 100 - 310.
    EXPECT_EQ(d, aFirst ? Vector2(120, 0) : Vector2(-210, 0)) << aFirst;
  }
}

TEST(TouchScreenVal, FingersOutsideTheRegionAreIgnoredAndEdgesCount) {
  TouchScreenVal region({0, 0, 512, 768});
  Read(region, {At(512, 768, TouchPhase::Began)});  // the far corner belongs to the region
  EXPECT_EQ(Read(region, {At(502, 768, TouchPhase::Moved)}), Vector2(-10, 0));
  EXPECT_EQ(Read(region, {At(900, 300, TouchPhase::Moved)}), Vector2(0, 0));
  EXPECT_EQ(Read(region, {At(513, 300, TouchPhase::Began)}), Vector2(0, 0));
}
