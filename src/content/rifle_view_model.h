#pragma once
// A rifle as the player holds it: the rig of rifle `number` under the view
// camera at its place low on the right, with its clip player ("Idle", "Shoot",
// "Reload", "Bolt") and poser, and two marker children the rifle component
// wants: "ShellSpawn" at the ejection port (its right side points the way cases
// fly) and "Muzzle" at the end of the barrel, which holds the shot's flash
// ("MuzzleFlash", hidden until the rifle shows it). Draw it with a camera of its own
// (near plane 0.01 to 0.02) so the stock is not cut off.
#include "platform/core/game_object.h"

namespace game {

platform::GameObject* SpawnRifleViewModel(int number, platform::Transform* viewCamera, int layer);
// The rifle alone on a stand, for the gun shop and the gallery: no hands.
platform::GameObject* SpawnRifleDisplay(int number, platform::Vector3 position, platform::Quaternion rotation,
                                        platform::Transform* parent = nullptr, int layer = 0);

}  // namespace game
