#include "content/rifle_view_model.h"

#include <string>

#include <cmath>

#include "platform/core/transform.h"
#include "platform/render/render.h"
#include "content/mesh_kit.h"
#include "content/creature_spawner.h"
#include "content/rifle_models.h"

namespace game {

using namespace platform;

namespace {

void AddMarkers(GameObject& rifle, const RifleInfo& info) {
  GameObject* shell = GameObject::Create("ShellSpawn", rifle.transform());
  shell->layer = rifle.layer;
  shell->transform()->localPosition = info.ejectPort;
  GameObject* muzzle = GameObject::Create("Muzzle", rifle.transform());
  muzzle->layer = rifle.layer;
  muzzle->transform()->localPosition = info.muzzle;
}

// The flash of a shot: a bright core and four tongues of flame thrown forward,
// white-yellow at the muzzle and fading to nothing at their tips.
MeshPtr MuzzleFlashMesh() {
  static MeshPtr mesh;
  if (mesh) return mesh;
  const Color hot(1.0f, 0.86f, 0.5f, 0.95f), tip(1.0f, 0.45f, 0.1f, 0.0f);
  MeshData m = Cone(0.03f, 0.19f, 8, hot);
  PaintGradient(m, {0, 1, 0}, 0, 0.19f, hot, tip);
  TransformMesh(m, TRS(Vector3(0), Rot(90)));  // along +Z, out of the barrel
  for (int i = 0; i < 4; ++i) {
    const float a = 90.0f * static_cast<float>(i) * Mathf::Deg2Rad;
    const Vector3 out(std::cos(a), std::sin(a), 0);
    MeshData tongue = Blade(Vector3(0), out * 0.085f + Vector3(0, 0, 0.07f), Vector3(-out.y, out.x, 0), 0.04f, hot);
    PaintGradient(tongue, glm::normalize(out * 0.085f + Vector3(0, 0, 0.07f)), 0, 0.11f, hot, tip);
    Append(m, tongue);
  }
  m.name = "MuzzleFlash";
  mesh = Mesh::Create(std::move(m));
  return mesh;
}

void AddMuzzleFlash(GameObject& rifle) {
  Transform* muzzle = rifle.transform()->Find("Muzzle");
  if (!muzzle) return;
  GameObject* flash = GameObject::Create("MuzzleFlash", muzzle);
  flash->layer = rifle.layer;
  flash->AddComponent<MeshRenderer>(MuzzleFlashMesh(), ContentMaterial("Tracer"));
  flash->SetActive(false);
}

}  // namespace

GameObject* SpawnRifleViewModel(int number, Transform* viewCamera, int layer) {
  const RifleInfo& info = GetRifleInfo(number);
  SpawnOptions options;
  options.layer = layer;
  options.shadow = false;
  // Turned in, the barrel running into the scene toward the line of sight
  // rather than climbing at it, dipped a touch so it lies flatter across the
  // lower right, and canted as a shooter's cheek on the stock tips it.
  constexpr float pitch = 2.0f, yaw = -7.0f, roll = 5.0f;
  GameObject* rifle = SpawnCreature("Rifle" + std::to_string(info.number), "Rifle" + std::to_string(info.number),
                                    info.viewOffset, Euler(pitch, yaw, roll), viewCamera, options);
  if (!rifle) return nullptr;
  AddMarkers(*rifle, info);
  AddMuzzleFlash(*rifle);
  return rifle;
}

GameObject* SpawnRifleDisplay(int number, Vector3 position, Quaternion rotation, Transform* parent, int layer) {
  const RifleInfo& info = GetRifleInfo(number);
  SpawnOptions options;
  options.layer = layer;
  options.withHands = false;
  options.shadow = false;
  options.animate = false;
  GameObject* rifle =
      SpawnCreature("Rifle" + std::to_string(info.number), "Rifle" + std::to_string(info.number) + "Display", position,
                    rotation, parent, options);
  if (rifle) AddMarkers(*rifle, info);
  return rifle;
}

}  // namespace game
