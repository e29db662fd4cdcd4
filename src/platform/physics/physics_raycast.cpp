// Ray casts: the nearest hit and all hits, filtered by layer and trigger flag.
#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/physics/bullet_math.h"
#include "platform/physics/physics_world.h"

namespace platform {
namespace physics_detail {
namespace {

// The filter both callbacks inherit, so nearest and all-hits queries select colliders by the same
// rules.
struct Filtered {
  int layerMask;
  bool hitTriggers;
};

// For a compound, Bullet puts the child's index in m_triangleIndex; for a mesh it is the triangle.
// Simple shapes carry no shape info and give -1.
int ChildIndex(const btCollisionWorld::LocalRayResult& r) {
  return r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
}

btVector3 WorldNormal(const btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) {
  // A normal is a direction, so only the rotation is applied, not the position. A zero-length
  // normal falls back to straight up.
  btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                   : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
  return n.length2() > 0 ? n.normalized() : btVector3(0, 1, 0);
}

// Keeps the closest accepted hit. Bullet shortens the ray to the fraction addSingleResult returns,
// so later candidates must be nearer.
struct NearestCallback : btCollisionWorld::RayResultCallback, Filtered {
  explicit NearestCallback(Filtered f) : Filtered(f) {}
  Collider* collider = nullptr;
  btVector3 normal{0, 1, 0};

  // Asked once for a whole Bullet object before its shapes are tested; addSingleResult then checks
  // the individual collider, since one body can hold several.
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return PhysicsWorld::ObjectPasses(static_cast<const btCollisionObject*>(proxy->m_clientObject), layerMask,
                                      hitTriggers);
  }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
    Collider* c = PhysicsWorld::ColliderOf(r.m_collisionObject, ChildIndex(r));
    // A rejected hit returns the old fraction and leaves the ray's length as it was, so colliders
    // behind a filtered one are still found.
    if (!c || !PhysicsWorld::ColliderPasses(c, layerMask, hitTriggers) || r.m_hitFraction > m_closestHitFraction)
      return m_closestHitFraction;
    m_closestHitFraction = r.m_hitFraction;
    m_collisionObject = r.m_collisionObject;
    collider = c;
    normal = WorldNormal(r, normalInWorldSpace);
    return r.m_hitFraction;
  }
};

// Gathers one hit per collider. m_closestHitFraction is never lowered, so the ray keeps its full
// length throughout.
struct AllCallback : btCollisionWorld::RayResultCallback, Filtered {
  explicit AllCallback(Filtered f) : Filtered(f) {}
  struct Hit {
    Collider* collider;
    btScalar fraction;
    btVector3 normal;
  };
  std::vector<Hit> hits;

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return PhysicsWorld::ObjectPasses(static_cast<const btCollisionObject*>(proxy->m_clientObject), layerMask,
                                      hitTriggers);
  }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
    Collider* c = PhysicsWorld::ColliderOf(r.m_collisionObject, ChildIndex(r));
    if (!c || !PhysicsWorld::ColliderPasses(c, layerMask, hitTriggers)) return m_closestHitFraction;
    m_collisionObject = r.m_collisionObject;
    // A mesh crossed twice (a ridge of the terrain) is reported once, where the ray meets it first.
    auto same = std::find_if(hits.begin(), hits.end(), [c](const Hit& h) { return h.collider == c; });
    // Hits can arrive far one first: fractions 0.6 and then 0.4 on the same collider leave one
    // entry at 0.4 with that crossing's normal.
    if (same == hits.end()) hits.push_back({c, r.m_hitFraction, WorldNormal(r, normalInWorldSpace)});
    else if (r.m_hitFraction < same->fraction) *same = {c, r.m_hitFraction, WorldNormal(r, normalInWorldSpace)};
    return m_closestHitFraction;  // 1: keep collecting
  }
};

// Expects a unit direction; otherwise distance would not match the length from origin to point.
RaycastHit MakeHit(Collider* c, Vector3 origin, Vector3 direction, float distance, const btVector3& normal) {
  RaycastHit hit;
  hit.point = origin + direction * distance;
  hit.normal = FromBt(normal);
  hit.distance = distance;
  hit.collider = c;
  hit.transform = c->transform();
  hit.rigidbody = PhysicsWorld::BodyOf(c);
  return hit;
}

}  // namespace

// Rays are cut where they leave everything in the world: an "unlimited" ray then
// costs what a ray across the scene costs, and Bullet keeps its float precision.
float PhysicsWorld::ClipRay(Vector3 origin, Vector3 direction, float maxDistance) const {
  // Intersects the ray with the world's bounds axis by axis and returns the distance at which to
  // stop, or 0 when the ray misses them. Only the far end is cut; the ray still starts at its
  // origin.
  btVector3 lo, hi;
  broadphase_->getBroadphaseAabb(lo, hi);
  if (lo.x() > hi.x()) return 0;  // nothing in the world
  // The margin of 1 keeps surfaces on the very edge of the bounds from being cut off.
  const Vector3 boxLo = FromBt(lo) - Vector3(1), boxHi = FromBt(hi) + Vector3(1);
  // For bounds of -10 to 10 on x, padded to 11, a ray from x = -20 along +x enters at 9 and leaves
  // at 31, so an infinite maxDistance becomes 31. Starting tNear at 0 rejects bounds behind the
  // origin.
  float tNear = 0, tFar = maxDistance;
  for (int axis = 0; axis < 3; ++axis) {
    const float o = origin[axis], d = direction[axis];
    // A ray parallel to these two planes never crosses them, so it either lies between them or
    // misses; this also avoids dividing by almost zero.
    if (std::abs(d) < 1e-12f) {
      if (o < boxLo[axis] || o > boxHi[axis]) return 0;
      continue;
    }
    float t0 = (boxLo[axis] - o) / d, t1 = (boxHi[axis] - o) / d;
    // A negative direction meets the high side first.
    if (t0 > t1) std::swap(t0, t1);
    tNear = std::max(tNear, t0);
    tFar = std::min(tFar, t1);
    if (tNear > tFar) return 0;
  }
  return tFar;
}

