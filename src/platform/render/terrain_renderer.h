#pragma once
// How a terrain is drawn. Every active Terrain is drawn by the renderer (its
// mesh rebuilt whenever its heights change); a TerrainRenderer on the same
// object picks the material, otherwise a shared material of the "Terrain"
// shader is used. The terrain's layer is its object's.
#include "platform/core/component.h"
#include "platform/render/material.h"

namespace platform {

class TerrainRenderer : public Behaviour {
 public:
  MaterialPtr material;

  // The material terrains without a TerrainRenderer are drawn with.
  static const MaterialPtr& DefaultMaterial();
};

}  // namespace platform
