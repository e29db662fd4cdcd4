#pragma once
// The trail on the campaign map: dots from each level's marker to the next,
// drawn under the markers. The markers stand close together, so a straight leg
// often runs under a third marker and shows nothing; each leg bends round the
// markers in its way, as far as it needs, so what shows between two markers is
// the trail that joins them.
#include <vector>

#include "platform/core/math.h"

namespace game {

struct TrailLeg {
  int toLevel = 0;                      // the leg from level toLevel - 1 to level toLevel
  std::vector<platform::Vector2> path;  // from the one marker's centre to the other's, finely
  // The dots to draw: evenly along each stretch of the path that no marker
  // covers, at least one on any stretch wider than half a step between dots.
  std::vector<platform::Vector2> dots;
};

// The legs between consecutive markers, `nodes[0]` being level 1's, with
// dots about `spacing` apart (canvas units). The legs keep inside `bounds`.
std::vector<TrailLeg> CampaignTrail(const std::vector<platform::Rect>& nodes, const platform::Rect& bounds,
                                    float spacing);

}  // namespace game
