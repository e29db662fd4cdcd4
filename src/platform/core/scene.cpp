/*
 * Owns the objects of a scene and drives its behaviours through waking, starting, the frame hooks
 * and destruction. New behaviours join both behaviours_ and pendingStart_, and the frame hooks
 * reach one only after RunPendingStarts has started it. Destruction is asked for with
 * ScheduleDestroy and carried out in EndOfFrame. Until then, and while hooks run, removed entries
 * become null instead of being erased, so the index loops and the slot_ numbers stay valid.
 * Compact closes the gaps at the end of the frame.
 */
#include "platform/core/scene.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/core/time.h"

namespace platform {

Scene::Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}

Scene::~Scene() { DestroyAll(); }

GameObject* Scene::CreateObject(std::string name, Transform* parent) {
  auto owned = std::unique_ptr<GameObject>(new GameObject(this, std::move(name)));
  GameObject* go = owned.get();
  // The object's index in objects_, which DestroyNow uses to free it without a search. It must be
  // taken before the push_back.
  go->slot_ = objects_.size();
  objects_.push_back(std::move(owned));
  if (parent) go->transform()->SetParent(parent, false);
  return go;
}

void Scene::BeginConstruction() { ++constructionDepth_; }

// Constructions may nest, and only the outermost End wakes anything. With A and B queued, the
// order is A's Awake, B's Awake, A's activation, B's activation.
void Scene::EndConstruction() {
  if (--constructionDepth_ > 0) return;
  // Wake everything made meanwhile: all Awakes first, then all OnEnables.
  std::vector<Component*> queue;
  // Taken over whole, because an Awake may build more objects. Those go into the now empty queue
  // and are woken by their own End, without disturbing this loop.
  queue.swap(awakeQueue_);
  std::vector<Ref<Component>> woken;
  for (Component* c : queue) {
    GameObject* go = c->gameObject();
    if (go->isDestroyed() || !go->activeInHierarchy()) continue;
    // Held as a Ref because a later Awake may destroy this component. The second loop then reads
    // null and passes over it.
    woken.emplace_back(c);
    c->EngineAwake();
  }
  for (auto& ref : woken)
    if (Component* c = ref.get(); c && c->gameObject()->activeInHierarchy()) c->EngineActivate();
}

std::vector<GameObject*> Scene::objects() const {
  std::vector<GameObject*> out;
  out.reserve(objects_.size());
  for (auto& o : objects_)
    if (o && !o->isDestroyed()) out.push_back(o.get());
  return out;
}

std::vector<GameObject*> Scene::rootObjects() const {
  std::vector<GameObject*> out;
  for (auto& o : objects_)
    if (o && !o->isDestroyed() && !o->transform()->parent()) out.push_back(o.get());
  return out;
}

// Goes through objects() so that objects already marked destroyed are not counted.
std::size_t Scene::objectCount() const { return objects().size(); }

std::size_t Scene::behaviourCount() const {
  return static_cast<std::size_t>(
      std::count_if(behaviours_.begin(), behaviours_.end(), [](auto* b) { return b != nullptr; }));
}

void Scene::RegisterBehaviour(Behaviour* b) {
  b->slot_ = static_cast<int>(behaviours_.size());
  behaviours_.push_back(b);
  pendingStart_.push_back(b);
}

// Nulls the entries where they stand, since this can happen in the middle of a hook pass over the
// same lists. With slot_ at -1, a second call finds nothing to clear.
void Scene::UnregisterBehaviour(Behaviour* b) {
  if (b->slot_ >= 0 && static_cast<std::size_t>(b->slot_) < behaviours_.size() && behaviours_[b->slot_] == b)
    behaviours_[b->slot_] = nullptr;
  b->slot_ = -1;
  std::replace(pendingStart_.begin(), pendingStart_.end(), b, static_cast<Behaviour*>(nullptr));
  needsCompact_ = true;
}

void Scene::RunPendingStarts() {
  if (pendingStart_.empty()) return;
  // A Start may create behaviours; those join the list and start in this same pass.
  for (std::size_t i = 0; i < pendingStart_.size(); ++i) {
    Behaviour* b = pendingStart_[i];
    // A behaviour that has not been awoken or is inactive keeps its entry and is tried again in a
    // later pass.
    if (!b || b->started_ || !b->awoken_ || !b->isActiveAndEnabled()) continue;
    // Both marks are set before the call, so a Start that leads back into this method cannot start
    // the same behaviour twice.
    b->started_ = true;
    pendingStart_[i] = nullptr;
    b->Start();
  }
  std::erase_if(pendingStart_, [](Behaviour* b) { return b == nullptr || b->started_; });
}

