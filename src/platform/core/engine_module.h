#pragma once
// A subsystem that plugs into the frame loop (input, physics, audio, rendering,
// GUI). The engine calls these at the points engine.cpp writes down.
namespace platform {

class Scene;

class EngineModule {
 public:
  virtual ~EngineModule() = default;
  virtual const char* moduleName() const = 0;
  // Start of a frame, before anything else: input is gathered here.
  virtual void BeginFrame() {}
  // One physics step of `dt` scaled seconds, after every FixedUpdate of that step.
  virtual void PhysicsStep(float /*dt*/) {}
  // After LateUpdate: audio follows the listener and sources here.
  virtual void AfterLateUpdate() {}
  // Draws each enabled camera by depth.
  virtual void Render() {}
  // Around the GUI pass that calls every OnGUI.
  virtual void BeginGUI() {}
  virtual void EndGUI() {}
  // After the GUI pass: the frame is shown.
  virtual void Present() {}
  // Around a scene change.
  virtual void SceneUnloading(Scene& /*old*/) {}
  virtual void SceneLoaded(Scene& /*fresh*/) {}
  // Once the new scene's builder has run.
  virtual void SceneBuilt(Scene& /*fresh*/) {}
  // Back to the state start-up leaves it in: the process-wide settings and
  // memories the module keeps across scenes (say, which warnings it has
  // already logged). Tests call it between tests; a scene change never does.
  virtual void ResetState() {}
};

}  // namespace platform
