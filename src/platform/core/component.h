#pragma once
// Components and behaviours. A Behaviour gets the engine's hooks in the frame
// order written down in engine.cpp. A disabled behaviour gets no update calls; an
// inactive object gets none at all.
#include <cstring>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/object.h"
#include "platform/core/routine.h"

namespace platform {

class GameObject;
class Transform;
class Collider;
class Collision;
class RenderTexture;
class Material;

class Component : public Object {
 public:
  GameObject* gameObject() const { return gameObject_; }
  Transform* transform() const;
  const std::string& name() const;
  const std::string& tag() const;
  bool CompareTag(std::string_view tag) const;

  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;

 protected:
  // The engine's part of a component's life; behaviours add their hooks on top.
  virtual void EngineAwake() {}
  virtual void EngineActivate() {}    // object became active with the component enabled
  virtual void EngineDeactivate() {}  // the reverse
  virtual void EngineDestroy() {}

 private:
  friend class GameObject;
  friend class Scene;
  GameObject* gameObject_ = nullptr;
};

class Behaviour : public Component {
 public:
  ~Behaviour() override;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool on);
  // Enabled, and on an object active in the hierarchy: the behaviour gets its calls.
  bool isActiveAndEnabled() const;

  // --- hooks (all optional) ---
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void FixedUpdate() {}
  virtual void OnGUI() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnTriggerEnter(Collider* /*other*/) {}
  virtual void OnTriggerExit(Collider* /*other*/) {}
  virtual void OnCollisionEnter(const Collision& /*collision*/) {}
  virtual void OnPointerEnter() {}
  virtual void OnPointerExit() {}
  virtual void OnPointerDown() {}
  // Keys or a pad pressed the focusable screen picture on this object.
  virtual void OnSubmit() {}
  // Cameras' image effects: get the camera's image and pass it on with Blit.
  virtual void OnRenderImage(RenderTexture* /*source*/, RenderTexture* /*destination*/) {}
  virtual bool HasRenderImage() const { return false; }
  // An image effect whose material's shader can be folded into the scene's
  // shaders (Shader::tintSource) may return that material, set for this frame:
  // when it is the camera's only effect, the renderer draws the camera's scene
  // through it straight to the screen and does not call OnRenderImage.
  virtual Material* SceneTint() { return nullptr; }

  // --- routines ---
  // Runs the routine at once up to its first wait; it then resumes after Update
  // each frame its wait is over, and ends when this object is deactivated or destroyed.
  RoutineId StartCoroutine(Routine routine);
  void StopCoroutine(RoutineId id);
  void StopAllCoroutines();

  // --- delayed calls (scaled time; held at time scale 0) ---
  template <class T>
  void Invoke(void (T::*method)(), double seconds) {
    InvokeCall([this, method] { (static_cast<T*>(this)->*method)(); }, seconds, MethodKey(method));
  }
  template <class T>
  void CancelInvoke(void (T::*method)()) {
    CancelInvokeKey(MethodKey(method));
  }
  template <class T>
  bool IsInvoking(void (T::*method)()) const {
    return IsInvokingKey(MethodKey(method));
  }
  void CancelInvoke();  // every pending call of this behaviour
  bool IsInvoking() const;

  // --- messages by name ---
  // SendMessage(object, name) calls this handler; without a handler the message is ignored.
  void OnMessage(std::string name, std::function<void()> handler);
  bool HandleMessage(std::string_view name);

 protected:
  void EngineAwake() override;
  void EngineActivate() override;
  void EngineDeactivate() override;
  void EngineDestroy() override;

 private:
  friend class Scene;
  friend class Engine;
  template <class M>
  static std::string MethodKey(M method) {
    std::string key(sizeof(method), '\0');
    std::memcpy(key.data(), &method, sizeof(method));
    return key;
  }
  void InvokeCall(std::function<void()> call, double seconds, std::string key);
  void CancelInvokeKey(const std::string& key);
  bool IsInvokingKey(const std::string& key) const;

  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool onEnableCalled_ = false;  // OnEnable delivered and OnDisable not yet
  int slot_ = -1;                // index in the scene's behaviour list
  std::vector<std::pair<std::string, std::function<void()>>> messages_;
};

// Calls every handler registered under `name` on the components of `object`.
void SendMessage(GameObject* object, std::string_view name);

}  // namespace platform
