#pragma once
// A soft dark blob on the ground under a creature or a prop, so it stands on the
// ground instead of hovering over it. Real shadow maps would cost a second pass
// over the scene on the software renderer; a blob under each thing is what a
// player reads as "it touches the ground", for one small transparent disc.
//
// The blob lies on the active terrain, tilted to its slope, and is fitted each
// frame to where the owner's parts are (a standing stag casts a long narrow one,
// a fallen one a wide one on the side its legs lie). It fades as the owner
// rises off the ground, so a bird high in the sky casts none.
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/render/render.h"

namespace platform {
struct TerrainData;
}

namespace game {

class ContactShadow : public platform::Behaviour {
 public:
  // How far past the parts' boxes the blob reaches, in metres.
  float margin = 0.12f;
  // Heights of the owner's origin above the ground over which the blob fades out.
  float fadeFrom = 0.6f, fadeTo = 3.0f;
  // False: fitted once (props that never move), true: every frame.
  bool follow = true;

  // The disc every blob draws with: radius 1 in XZ, dark at the middle, clear at the rim.
  static const platform::MeshPtr& BlobMesh();
  static const platform::MaterialPtr& BlobMaterial();
  // The same disc's shape as data, for content that bakes blobs into its own meshes.
  static platform::MeshData BlobData(int segments, float strength);  // strength: alpha at the middle

  // Adds a blob to `owner` (nothing if it has one).
  static ContactShadow* AddTo(platform::GameObject& owner, bool follow = true);

  // The height of the ground as drawn, where it differs from the terrain's own
  // heights (a drawn mesh coarser than the heightmap); used while `groundTerrain`
  // is the active terrain's data. Without it the terrain's heights are used.
  // Weak, so a terrain that went with its scene is never taken for the next
  // scene's terrain, even where the new one is made at the same address.
  static inline std::function<float(float x, float z)> groundHeight;
  static inline std::weak_ptr<const platform::TerrainData> groundTerrain;

  platform::Transform* blob() const { return blob_.get(); }
  // Fits and places the blob now (normally done in LateUpdate).
  void Place();

 protected:
  void Start() override;
  void LateUpdate() override;

 private:
  platform::Ref<platform::Transform> blob_;
  std::vector<platform::Ref<platform::Transform>> parts_;
  bool placed_ = false;
};

}  // namespace game
