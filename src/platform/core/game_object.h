#pragma once
// A scene object: name, tag, layer, active flag, a Transform and its components.
// Objects live in the current Scene and die with it.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/core/transform.h"

namespace platform {

class Scene;

class GameObject : public Object {
 public:
  std::string name;
  std::string tag = "Untagged";
  int layer = 0;  // 0..31

  // Makes an object in the active scene (at the origin, or under `parent`).
  static GameObject* Create(std::string name, Transform* parent = nullptr);

  Transform* transform() const { return transform_; }
  Scene* scene() const { return scene_; }
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);
  bool CompareTag(std::string_view t) const { return tag == t; }
  // True from Destroy's taking effect until the object is freed at the end of that frame.
  bool isDestroyed() const { return destroyed_; }

  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = owned.get();
    Attach(std::move(owned));
    return raw;
  }
  template <class T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
  }
  // Searches this object, then its children depth first; inactive ones only when asked.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (Transform* c : transform_->children())
      if (auto* t = c->gameObject()->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren<T>(out, includeInactive);
    return out;
  }
  template <class T>
  T* GetComponentInParent() const {
    for (Transform* t = transform_; t; t = t->parent())
      if (auto* c = t->gameObject()->GetComponent<T>()) return c;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Active objects of the active scene only, as a game engine finds them.
  static GameObject* Find(std::string_view name);
  static GameObject* FindWithTag(std::string_view tag);
  static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

  // Engine side: recomputes activeInHierarchy below this object after a change.
  void HierarchyChanged();

 private:
  friend class Scene;
  GameObject(Scene* scene, std::string name);
  void Attach(std::unique_ptr<Component> component);
  void DeliverActivation(bool nowActive);
  void RemoveComponent(Component* c);
  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    for (Transform* c : transform_->children()) c->gameObject()->CollectInChildren<T>(out, includeInactive);
  }

  Scene* scene_;
  Transform* transform_ = nullptr;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool destroyed_ = false;
  std::size_t slot_ = 0;  // index in the scene's object list
  std::vector<std::unique_ptr<Component>> components_;
};

template <class T>
T* Component::GetComponent() const {
  return gameObject_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return gameObject_->GetComponentInChildren<T>(includeInactive);
}

// Takes effect at the end of the frame in which `delay` scaled seconds have passed.
void Destroy(GameObject* object, double delay = 0);
void Destroy(Component* component, double delay = 0);

}  // namespace platform
