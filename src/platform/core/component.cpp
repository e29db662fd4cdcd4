/*
 * Moves a behaviour through waking, enabling, disabling and destruction, and hands its routines
 * and delayed calls to the engine's scheduler with the behaviour as owner. SetEnabled,
 * EngineActivate and EngineDeactivate share onEnableCalled_, which pairs OnEnable with OnDisable
 * whichever of them comes first. Messages are plain name and handler pairs kept on the behaviour
 * itself.
 */
#include "platform/core/component.h"

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"

namespace platform {

Transform* Component::transform() const { return gameObject_ ? gameObject_->transform() : nullptr; }
const std::string& Component::name() const { return gameObject_->name; }
const std::string& Component::tag() const { return gameObject_->tag; }
bool Component::CompareTag(std::string_view t) const { return gameObject_->tag == t; }

Behaviour::~Behaviour() {
  if (gameObject()) gameObject()->scene()->UnregisterBehaviour(this);
  // OnDestroy runs after EngineDestroy has cancelled everything, so whatever it queues is dropped
  // here.
  Engine::Instance().routines().StopAll(this);
  Engine::Instance().routines().CancelDelayedCalls(this, nullptr);
}

bool Behaviour::isActiveAndEnabled() const { return enabled_ && gameObject() && gameObject()->activeInHierarchy(); }

void Behaviour::SetEnabled(bool on) {
  if (enabled_ == on) return;
  // Set before the hooks run, so isActiveAndEnabled() already gives the new answer inside them.
  enabled_ = on;
  // Before waking or on an inactive object only the flag changes; EngineActivate delivers OnEnable
  // later.
  if (!gameObject() || !gameObject()->activeInHierarchy() || !awoken_) return;
  if (on && !onEnableCalled_) {
    // Raised before the hook, so a SetEnabled(false) made inside OnEnable still delivers
    // OnDisable.
    onEnableCalled_ = true;
    OnEnable();
  } else if (!on && onEnableCalled_) {
    onEnableCalled_ = false;
    OnDisable();
  }
}

void Behaviour::EngineAwake() {
  if (awoken_) return;
  awoken_ = true;
  Awake();
}

void Behaviour::EngineActivate() {
  if (!awoken_ || !enabled_ || onEnableCalled_) return;
  onEnableCalled_ = true;
  OnEnable();
}

void Behaviour::EngineDeactivate() {
  if (onEnableCalled_) {
    onEnableCalled_ = false;
    OnDisable();
  }
  // Deactivating an object ends its routines and pending calls.
  StopAllCoroutines();
  CancelInvoke();
}

void Behaviour::EngineDestroy() {
  StopAllCoroutines();
  CancelInvoke();
  // A behaviour that never woke gets no OnDestroy.
  if (awoken_) OnDestroy();
}

RoutineId Behaviour::StartCoroutine(Routine routine) {
  if (!gameObject() || !gameObject()->activeInHierarchy()) return 0;  // inactive objects run no routines
  return Engine::Instance().routines().Start(this, std::move(routine));
}

void Behaviour::StopCoroutine(RoutineId id) { Engine::Instance().routines().Stop(id); }
void Behaviour::StopAllCoroutines() { Engine::Instance().routines().StopAll(this); }

void Behaviour::InvokeCall(std::function<void()> call, double seconds, std::string key) {
  Engine::Instance().routines().AddDelayedCall(this, std::move(call), seconds, std::move(key));
}
void Behaviour::CancelInvokeKey(const std::string& key) {
  Engine::Instance().routines().CancelDelayedCalls(this, &key);
}
bool Behaviour::IsInvokingKey(const std::string& key) const {
  return Engine::Instance().routines().HasDelayedCall(this, &key);
}
void Behaviour::CancelInvoke() { Engine::Instance().routines().CancelDelayedCalls(this, nullptr); }
bool Behaviour::IsInvoking() const { return Engine::Instance().routines().HasDelayedCall(this, nullptr); }

void Behaviour::OnMessage(std::string name, std::function<void()> handler) {
  messages_.emplace_back(std::move(name), std::move(handler));
}

bool Behaviour::HandleMessage(std::string_view name) {
  bool handled = false;
  for (auto& [n, h] : messages_)
    if (n == name) {
      // Handlers sharing a name all run, in the order they were registered.
      h();
      handled = true;
    }
  return handled;
}

void SendMessage(GameObject* object, std::string_view name) {
  if (!object) return;
  // Targets are gathered before any handler runs, so one that adds or removes components cannot
  // upset the loop over them; get() is checked for null before each call.
  std::vector<Ref<Behaviour>> targets;
  for (auto& c : object->components())
    if (auto* b = dynamic_cast<Behaviour*>(c.get())) targets.emplace_back(b);
  for (auto& t : targets)
    if (Behaviour* b = t.get()) b->HandleMessage(name);
}

}  // namespace platform
