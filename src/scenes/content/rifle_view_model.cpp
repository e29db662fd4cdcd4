#include "scenes/content/rifle_view_model.h"

#include <string>

#include "platform/core/transform.h"
#include "scenes/content/creature_spawner.h"
#include "scenes/content/rifle_models.h"

namespace game {

using namespace platform;

namespace {

void AddMarkers(GameObject& rifle, const RifleInfo& info) {
  GameObject* shell = GameObject::Create("ShellSpawn", rifle.transform());
  shell->layer = rifle.layer;
  // Local to the rifle, so the marker follows however the rifle is placed or turned.
  shell->transform()->localPosition = info.ejectPort;
  GameObject* muzzle = GameObject::Create("Muzzle", rifle.transform());
  muzzle->layer = rifle.layer;
  // The z already includes the muzzle device: rifle 2 gives 0.12 + 0.68 + 0.07 = 0.87.
  muzzle->transform()->localPosition = info.muzzle;
}

}  // namespace

GameObject* SpawnRifleViewModel(int number, Transform* viewCamera, int layer) {
  const RifleInfo& info = GetRifleInfo(number);
  SpawnOptions options;
  options.layer = layer;
  options.shadow = false;
  GameObject* rifle = SpawnCreature("Rifle" + std::to_string(info.number), "Rifle" + std::to_string(info.number),
                                    info.viewOffset, Quaternion(1, 0, 0, 0), viewCamera, options);
  if (!rifle) return nullptr;
  AddMarkers(*rifle, info);
  return rifle;
}

GameObject* SpawnRifleDisplay(int number, Vector3 position, Quaternion rotation, Transform* parent, int layer) {
  const RifleInfo& info = GetRifleInfo(number);
  SpawnOptions options;
  options.layer = layer;
  options.withHands = false;
  options.shadow = false;
  // A display rifle has no hands, clips or flash, but keeps its markers.
  options.animate = false;
  GameObject* rifle =
      SpawnCreature("Rifle" + std::to_string(info.number), "Rifle" + std::to_string(info.number) + "Display", position,
                    rotation, parent, options);
  if (rifle) AddMarkers(*rifle, info);
  return rifle;
}

}  // namespace game
