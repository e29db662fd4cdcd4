#pragma once
// What the level tests ask of an animal in view: the box its visible parts
// fill, and how many pixels a size takes through a scope.
#include "platform/core/game_object.h"
#include "platform/render/render.h"

namespace testkit {

// The world box round every visible part of an animal.
platform::BoundingBox Extent(platform::GameObject& animal);

// Pixels on a 768-high screen that `size` metres take at `range` through a view of `fov` degrees.
float Pixels(float size, float range, float fov);

}  // namespace testkit
