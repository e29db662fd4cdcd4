// Trigger and contact events, worked out from Bullet's contact manifolds after
// each step. A pair of colliders starts touching when a manifold point comes
// within reach (overlap for triggers, a touch for solids) and stops when its
// manifold has no points left; the gap between the two keeps a resting body
// from starting a new contact every time it settles by a hair.
#include <algorithm>
#include <functional>
#include <map>

#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/physics/bullet_math.h"
#include "platform/physics/physics_world.h"

namespace platform::physics_detail {
namespace {

// A solid contact starts within this gap; Bullet drops points beyond about 2 cm.
constexpr float kContactStartGap = 0.005f;

struct Touch {
  Collider* a = nullptr;  // the lower instance id
  Collider* b = nullptr;
  float closest = 1e30f;
  std::vector<ContactPoint> points;  // normals from b toward a
};

// The behaviours that hear about a collider: its own object's, and its rigid
// body's object's when that is another one.
std::vector<Ref<Behaviour>> Listeners(Collider* c) {
  std::vector<Ref<Behaviour>> out;
  auto add = [&out](GameObject* go) {
    for (auto& comp : go->components())
      if (auto* b = dynamic_cast<Behaviour*>(comp.get())) out.emplace_back(b);
  };
  add(c->gameObject());
  if (Rigidbody* rb = PhysicsWorld::BodyOf(c); rb && rb->gameObject() != c->gameObject()) add(rb->gameObject());
  return out;
}

void Deliver(Collider* self, const std::function<void(Behaviour*)>& call) {
  for (auto& ref : Listeners(self))
    if (Behaviour* b = ref.get(); b && b->isActiveAndEnabled()) call(b);
}

Collision MakeCollision(Collider* self, Collider* other, const std::vector<ContactPoint>& points, bool selfIsA,
                        Vector3 selfVelocity, Vector3 otherVelocity) {
  Collision c;
  c.collider = other;
  c.rigidbody = PhysicsWorld::BodyOf(other);
  c.transform = other->transform();
  c.gameObject = other->gameObject();
  c.relativeVelocity = selfVelocity - otherVelocity;
  c.contacts.reserve(points.size());
  for (ContactPoint p : points) {
    if (!selfIsA) p.normal = -p.normal;
    p.thisCollider = self;
    p.otherCollider = other;
    c.contacts.push_back(p);
  }
  return c;
}

}  // namespace

void PhysicsWorld::CollectAndDispatchEvents() {
  std::map<PairKey, Touch> now;
  const int manifolds = dispatcher_->getNumManifolds();
  for (int i = 0; i < manifolds; ++i) {
    const btPersistentManifold* m = dispatcher_->getManifoldByIndexInternal(i);
    const int count = m->getNumContacts();
    for (int j = 0; j < count; ++j) {
      const btManifoldPoint& p = m->getContactPoint(j);
      Collider* c0 = ColliderOf(m->getBody0(), p.m_index0);
      Collider* c1 = ColliderOf(m->getBody1(), p.m_index1);
      if (!c0 || !c1 || c0 == c1) continue;
      const bool swap = c1->GetInstanceID() < c0->GetInstanceID();
      Collider* a = swap ? c1 : c0;
      Collider* b = swap ? c0 : c1;
      Touch& t = now[PairKey{a->GetInstanceID(), b->GetInstanceID()}];
      t.a = a;
      t.b = b;
      t.closest = std::min(t.closest, static_cast<float>(p.getDistance()));
      ContactPoint cp;
      cp.point = FromBt((p.getPositionWorldOnA() + p.getPositionWorldOnB()) * 0.5f);
      // Bullet's normal lies on body 1 and points toward body 0.
      const Vector3 toBody0 = FromBt(p.m_normalWorldOnB);
      cp.normal = swap ? -toBody0 : toBody0;
      cp.separation = p.getDistance();
      t.points.push_back(cp);
    }
  }

  struct Event {
    enum Kind { TriggerExit, TriggerEnter, CollisionEnter } kind;
    Ref<Collider> a, b;
    std::vector<ContactPoint> points;
    Vector3 velocityA{0}, velocityB{0};
  };
  std::vector<Event> events;

  // Pairs that stopped touching: triggers say so (only while both are still in the world).
  for (auto it = touching_.begin(); it != touching_.end();) {
    if (now.count(it->first)) {
      ++it;
      continue;
    }
    if (it->second.trigger) {
      Collider* a = it->second.a.get();
      Collider* b = it->second.b.get();
      if (a && b && a->record_ && b->record_) events.push_back({Event::TriggerExit, a, b, {}, {}, {}});
    }
    it = touching_.erase(it);
  }
  // Pairs that started.
  for (auto& [key, t] : now) {
    if (touching_.count(key)) continue;
    const bool trigger = t.a->isTrigger || t.b->isTrigger;
    if (t.closest > (trigger ? 0.0f : kContactStartGap)) continue;
    touching_[key] = PairState{t.a, t.b, trigger};
    if (trigger) {
      events.push_back({Event::TriggerEnter, t.a, t.b, {}, {}, {}});
    } else {
      Vector3 va(0), vb(0);
      if (Rigidbody* rb = BodyOf(t.a); rb && rb->record_) va = rb->record_->preStepVelocity;
      if (Rigidbody* rb = BodyOf(t.b); rb && rb->record_) vb = rb->record_->preStepVelocity;
      events.push_back({Event::CollisionEnter, t.a, t.b, std::move(t.points), va, vb});
    }
  }

  // Delivered after the bookkeeping: handlers may move, disable or add colliders.
  for (Event& e : events) {
    Collider* a = e.a.get();
    Collider* b = e.b.get();
    if (!a || !b) continue;
    switch (e.kind) {
      case Event::TriggerExit:
        Deliver(a, [b](Behaviour* x) { x->OnTriggerExit(b); });
        if (Collider* a2 = e.a.get(); a2 && e.b.get()) Deliver(b, [a2](Behaviour* x) { x->OnTriggerExit(a2); });
        break;
      case Event::TriggerEnter:
        Deliver(a, [b](Behaviour* x) { x->OnTriggerEnter(b); });
        if (Collider* a2 = e.a.get(); a2 && e.b.get()) Deliver(b, [a2](Behaviour* x) { x->OnTriggerEnter(a2); });
        break;
      case Event::CollisionEnter: {
        const Collision forA = MakeCollision(a, b, e.points, true, e.velocityA, e.velocityB);
        const Collision forB = MakeCollision(b, a, e.points, false, e.velocityB, e.velocityA);
        Deliver(a, [&forA](Behaviour* x) { x->OnCollisionEnter(forA); });
        if (e.a.get() && e.b.get()) Deliver(b, [&forB](Behaviour* x) { x->OnCollisionEnter(forB); });
        break;
      }
    }
  }
}

}  // namespace platform::physics_detail
