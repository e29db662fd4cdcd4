// The campaign map's trail: each leg runs from one marker's centre to the
// next's, stays inside the map, goes round a marker standing in its way, and
// shows dots wherever no marker covers it.
#include <gtest/gtest.h>

#include "menus/campaign_trail.h"

using game::CampaignTrail;
using game::TrailLeg;
using platform::Rect;
using platform::Vector2;

namespace {

Vector2 Centre(const Rect& r) { return {r.x + r.width / 2, r.y + r.height / 2}; }

float DistanceToLine(Vector2 p, Vector2 a, Vector2 b) {
  const Vector2 d = glm::normalize(b - a);
  const Vector2 off = p - a;
  return std::abs(off.x * d.y - off.y * d.x);
}

}  // namespace

TEST(CampaignTrail, LegsJoinTheirMarkersAndGoRoundOthers) {
  constexpr float kSpacing = 19;
  const Rect wide{0, 0, 1024, 768};
  struct Case {
    const char* name;
    std::vector<Rect> nodes;
    Rect bounds;
    bool straight;  // nothing in the way of the first leg
  } cases[] = {
      {"open country", {{100, 300, 72, 98}, {500, 300, 72, 98}}, wide, true},
      {"a later marker on the way", {{100, 300, 72, 98}, {500, 300, 72, 98}, {300, 300, 72, 98}}, wide, false},
      // Bending up would leave the map: the leg goes round below.
      {"a marker in the way by the edge",
       {{100, 20, 72, 98}, {500, 20, 72, 98}, {300, 20, 72, 98}},
       {0, 10, 1024, 758},
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<TrailLeg> legs = CampaignTrail(c.nodes, c.bounds, kSpacing);
    ASSERT_EQ(legs.size(), c.nodes.size() - 1);
    for (std::size_t l = 0; l < legs.size(); ++l) {
      const TrailLeg& leg = legs[l];
      EXPECT_EQ(leg.toLevel, static_cast<int>(l) + 2);
      ASSERT_FALSE(leg.path.empty());
      EXPECT_LT(glm::length(leg.path.front() - Centre(c.nodes[l])), 0.01f);
      EXPECT_LT(glm::length(leg.path.back() - Centre(c.nodes[l + 1])), 0.01f);
      for (const Vector2& p : leg.path) {
        EXPECT_TRUE(c.bounds.Contains(p)) << "leg " << l << " leaves the map at " << p.x << "," << p.y;
        for (std::size_t k = 0; k < c.nodes.size(); ++k) {
          if (k != l && k != l + 1) {
            EXPECT_FALSE(c.nodes[k].Contains(p)) << "leg " << l << " runs under marker " << k;
          }
        }
      }
      for (const Vector2& d : leg.dots) {
        for (const Rect& r : c.nodes) EXPECT_FALSE(r.Contains(d)) << "a dot under a marker";
      }
    }
    float off = 0;
    for (const Vector2& p : legs[0].path)
      off = std::max(off, DistanceToLine(p, legs[0].path.front(), legs[0].path.back()));
    if (c.straight) {
      EXPECT_LT(off, 0.5f);
      // 328 units between the markers: dots about a step apart along them.
      EXPECT_NEAR(static_cast<float>(legs[0].dots.size()), 328 / kSpacing, 1.0f);
    } else {
      EXPECT_GT(off, 40.0f) << "the leg should bend round the marker in its way";
    }
  }
}
