// Where the touch controls sit for either hand, and the stick's response curve.
#include <gtest/gtest.h>

#include "player/control_layout.h"

using namespace game::rules;
using platform::Rect;
using platform::Vector2;

namespace {

bool SameRect(const Rect& a, const Rect& b) {
  return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

TEST(ControlLayout, LeftHandedMirrorsFireAndZoomAndMovesTheLookArea) {
  const TouchLayout right = LayoutFor(false), left = LayoutFor(true);
  EXPECT_TRUE(SameRect(right.fire, {883, 597, 120, 140}));
  EXPECT_TRUE(SameRect(right.zoom, {30, 600, 120, 140}));
  EXPECT_TRUE(SameRect(left.fire, {21, 597, 120, 140}));
  EXPECT_TRUE(SameRect(left.zoom, {874, 600, 120, 140}));
  EXPECT_FALSE(right.lookOnRight);
  EXPECT_TRUE(left.lookOnRight);
  EXPECT_TRUE(SameRect(LookArea(false, 1280, 720), {0, 0, 640, 720}));
  EXPECT_TRUE(SameRect(LookArea(true, 1280, 720), {640, 0, 640, 720}));
}

TEST(ControlLayout, TheStickAnswersPastItsDeadZoneWithTheSquareOfThePush) {
  const float dz = kStickDeadZone;
  struct Case {
    Vector2 stick, want;
  };
  const Case cases[] = {
      {{0, 0}, {0, 0}},
      {{dz, 0}, {0, 0}},                     // the dead zone's rim
      {{0, -1}, {0, -1}},                    // full up
      {{dz + (1 - dz) / 2, 0}, {0.25f, 0}},  // half way past it: a quarter
      {{0.6f, 0.8f}, {0.6f, 0.8f}},          // full on a slant keeps the slant
      {{-2, 0}, {-1, 0}},                    // beyond the rim is the rim
  };
  for (const Case& c : cases) {
    const Vector2 got = StickResponse(c.stick);
    EXPECT_NEAR(got.x, c.want.x, 1e-5f) << c.stick.x << "," << c.stick.y;
    EXPECT_NEAR(got.y, c.want.y, 1e-5f) << c.stick.x << "," << c.stick.y;
  }
}

}  // namespace
