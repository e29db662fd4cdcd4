#pragma once
// What the hunting level scenes are built from: a hunting ground (the content
// kit's landscape and sky) and the hunted animals' bodies (the kit's animated
// creatures with the hit zones the animals' controllers rely on).
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/core/prefab.h"
#include "content/landscape.h"
#include "content/landscape_setup.h"

namespace platform {
class Terrain;
class Transform;
}  // namespace platform

namespace game {

class GrazingAnimal;

struct HuntingGround {
  platform::Terrain* terrain = nullptr;
  std::shared_ptr<const Landscape> land;
  SkyLights lights;  // "Main Light" (the sun, off at night) and "Fill Light"

  float Height(float x, float z) const;
  // The point on the ground at (x, z).
  platform::Vector3 Ground(float x, float z) const;
  // The spot the player stands on and the middle of the hunting ground.
  platform::Vector3 spot() const { return land->shootingSpot; }
  platform::Vector3 middle() const { return land->playCenter; }
};

// Builds the landscape (by its content-kit name) into the active scene with the
// content kit (BuildLandscapeObjects: the terrain "Terrain", the vegetation,
// colliders for trunks and stones) and the sky preset `sky` (the landscape's
// own when empty) with its lights and fog.
HuntingGround BuildHuntingGround(std::string_view landscape, std::string_view sky = {});

// A hunted animal's body: the content kit's creature `rigName` ("Stag#3")
// spawned as the object `name` at `position` on the ground, turned by `yaw`
// (its parts as child objects bearing the rig's part names, an Animation with
// every clip and the rig poser), with an audio source for its cries, a body
// zone (Hit_Body with a capsule round the torso) on the object itself and,
// with `headZone`, a head zone (Hit_Head with a sphere) on a child of the
// "Head" part, so it follows the head down to the grass. Both zones' objects
// bear `name`, which is what the animals compare hits with.
//
// Animals that bear one name die of one shot together, so every body gets a
// name of its own: a name another animal body of the scene already bears is
// followed by " 2", " 3" ... (and logged). A level that means a group to share
// a name and fall together says so with `shareName`.
platform::GameObject* BuildAnimalBody(const std::string& name, std::string_view rigName, platform::Vector3 position,
                                      float yaw, bool headZone, bool shareName = false);

// The level bearing in degrees from `from` to `to` (0 along +Z, positive to the right).
float Bearing(platform::Vector3 from, platform::Vector3 to);

// An animal's grazing loop: a circle of `radius` round (x, z), on which it
// starts `turn` degrees round.
struct GrazingLoop {
  float x, z;
  float turn;
  float radius;
  platform::Vector3 Home(const HuntingGround& ground) const { return ground.Ground(x, z); }
  // The point on the ground `degrees` on from the start.
  platform::Vector3 At(const HuntingGround& ground, float degrees) const;
};

// The hunted animal `Animal` (a GrazingAnimal) at the middle of its loop,
// facing its first waypoint, on its body (BuildAnimalBody).
template <class Animal>
Animal* PlaceGrazingAnimal(const std::string& name, std::string_view rigName, const HuntingGround& ground,
                           const GrazingLoop& loop, bool headZone) {
  const platform::Vector3 home = loop.Home(ground);
  platform::GameObject* go = BuildAnimalBody(name, rigName, home, Bearing(home, loop.At(ground, 0)), headZone);
  return go->AddComponent<Animal>();
}

// Gives the animal its body, its player and its grazing route: four markers
// under `markers`, named `legName` 1..4, at `turns` degrees round its loop.
void SetGrazingRoute(GrazingAnimal& animal, const HuntingGround& ground, const GrazingLoop& loop,
                     const std::string& legName, const float (&turns)[4], platform::Transform* player,
                     platform::Transform* markers);

// The hunter on the hunting ground's shooting spot: the player rig with its
// eye 1.7 units over the spot, the view starting `pitch` degrees up (down when
// negative), for scenes whose first quarry sits close below the knoll.
struct HunterStand {
  platform::Transform* player = nullptr;
  platform::Vector3 eye;        // the eye on the spot
  platform::Vector3 eyeOffset;  // the eye above the player object
  // A camera point with the eye 1.7 over the ground (dx, dz) off the spot, looking along `yaw`.
  platform::Transform* CameraPoint(const HuntingGround& ground, const std::string& name, float dx, float dz,
                                   float yaw) const;
};
HunterStand PlaceHunter(const HuntingGround& ground, float pitch = 0);

// An empty object marking a waypoint, an escape or an attack point.
platform::Transform* PlaceMarker(const std::string& name, platform::Vector3 position, platform::Transform* parent);
// A camera point for the level set-ups: where the player object stands so
// that its eye is at `eye` (`eyeOffset` is the rig's eye above the player
// object), looking along `yaw` degrees.
platform::Transform* PlaceCameraPoint(const std::string& name, platform::Vector3 eye, float yaw,
                                      platform::Vector3 eyeOffset);

// The kill label: a 3D text that leaves its animal, rises and faces the main
// camera for five seconds. The stag sets its text.
platform::Prefab MakeKillLabelPrefab();

}  // namespace game
