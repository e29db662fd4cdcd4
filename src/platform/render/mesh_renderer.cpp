/*
 * Registers each renderer from awake to destroy, gives it a private material on demand and
 * computes its world box from the mesh bounds.
 */
#include "platform/render/mesh_renderer.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/render/renderer.h"

namespace platform {

const std::vector<MeshRenderer*>& MeshRenderer::All() { return Registry<MeshRenderer>::All(); }

void MeshRenderer::EngineAwake() {
  Behaviour::EngineAwake();
  InstallRenderModule();
  registry_.Join(this);
}

void MeshRenderer::EngineDestroy() {
  registry_.Leave();
  Behaviour::EngineDestroy();
}

Material* MeshRenderer::material() {
  // A sharedMaterial replaced since the last call no longer equals own_ and is cloned anew. The
  // null test covers the case where both are empty, which would compare equal and return null.
  if (!own_ || sharedMaterial != own_) {
    own_ = sharedMaterial ? sharedMaterial->Clone() : std::make_shared<Material>(Shader::Find("Standard"));
    sharedMaterial = own_;
  }
  return sharedMaterial.get();
}

BoundingBox MeshRenderer::worldBounds() const {
  if (!mesh) return {transform()->position(), {0, 0, 0}};
  return TransformBounds(mesh->bounds(), transform()->localToWorldMatrix());
}

BoundingBox MeshRenderer::TransformBounds(const BoundingBox& b, const Matrix4x4& m) {
  Vector3 c = Vector3(m * Vector4(b.center, 1.0f));
  // The extents of a transformed box: each world axis gathers |M| times the local extents.
  glm::mat3 a(m);
  Vector3 e{0, 0, 0};
  // Absolute values stop rotation signs from cancelling: a quarter turn about Z takes extents (2,
  // 1, 0) to (1, 2, 0).
  for (int col = 0; col < 3; ++col) e += glm::abs(a[col]) * b.extents[col];
  return {c, e};
}

}  // namespace platform