// This and the three hooks below also reach behaviours added during the pass, as the loop reads
// the size anew, but skip them until their Start has run.
void Scene::FixedUpdate() {
  ForEachActiveBehaviour([](Behaviour* b) { b->FixedUpdate(); });
}
void Scene::Update() {
  ForEachActiveBehaviour([](Behaviour* b) { b->Update(); });
}
void Scene::LateUpdate() {
  ForEachActiveBehaviour([](Behaviour* b) { b->LateUpdate(); });
}
void Scene::OnGUI() {
  ForEachActiveBehaviour([](Behaviour* b) { b->OnGUI(); });
}

// The flag records which overload was used, as the Ref holds only an Object and EndOfFrame must
// cast it back to the right type.
void Scene::ScheduleDestroy(GameObject* object, double at) {
  pendingDestroy_.push_back({Ref<Object>(object), true, at});
}
void Scene::ScheduleDestroy(Component* component, double at) {
  pendingDestroy_.push_back({Ref<Object>(component), false, at});
}

void Scene::EndOfFrame() {
  if (!pendingDestroy_.empty()) {
    std::vector<PendingDestroy> due;
    // Moves the due entries to the back and keeps their order. At time 2.0, entries due at 1.5,
    // 3.0 and 2.0 leave 3.0 waiting and destroy 1.5, then 2.0.
    auto split = std::stable_partition(pendingDestroy_.begin(), pendingDestroy_.end(),
                                       [](const PendingDestroy& d) { return d.at > Time::time + 1e-9; });
    // Moved out of the member because an OnDestroy may schedule further destroys. Those wait for
    // the next EndOfFrame.
    due.assign(std::make_move_iterator(split), std::make_move_iterator(pendingDestroy_.end()));
    pendingDestroy_.erase(split, pendingDestroy_.end());
    for (auto& d : due) {
      Object* target = d.target.get();
      // Null when something earlier took it along, such as a parent destroyed in this same loop.
      if (!target) continue;
      if (d.isObject) DestroyNow(static_cast<GameObject*>(target));
      else DestroyComponentNow(static_cast<Component*>(target));
    }
  }
  if (needsCompact_) Compact();
}

void Scene::DestroyNow(GameObject* go) {
  if (go->destroyed_) return;
  // Set before any hook runs, so a destroy that comes back to this object returns at once.
  go->destroyed_ = true;
  // Children go first, so a parent's OnDestroy still sees a consistent world.
  std::vector<Transform*> kids = go->transform()->children();
  for (Transform* k : kids) DestroyNow(k->gameObject());
  // Deactivation has to come before EngineDestroy, while all components still exist.
  if (go->activeInHierarchy_) go->DeliverActivation(false);
  for (auto& c : go->components_) c->EngineDestroy();
  go->transform()->DetachFromParent();
  objects_[go->slot_].reset();  // frees it: every Ref to it and its components reads null
  needsCompact_ = true;
}

void Scene::DestroyComponentNow(Component* c) {
  if (c == c->gameObject()->transform()) return;  // an object's Transform goes with the object
  if (c->gameObject()->activeInHierarchy()) c->EngineDeactivate();
  c->EngineDestroy();
  c->gameObject()->RemoveComponent(c);
}

void Scene::DestroyAll() {
  for (std::size_t i = 0; i < objects_.size(); ++i) {
    GameObject* go = objects_[i].get();
    if (go && !go->destroyed_ && !go->transform()->parent()) DestroyNow(go);
  }
  // Takes what the first loop skipped for having a parent and no destroyed root took down.
  for (std::size_t i = 0; i < objects_.size(); ++i)
    if (objects_[i] && !objects_[i]->destroyed_) DestroyNow(objects_[i].get());
  objects_.clear();
  behaviours_.clear();
  pendingStart_.clear();
  pendingDestroy_.clear();
  awakeQueue_.clear();
  needsCompact_ = false;
}

// Renumbers after erasing. Of A, null, C, the last moves from slot 2 to slot 1, and with a stale
// slot_ DestroyNow would reset the wrong entry.
void Scene::Compact() {
  needsCompact_ = false;
  std::erase_if(objects_, [](const std::unique_ptr<GameObject>& o) { return o == nullptr; });
  for (std::size_t i = 0; i < objects_.size(); ++i) objects_[i]->slot_ = i;
  std::erase(behaviours_, nullptr);
  for (std::size_t i = 0; i < behaviours_.size(); ++i) behaviours_[i]->slot_ = static_cast<int>(i);
}

}  // namespace platform
