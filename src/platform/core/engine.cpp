#include "platform/core/engine.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/core/time.h"

namespace platform {
namespace {
std::unique_ptr<Engine>& Holder() {
  static std::unique_ptr<Engine> engine;
  return engine;
}
// Async loads climb toward 0.9 in this many frames, so a loading bar moves.
constexpr float kAsyncProgressPerFrame = 0.3f;
}  // namespace

Engine::Engine() : scene_(std::make_unique<Scene>("Empty", -1)) {}

Engine::~Engine() {
  // Behaviours reach the scheduler while they are torn down: scene first.
  scene_->DestroyAll();
  routines_.Clear();
}

Engine& Engine::Instance() {
  auto& e = Holder();
  if (!e) e.reset(new Engine());
  return *e;
}

void Engine::Reset() {
  auto& e = Holder();
  std::vector<EngineModule*> modules;
  if (e) {
    modules = e->modules_;
    for (auto* m : modules) m->SceneUnloading(*e->scene_);
    e->scene_->DestroyAll();
    e->routines_.Clear();
  }
  e.reset(new Engine());
  e->modules_ = modules;
  Time::Reset();
  for (auto* m : modules) m->SceneLoaded(*e->scene_);
}

void Engine::AddModule(EngineModule* module) {
  if (std::find(modules_.begin(), modules_.end(), module) == modules_.end()) modules_.push_back(module);
}

void Engine::RemoveModule(EngineModule* module) { std::erase(modules_, module); }

// The frame, in the order every component can rely on.
void Engine::Frame(double frames60) {
  Time::AdvanceFrame(frames60);                              // 0. the clock moves (scaled by timeScale)
  ForEachModule([&](EngineModule* m) { m->BeginFrame(); });  // 1. input is gathered
  PhysicsSteps();              // 2. FixedUpdate + physics step, as often as scaled time asks
  scene_->RunPendingStarts();  // 3. Start before a behaviour's first Update
  scene_->Update();            //    then every Update, in creation order
  routines_.Tick();            // 4. routines and delayed calls that are due
  scene_->LateUpdate();        // 5. LateUpdate (cameras follow what moved)
  ForEachModule([&](EngineModule* m) { m->AfterLateUpdate(); });  //    audio follows sources and listener
  ForEachModule([&](EngineModule* m) { m->Render(); });           // 6. each enabled camera by depth
  ForEachModule([&](EngineModule* m) { m->BeginGUI(); });         // 7. the GUI pass: every OnGUI in creation order
  scene_->OnGUI();
  ForEachModule([&](EngineModule* m) { m->EndGUI(); });
  ForEachModule([&](EngineModule* m) { m->Present(); });  //    the frame is shown
  EndOfFrame();                                           // 8. destroys, then a requested scene load
}

void Engine::PhysicsSteps() {
  const double fixed = std::max(1e-5, static_cast<double>(Time::fixedDeltaTime));
  physicsAccumulator_ += std::min(Time::deltaTimeExact, static_cast<double>(Time::maximumDeltaTime));
  const float frameDelta = Time::deltaTime;
  int steps = 0;
  // The slack keeps float steps (0.02f is not 0.02) in step with the frames.
  const double slack = fixed * 1e-4;
  while (physicsAccumulator_ + slack >= fixed && steps < maxPhysicsStepsPerFrame) {
    physicsAccumulator_ -= fixed;
    ++steps;
    Time::inFixedTimeStep = true;
    Time::deltaTime = static_cast<float>(fixed);
    scene_->RunPendingStarts();
    scene_->FixedUpdate();
    ForEachModule([&](EngineModule* m) { m->PhysicsStep(static_cast<float>(fixed)); });
    Time::inFixedTimeStep = false;
  }
  // A frame that asked for more steps than the bound drops the rest instead of spiralling.
  if (steps == maxPhysicsStepsPerFrame) physicsAccumulator_ = std::min(physicsAccumulator_, fixed);
  Time::deltaTime = frameDelta;
}

void Engine::RequestLoad(SceneEntry entry) { pendingLoad_ = std::make_unique<SceneEntry>(std::move(entry)); }

std::shared_ptr<AsyncOperation> Engine::RequestLoadAsync(SceneEntry entry) {
  pendingAsync_ = std::make_shared<AsyncOperation>();
  asyncEntry_ = std::make_unique<SceneEntry>(std::move(entry));
  return pendingAsync_;
}

void Engine::EndOfFrame() {
  scene_->EndOfFrame();
  if (pendingAsync_ && !pendingLoad_) {
    auto& op = *pendingAsync_;
    if (op.progress < 0.9f) op.progress = std::min(0.9f, op.progress + kAsyncProgressPerFrame);
    if (op.progress >= 0.9f && op.allowSceneActivation) {
      auto entry = std::move(asyncEntry_);
      auto done = std::move(pendingAsync_);
      LoadNow(*entry);
      done->progress = 1.0f;
      done->isDone = true;
    }
  }
  if (pendingLoad_) {
    auto entry = std::move(pendingLoad_);
    // A direct load replaces any asynchronous one still waiting.
    pendingAsync_.reset();
    asyncEntry_.reset();
    LoadNow(*entry);
  }
}

void Engine::LoadNow(const SceneEntry& entry) {
  ForEachModule([&](EngineModule* m) { m->SceneUnloading(*scene_); });
  scene_->DestroyAll();
  scene_ = std::make_unique<Scene>(entry.name, entry.buildIndex);
  physicsAccumulator_ = 0;
  ForEachModule([&](EngineModule* m) { m->SceneLoaded(*scene_); });
  scene_->BeginConstruction();
  if (entry.build) entry.build(*scene_);
  scene_->EndConstruction();
  ForEachModule([&](EngineModule* m) { m->SceneBuilt(*scene_); });
  if (onSceneLoaded) onSceneLoaded(*scene_);
}

}  // namespace platform
