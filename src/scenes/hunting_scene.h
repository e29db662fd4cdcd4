#pragma once
// What the hunting level scenes are built from: a hunting ground (the content
// kit's landscape as a physics terrain with its drawn mesh, plants with solid
// trunks and stones that stop bullets, the sky, the sun and the fog) and the
// animated creature models the animals' controllers move and play clips on.
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/core/prefab.h"
#include "scenes/content/landscape.h"

namespace platform {
class Animation;
class Terrain;
class Transform;
}  // namespace platform

namespace game {

struct HuntingGround {
  platform::Terrain* terrain = nullptr;
  std::shared_ptr<const Landscape> land;

  float Height(float x, float z) const;
  // The point on the ground at (x, z).
  platform::Vector3 Ground(float x, float z) const;
  // The spot the player stands on and the middle of the hunting ground.
  platform::Vector3 spot() const { return land->shootingSpot; }
  platform::Vector3 middle() const { return land->playCenter; }
};

// Builds the landscape (by its content-kit name) into the active scene: the
// terrain "Terrain", the vegetation chunks, colliders for trunks and stones,
// and the sky preset `sky` (the landscape's own when empty) with its light and fog.
HuntingGround BuildHuntingGround(std::string_view landscape, std::string_view sky = {});

// Gives `root` the model of the content kit's rig `rigName` ("Stag#3"): the
// parts as child objects, an Animation holding every clip of the rig, and a
// poser that turns the playing clips into the parts' pose after each Update.
// Returns the Animation. The part objects carry the rig's part names ("Head").
platform::Animation* AddCreatureModel(platform::GameObject& root, std::string_view rigName);

// A hunted animal's body: the object `name` at `position` on the ground,
// turned by `yaw`, with the creature model (AddCreatureModel), an audio source
// for its cries, a body zone (Hit_Body with a capsule round the torso) on the
// object itself and, with `headZone`, a head zone (Hit_Head with a sphere) on a
// child of the "Head" part, so it follows the head down to the grass. Both
// zones' objects bear `name`, which is what the animals compare hits with.
platform::GameObject* BuildAnimalBody(const std::string& name, std::string_view rigName, platform::Vector3 position,
                                      float yaw, bool headZone);

// An empty object marking a waypoint, an escape or an attack point.
platform::Transform* PlaceMarker(const std::string& name, platform::Vector3 position, platform::Transform* parent);
// A camera point for the level set-ups: where the player object stands so
// that its eye is at `eye` (`eyeOffset` is the rig's eye above the player
// object), looking along `yaw` degrees.
platform::Transform* PlaceCameraPoint(const std::string& name, platform::Vector3 eye, float yaw,
                                      platform::Vector3 eyeOffset);
// The level bearing in degrees from `from` to `to` (0 along +Z, positive to the right).
float Bearing(platform::Vector3 from, platform::Vector3 to);

// The kill label: a 3D text that leaves its animal, rises and faces the main
// camera for five seconds. The stag sets its text.
platform::Prefab MakeKillLabelPrefab();

}  // namespace game
