#pragma once
// Ground following: animals are moved on the level only, and each frame their
// height is put back on the terrain under them, so they walk over hills without
// any physics. It keeps running for dead animals and after game over, so a body
// that falls on a slope still lies on the ground.
namespace platform {
class Transform;
}

namespace game {

// Puts the body on the active terrain's surface below (or above) it; its level
// position is unchanged. False, and the body untouched, when no terrain is active.
bool FollowGround(platform::Transform& body);

}  // namespace game
