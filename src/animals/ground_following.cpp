/*
 * Sets a body on the terrain by replacing only the y of its position with the height sampled
 * there.
 */
#include "animals/ground_following.h"

#include "platform/core/transform.h"
#include "platform/physics/physics.h"

namespace game {

bool FollowGround(platform::Transform& body) {
  const platform::Terrain* terrain = platform::Terrain::active();
  if (!terrain) return false;
  platform::Vector3 p = body.position();
  p.y = terrain->SampleHeight(p);
  body.SetPosition(p);
  return true;
}

}  // namespace game
