#pragma once
// The physics as the game sees it: colliders, rigid bodies, contacts, terrain,
// and ray casts against all of it. Bit i of a layer mask stands for layer i.
//
// Events come after each physics step, to the enabled behaviours of both
// objects (and of each side's rigid body's object, when that is another one):
// OnTriggerEnter and OnTriggerExit once when an overlap with a trigger starts
// and ends (a trigger notices colliders without bodies too), OnCollisionEnter
// once when two solid colliders start touching, one of them on a dynamic body.
// A collider switched off while overlapping says nothing more. Results are the
// same run after run: every world starts fresh with its scene.
#include <limits>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/physics/collider.h"
#include "platform/physics/collision.h"
#include "platform/physics/physics_module.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/terrain.h"

namespace platform {

class Transform;

struct RaycastHit {
  Vector3 point{0, 0, 0};
  Vector3 normal{0, 1, 0};  // surface normal at the hit, facing the ray's origin side
  float distance = 0;       // from the ray's origin
  Ref<Collider> collider;
  Ref<Transform> transform;  // the struck collider's transform
  Ref<Rigidbody> rigidbody;  // the body the collider is part of, if any
};

class Physics {
 public:
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();
  static constexpr int AllLayers = -1;
  static constexpr int IgnoreRaycastLayer = 1 << 2;
  // What a ray meets unless told otherwise: every layer except "ignore raycast" (2).
  static constexpr int DefaultRaycastLayers = ~IgnoreRaycastLayer;

  static inline Vector3 gravity{0, -9.81f, 0};
  // Whether rays stop at trigger colliders too (they do unless a call says
  // otherwise). Zones that shots must pass go on layer 2, which the default
  // mask and the bullets' mask leave out.
  static inline bool queriesHitTriggers = true;

  // The nearest collider along the ray within maxDistance whose object's layer is
  // in layerMask. A ray that starts inside a collider does not report that one.
  static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance = kInfinity,
                      int layerMask = DefaultRaycastLayers);
  static bool Raycast(Vector3 origin, Vector3 direction, float maxDistance = kInfinity,
                      int layerMask = DefaultRaycastLayers);
  static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, int layerMask,
                      bool hitTriggers);
  // Every collider along the ray (each once, at its nearest point), nearest first.
  static std::vector<RaycastHit> RaycastAll(Vector3 origin, Vector3 direction, float maxDistance = kInfinity,
                                            int layerMask = DefaultRaycastLayers);
  static std::vector<RaycastHit> RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                                            bool hitTriggers);

  // Moves every collider to where its transform now stands. Ray casts and steps
  // do this themselves; exposed for code that reads body poses directly.
  static void SyncTransforms();

  // Whether objects on these two layers touch at all (contacts and triggers);
  // rays are not affected. Every pair touches until told otherwise. A bullet
  // that leaves from inside the shooter's body, for one, must not be knocked
  // aside by it.
  static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
  static bool GetIgnoreLayerCollision(int layer1, int layer2);

  static bool LayerInMask(int layer, int layerMask) {
    return layer >= 0 && layer < 32 && ((static_cast<unsigned>(layerMask) >> layer) & 1u) != 0;
  }
};

}  // namespace platform
