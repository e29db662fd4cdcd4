/*
 * Keeps a scene object's components and passes its active state down the transform tree to them. A
 * component is attached, then woken, then activated; while the scene is constructing, it is queued
 * for waking instead. An object counts as active only when its own flag and its parent's combined
 * state are both set. Lookups, creation and destruction all go through a Scene.
 */
#include "platform/core/game_object.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/core/prefab.h"
#include "platform/core/scene.h"
#include "platform/core/time.h"

namespace platform {

// The Transform is wired up by hand, not through Attach, so it is the first component and is
// neither queued nor woken here.
GameObject::GameObject(Scene* scene, std::string n) : name(std::move(n)), scene_(scene) {
  auto t = std::make_unique<Transform>();
  transform_ = t.get();
  t->gameObject_ = this;
  components_.push_back(std::move(t));
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
  return Engine::Instance().scene().CreateObject(std::move(name), parent);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
  Component* c = component.get();
  c->gameObject_ = this;
  components_.push_back(std::move(component));
  if (auto* b = dynamic_cast<Behaviour*>(c)) scene_->RegisterBehaviour(b);
  if (!activeInHierarchy_) return;  // wakes when the object becomes active
  if (scene_->constructing()) {
    scene_->QueueAwake(c);
    return;
  }
  c->EngineAwake();
  // Waking runs hook code that may switch this object off, so the state is read again before
  // activating.
  if (c->gameObject_ && activeInHierarchy_) c->EngineActivate();
}

void GameObject::RemoveComponent(Component* c) {
  auto it = std::find_if(components_.begin(), components_.end(), [c](auto& p) { return p.get() == c; });
  if (it != components_.end()) components_.erase(it);
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  HierarchyChanged();
}

void GameObject::HierarchyChanged() {
  Transform* parent = transform_->parent();
  bool now = activeSelf_ && (!parent || parent->gameObject()->activeInHierarchy_);
  // An unchanged result ends the descent, since children depend on this object only through that
  // flag. For example, SetActive(true) under an inactive parent sets activeSelf_, but now stays
  // false and no component hears of it until the parent is activated.
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  DeliverActivation(now);
  // Copied because hooks run during the walk and could change the child list.
  std::vector<Transform*> kids = transform_->children();
  for (Transform* k : kids) k->gameObject()->HierarchyChanged();
}

void GameObject::DeliverActivation(bool nowActive) {
  // Copy: a hook may add components to this object.
  std::vector<Component*> list;
  list.reserve(components_.size());
  for (auto& c : components_) list.push_back(c.get());
  if (nowActive) {
    if (scene_->constructing()) {
      for (Component* c : list) scene_->QueueAwake(c);
      return;
    }
    // Two passes, so each component in the list has been woken before the first is activated. The
    // flag is checked each time because an activation hook may turn the object off again.
    for (Component* c : list) c->EngineAwake();
    for (Component* c : list)
      if (activeInHierarchy_) c->EngineActivate();
  } else {
    for (Component* c : list) c->EngineDeactivate();
  }
}

GameObject* GameObject::Find(std::string_view name) {
  return Engine::Instance().scene().FindObject(
      [&](const GameObject& go) { return go.activeInHierarchy_ && go.name == name; });
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
  return Engine::Instance().scene().FindObject(
      [&](const GameObject& go) { return go.activeInHierarchy_ && go.tag == tag; });
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
  std::vector<GameObject*> out;
  for (GameObject* go : Engine::Instance().scene().objects())
    if (go->activeInHierarchy_ && go->tag == tag) out.push_back(go);
  return out;
}

void Destroy(GameObject* object, double delay) {
  if (!object || object->isDestroyed()) return;
  object->scene()->ScheduleDestroy(object, Time::time + std::max(0.0, delay));
}

void Destroy(Component* component, double delay) {
  if (!component) return;
  component->gameObject()->scene()->ScheduleDestroy(component, Time::time + std::max(0.0, delay));
}

GameObject* Instantiate(const Prefab& prefab, Vector3 position, Quaternion rotation, Transform* parent) {
  Scene& scene = Engine::Instance().scene();
  // Construction begins before the object exists, so components the recipe adds are queued and
  // find position and rotation already set when they wake.
  scene.BeginConstruction();
  GameObject* go = scene.CreateObject(prefab.name, parent);
  go->transform()->SetPosition(position);
  go->transform()->SetRotation(rotation);
  if (prefab.build) prefab.build(*go);
  scene.EndConstruction();
  return go;
}

GameObject* Instantiate(const Prefab& prefab) { return Instantiate(prefab, vec3::zero, IdentityRotation()); }

}  // namespace platform
