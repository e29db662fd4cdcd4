#pragma once
// Draws a mesh with a material at its object's transform, on the cameras whose
// culling mask holds the object's layer. Works headless (it is only data there).
#include <vector>

#include "platform/core/component.h"
#include "platform/core/registry.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"

namespace platform {

class MeshRenderer : public Behaviour {
 public:
  MeshRenderer() = default;
  MeshRenderer(MeshPtr mesh, MaterialPtr material) : mesh(std::move(mesh)), sharedMaterial(std::move(material)) {}

  MeshPtr mesh;
  // Shared with every renderer that was given the same material.
  MaterialPtr sharedMaterial;
  // This renderer's own material: a copy of the shared one made on first use,
  // so changing it changes this object alone.
  Material* material();

  // World-space box around the mesh (the mesh's box carried through the transform).
  BoundingBox worldBounds() const;
  // The same for a box and a world matrix already at hand.
  static BoundingBox TransformBounds(const BoundingBox& local, const Matrix4x4& localToWorld);

  // Every renderer of the scene, enabled or not, in creation order.
  static const std::vector<MeshRenderer*>& All();

 protected:
  void EngineAwake() override;
  void EngineDestroy() override;

 private:
  MaterialPtr own_;  // the copy material() made, while it is still the one in use
  Registry<MeshRenderer>::Entry registry_;
};

}  // namespace platform
