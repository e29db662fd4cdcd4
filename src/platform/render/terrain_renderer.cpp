/*
 * Creates the fallback terrain material on first call and never destroys it.
 */
#include "platform/render/terrain_renderer.h"

namespace platform {

const MaterialPtr& TerrainRenderer::DefaultMaterial() {
  static auto* m = new MaterialPtr(Material::Create("Terrain", "Default-Terrain"));
  return *m;
}

}  // namespace platform
