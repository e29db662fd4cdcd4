/*
 * Copies each assigned light into the renderer's material in LateUpdate; without a renderer or
 * material nothing is written.
 */
#include "effects/synchronize_lights.h"

#include "platform/core/game_object.h"
#include "platform/core/transform.h"

namespace game {

using namespace platform;

namespace {

void Hand(Material& mat, const Light& light, const char* directionName, const char* colourName) {
  // The light shines along its local -Z; an unrotated light therefore gives (0, 0, -1).
  const Vector3 d = light.transform()->rotation() * Vector3(0, 0, -1);
  mat.SetVector(directionName, {d.x, d.y, d.z, 0});
  mat.SetColor(colourName, light.color);
}

}  // namespace

void SynchronizeLights::LateUpdate() {
  auto* renderer = GetComponent<MeshRenderer>();
  if (!renderer) return;
  Material* mat = renderer->material();
  if (!mat) return;
  if (Light* l = light0.get()) Hand(*mat, *l, "_LightDirection0", "_MyLightColor0");
  if (Light* l = light1.get()) Hand(*mat, *l, "_LightDirection1", "_MyLightColor1");
}

}  // namespace game