// Tests terrains with RaycastField and everything else through Bullet, then keeps the nearer hit.
// A null `hit` asks only whether something was struck.
bool PhysicsWorld::Raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask, bool hitTriggers,
                           RaycastHit* hit) {
  // Comes first so that transforms moved since the last step count for this ray.
  Sync(false);
  const float len = glm::length(direction);
  // Written as negated comparisons so that NaN is rejected along with zero and negative values.
  if (!(len > 1e-12f) || !(maxDistance > 0)) return false;
  // From here on distances are in world units whatever length the caller's direction had: (0,0,5)
  // becomes (0,0,1).
  direction /= len;
  // The end point below is origin + direction * reach, which needs a finite reach even for an
  // infinite maxDistance.
  const float reach = ClipRay(origin, direction, maxDistance);
  if (!(reach > 0)) return false;
  // Terrains first: a hit there shortens the ray Bullet has to cast.
  float nearest = reach;
  Collider* ground = nullptr;
  Vector3 groundNormal(0, 1, 0);
  for (const ColliderRecord* rec : terrains_) {
    if (!rec->shape || !ColliderPasses(rec->owner, layerMask, hitTriggers)) continue;
    float d;
    Vector3 n;
    // `nearest` is also the search limit, so each terrain only has to be searched up to the best
    // hit so far.
    if (RaycastField(*rec, origin, direction, nearest, d, n) && d <= nearest) {
      nearest = d;
      ground = rec->owner;
      groundNormal = n;
    }
  }
  // The small extra length keeps a collider right at the ground from being lost to rounding. With
  // ground at 12 the ray is cast to 12.001.
  const float bulletReach = ground ? std::min(reach, nearest + 1e-3f) : reach;
  NearestCallback cb({layerMask, hitTriggers});
  world_->rayTest(ToBt(origin), ToBt(origin + direction * bulletReach), cb);
  // Fractions refer to the shortened ray: 0.5 of 12.001 is 6.0005, nearer than ground at 12. On an
  // exact tie the ground wins.
  if (cb.collider && (!ground || cb.m_closestHitFraction * bulletReach < nearest)) {
    if (hit) *hit = MakeHit(cb.collider, origin, direction, cb.m_closestHitFraction * bulletReach, cb.normal);
    return true;
  }
  if (!ground) return false;
  if (hit) *hit = MakeHit(ground, origin, direction, nearest, ToBt(groundNormal));
  return true;
}

// Unlike Raycast, no hit shortens the search: Bullet and each terrain are both tested over the
// full reach.
std::vector<RaycastHit> PhysicsWorld::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                                                 bool hitTriggers) {
  Sync(false);
  std::vector<RaycastHit> out;
  const float len = glm::length(direction);
  if (!(len > 1e-12f) || !(maxDistance > 0)) return out;
  direction /= len;
  const float reach = ClipRay(origin, direction, maxDistance);
  if (!(reach > 0)) return out;
  AllCallback cb({layerMask, hitTriggers});
  world_->rayTest(ToBt(origin), ToBt(origin + direction * reach), cb);
  for (const ColliderRecord* rec : terrains_) {
    if (!rec->shape || !ColliderPasses(rec->owner, layerMask, hitTriggers)) continue;
    float d;
    Vector3 n;
    // Dividing by reach puts terrain distances on the same 0 to 1 scale as Bullet's fractions, so
    // one sort orders both.
    if (RaycastField(*rec, origin, direction, reach, d, n)) cb.hits.push_back({rec->owner, d / reach, ToBt(n)});
  }
  // Bullet reports in no particular order: nearest first, ties by creation order.
  std::sort(cb.hits.begin(), cb.hits.end(), [](const AllCallback::Hit& a, const AllCallback::Hit& b) {
    if (a.fraction != b.fraction) return a.fraction < b.fraction;
    return a.collider->GetInstanceID() < b.collider->GetInstanceID();
  });
  out.reserve(cb.hits.size());
  // Multiplying by the same reach turns fractions back into distances: 0.25 of a reach of 40 is
  // 10.
  for (const auto& h : cb.hits) out.push_back(MakeHit(h.collider, origin, direction, h.fraction * reach, h.normal));
  return out;
}

}  // namespace physics_detail

// Without an explicit trigger argument, the global queriesHitTriggers is read at the time of each
// call.
bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, int layerMask) {
  return physics_detail::PhysicsWorld::Get().Raycast(origin, direction, maxDistance, layerMask, queriesHitTriggers,
                                                     &hit);
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask) {
  return physics_detail::PhysicsWorld::Get().Raycast(origin, direction, maxDistance, layerMask, queriesHitTriggers,
                                                     nullptr);
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, int layerMask,
                      bool hitTriggers) {
  return physics_detail::PhysicsWorld::Get().Raycast(origin, direction, maxDistance, layerMask, hitTriggers, &hit);
}

std::vector<RaycastHit> Physics::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, int layerMask) {
  return physics_detail::PhysicsWorld::Get().RaycastAll(origin, direction, maxDistance, layerMask, queriesHitTriggers);
}

std::vector<RaycastHit> Physics::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                                            bool hitTriggers) {
  return physics_detail::PhysicsWorld::Get().RaycastAll(origin, direction, maxDistance, layerMask, hitTriggers);
}

void Physics::SyncTransforms() { physics_detail::PhysicsWorld::Get().Sync(true); }

}  // namespace platform
