/*
 * Brings a bird down: each FallStep measures the gap between the bird's lowest collider point and
 * the surface below, then either lets it drop or lands it. The drop itself is left to a Rigidbody
 * on the myobject carrier, which is made kinematic at landing. The flags grounded, counter and
 * fallen carry progress from call to call, so FallStep has to be called repeatedly, not once.
 */
#include "animals/bird_fall.h"

#include <algorithm>
#include <vector>

#include "platform/core/log.h"
#include "platform/core/transform.h"

namespace game {

using namespace platform;

namespace {

// The lowest and highest world height of a solid collider's shape.
bool ShapeSpan(const Collider& c, float& low, float& high) {
  const ColliderShape s = c.shape();
  const Transform& t = *c.transform();
  const Vector3 scale = glm::abs(t.lossyScale());
  // Radii grow by the largest axis scale: with a scale of (1, 2, 1), a radius of 0.5 counts as 1.
  const float grow = std::max({scale.x, scale.y, scale.z});
  auto span = [&](Vector3 p, float r) {
    low = std::min(low, p.y - r);
    high = std::max(high, p.y + r);
  };
  switch (s.kind) {
    case ColliderShape::Kind::Box:
      for (int i = 0; i < 8; ++i) {
        // The bits of i pick the signs: 5 is binary 101, giving +x, -y, +z. All eight corners are
        // transformed because rotation can make any of them the lowest.
        const Vector3 corner = s.center + 0.5f * s.size * Vector3(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1);
        span(t.TransformPoint(corner), 0);
      }
      return true;
    case ColliderShape::Kind::Sphere: span(t.TransformPoint(s.center), s.radius * grow); return true;
    case ColliderShape::Kind::Capsule: {
      Vector3 axis(0, 0, 0);
      // Distance from the centre to each cap's centre: height 2 and radius 0.5 give 0.5. A capsule
      // shorter than its caps clamps to 0 and measures as a sphere.
      axis[s.direction] = std::max(0.0f, 0.5f * s.height - s.radius);
      span(t.TransformPoint(s.center + axis), s.radius * grow);
      span(t.TransformPoint(s.center - axis), s.radius * grow);
      return true;
    }
    default: return false;  // meshes and terrains are never a bird's own
  }
}

bool IsUnder(const Transform* t, std::initializer_list<const Transform*> roots) {
  for (const Transform* r : roots)
    if (r && t->IsChildOf(r)) return true;
  return false;
}

}  // namespace

Routine BirdFall::waitforfall() {
  co_await NextFrame();
  fallen = true;
}

void BirdFall::MeasureHeight(Behaviour& self, Transform& body) {
  GameObject* carrier = myobject.get();
  const Transform* mine[] = {self.transform(), &body, carrier ? carrier->transform() : nullptr};
  auto own = [&](const Collider* c) { return c && IsUnder(c->transform(), {mine[0], mine[1], mine[2]}); };

  // The bird's extent from its own solid colliders; without any, its origin.
  float low = body.position().y, high = low;
  bool any = false;
  for (const Transform* root : mine) {
    if (!root) continue;
    for (Collider* c : root->gameObject()->GetComponentsInChildren<Collider>())
      if (c->enabled() && !c->isTrigger) {
        float l = 1e30f, h = -1e30f;
        if (!ShapeSpan(*c, l, h)) continue;
        // The first shape replaces the origin's height; later ones only widen the span.
        low = any ? std::min(low, l) : l;
        high = any ? std::max(high, h) : h;
        any = true;
      }
  }
  // From the top of the bird, so a body whose origin has sunk into the ground still finds it.
  Vector3 origin = body.position();
  origin.y = std::max(origin.y, high);
  for (const RaycastHit& h : Physics::RaycastAll(origin, vec3::down)) {
    // The ray starts at the bird's top and can meet its own colliders first. If nothing else is
    // hit, hit and heightAboveGround keep their previous values.
    if (own(h.collider.get())) continue;
    hit = h;
    heightAboveGround = low - h.point.y;
    return;
  }
}

bool BirdFall::FallStep(Behaviour& self, Transform* body, std::string_view landingClip) {
  if (!body) return false;
  MeasureHeight(self, *body);
  GameObject* carrier = myobject.get();
  Rigidbody* rb = carrier ? carrier->GetComponent<Rigidbody>() : nullptr;
  Animation* clips = body->GetComponent<Animation>();
  if (heightAboveGround < kLandingHeight) {
    if (!grounded && rb && !rb->isKinematic && heightAboveGround > 0) {
      // Caught up to a frame's fall above the ground: set it down on the grass.
      carrier->transform()->SetPosition(carrier->transform()->position() - Vector3(0, heightAboveGround, 0));
      heightAboveGround = 0;
    }
    // Kinematic bodies ignore gravity, so physics stops pulling the bird down.
    if (rb) rb->isKinematic = true;
    grounded = true;
  } else if (!grounded) {
    if (clips) clips->Play("falling");
    if (!falltogroundplayed) {
      falltogroudname = falltogroud ? falltogroud->name : "";
      Animation* own = self.GetComponent<Animation>();
      if (own && !falltogroudname.empty() && own->IsPlaying(falltogroudname)) {
        if (!carrier) {
          if (!reportedNoCarrier_)
            Debug::Log("animals", self.gameObject()->name + " has nothing to fall with (myobject)");
          reportedNoCarrier_ = true;
        } else {
          Rigidbody* body = carrier->GetComponent<Rigidbody>();
          if (!body) body = carrier->AddComponent<Rigidbody>();
          body->mass = kFallingMass;
          falltogroundplayed = true;
        }
      }
    }
  }
  if (!grounded) return false;
  // Nothing here clears grounded, so this also holds a landed bird whose measured height rises
  // past kLandingHeight again.
  if (rb) rb->isKinematic = true;
  // Set by waitforfall a frame after landing; from then on the landing clip is no longer replayed.
  if (fallen) return false;
  if (clips) clips->Play(landingClip);
  // Read before it is cleared, so the landing is reported by one call and not repeated.
  const bool landedNow = counter;
  counter = false;
  self.StartCoroutine(waitforfall());
  return landedNow;
}

}  // namespace game
