#pragma once
// The rifle's pure rules: shots between bolt cycles by the equipped rifle, the
// look sensitivity behind the scope, and the zoom step moves. No engine calls.
#include <optional>

namespace game::rules {

// Shots that can be fired between two bolt cycles for the saved "Gun" (the gun
// shop shows the same figure as each rifle's capacity). Nothing for a value
// outside 1 to 7: the rifle then keeps what it had.
std::optional<int> ShotsPerBolt(int gun);

// Look sensitivity multiplier behind the scope: the narrower the view, the
// slower the turn, so a target stays as easy to track at every step.
// A 10-degree step gives 0.16 at sensitivity 1.
float ZoomSensitivity(float zoomFov, float mouseSensitive);

// The zoom step after a wheel notch or a zoom press: up by one for a delta of
// 1 or more unless on the last of `steps`, down by one for less unless on 0.
int StepZoom(int index, int delta, int steps);

}  // namespace game::rules
