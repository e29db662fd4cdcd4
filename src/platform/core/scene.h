#pragma once
// The scene the engine holds: its objects in creation order, its behaviours in
// creation order (the order every hook is called in), and what is due to be
// destroyed. Private to the engine except for the queries game code uses.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/game_object.h"

namespace platform {

class Scene {
 public:
  Scene(std::string name, int buildIndex);
  ~Scene();

  const std::string& name() const { return name_; }
  int buildIndex() const { return buildIndex_; }

  GameObject* CreateObject(std::string name, Transform* parent = nullptr);
  // Objects made between Begin and End wake together at End: every Awake (and
  // OnEnable) in creation order, as a loaded scene or an instantiated template does.
  void BeginConstruction();
  void EndConstruction();
  bool constructing() const { return constructionDepth_ > 0; }

  // Every live object in creation order (destroyed ones are skipped).
  std::vector<GameObject*> objects() const;
  std::vector<GameObject*> rootObjects() const;
  // The first live object, in creation order, for which `match` holds (finds
  // run every frame in places, so this walks the list without copying it).
  template <class Match>
  GameObject* FindObject(Match&& match) const {
    for (auto& o : objects_)
      if (o && !o->isDestroyed() && match(*o)) return o.get();
    return nullptr;
  }
  std::size_t objectCount() const;
  std::size_t behaviourCount() const;

  // --- the engine's frame steps ---
  void RunPendingStarts();
  void FixedUpdate();
  void Update();
  void LateUpdate();
  void OnGUI();
  // Destroys whatever is due (scaled time), then frees it.
  void EndOfFrame();
  // Destroys every object (scene unload).
  void DestroyAll();

  template <class F>
  void ForEachActiveBehaviour(F&& f) {
    for (std::size_t i = 0; i < behaviours_.size(); ++i) {
      Behaviour* b = behaviours_[i];
      if (b && b->started_ && b->isActiveAndEnabled()) f(b);
    }
  }

  // --- engine side, used by GameObject and Behaviour ---
  void RegisterBehaviour(Behaviour* b);
  void UnregisterBehaviour(Behaviour* b);
  void ScheduleDestroy(GameObject* object, double at);
  void ScheduleDestroy(Component* component, double at);
  void QueueAwake(Component* c) { awakeQueue_.push_back(c); }

 private:
  void DestroyNow(GameObject* object);
  void DestroyComponentNow(Component* component);
  void Compact();

  std::string name_;
  int buildIndex_;
  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<Behaviour*> behaviours_;
  std::vector<Behaviour*> pendingStart_;
  std::vector<Component*> awakeQueue_;
  struct PendingDestroy {
    Ref<Object> target;
    bool isObject;
    double at;
  };
  std::vector<PendingDestroy> pendingDestroy_;
  int constructionDepth_ = 0;
  bool needsCompact_ = false;
};

}  // namespace platform
