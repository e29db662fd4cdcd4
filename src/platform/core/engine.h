#pragma once
// The engine: one scene at a time, the frame loop, the routine scheduler and the
// plugged-in modules. Process-wide; tests make a fresh one with Engine::Reset().
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/engine_module.h"
#include "platform/core/routine_scheduler.h"
#include "platform/core/scene.h"

namespace platform {

// An asynchronous scene load: progress rises to 0.9 and waits there while
// allowSceneActivation is false; once allowed, the scene is built at the end of
// that frame and isDone turns true.
struct AsyncOperation {
  float progress = 0;
  bool isDone = false;
  bool allowSceneActivation = true;
};

// What a scene is made from: its name, its build index and the function that builds it.
struct SceneEntry {
  std::string name;
  int buildIndex = -1;
  std::function<void(Scene&)> build;
};

class Engine {
 public:
  static Engine& Instance();
  ~Engine();
  // A fresh engine: empty scene "Empty" (index -1), clock at 0, no routines.
  // Modules stay plugged in; class-level game state is untouched.
  static void Reset();

  Scene& scene() { return *scene_; }
  RoutineScheduler& routines() { return routines_; }

  // One frame of `frames60` 60 Hz frames of real time (1 in the headless runner).
  void Frame(double frames60 = 1.0);

  void AddModule(EngineModule* module);
  void RemoveModule(EngineModule* module);
  const std::vector<EngineModule*>& modules() const { return modules_; }
  template <class T>
  T* FindModule() const {
    for (auto* m : modules_)
      if (auto* t = dynamic_cast<T*>(m)) return t;
    return nullptr;
  }

  // Scene loading: the change happens at the end of the current frame.
  void RequestLoad(SceneEntry entry);
  std::shared_ptr<AsyncOperation> RequestLoadAsync(SceneEntry entry);
  // Builds the scene now (start-up, tests).
  void LoadNow(const SceneEntry& entry);
  bool loadPending() const { return pendingLoad_ != nullptr; }

  // Called once per scene change, after the new scene's objects have woken.
  std::function<void(Scene&)> onSceneLoaded;

  int maxPhysicsStepsPerFrame = 20;

 private:
  Engine();
  // A hook may plug in a module (a component installing its own on first use),
  // so the loops go by index over the list as it grows.
  template <class F>
  void ForEachModule(F&& f) {
    for (std::size_t i = 0; i < modules_.size(); ++i) f(modules_[i]);
  }
  void PhysicsSteps();
  void EndOfFrame();

  std::unique_ptr<Scene> scene_;
  RoutineScheduler routines_;
  std::vector<EngineModule*> modules_;
  std::unique_ptr<SceneEntry> pendingLoad_;
  std::shared_ptr<AsyncOperation> pendingAsync_;
  std::unique_ptr<SceneEntry> asyncEntry_;
  double physicsAccumulator_ = 0;
};

}  // namespace platform
