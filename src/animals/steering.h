#pragma once
// The steering step every roaming animal uses on its routes, flights and
// charges: the animal walks along its own facing and curves toward the point,
// so it arcs round instead of snapping onto a bearing. The caller decides from
// the measured distance whether to move and when it has arrived (as a rule:
// move while farther than 3 units, arrive when closer than 3).
#include <string_view>

#include "platform/core/math.h"

namespace platform {
class Animation;
class Transform;
}  // namespace platform

namespace game {

// Straight-line distance from the body to the point, height included.
float SteeringDistance(const platform::Transform& body, platform::Vector3 point);

// One frame of movement toward `point`: plays `clip` on `clips` (if any), turns
// the body a `rotationSpeed` x frame-time share of the way toward the point's
// level bearing, then moves it `speed` x frame-time along its new facing.
void SteerToward(platform::Transform& body, platform::Animation* clips, platform::Vector3 point, float speed,
                 std::string_view clip, float rotationSpeed);

// The birds' step: the same, but the body turns toward the point itself,
// height included, so it climbs and dives along its facing.
void SteerToward3D(platform::Transform& body, platform::Animation* clips, platform::Vector3 point, float speed,
                   std::string_view clip, float rotationSpeed);

}  // namespace game
