#pragma once
// The engine module of the physics: it steps the world after each FixedUpdate
// pass and delivers trigger and contact events; on a scene change it starts a
// fresh, empty world. The runners and the test kit install it; a collider or
// rigid body that finds it missing installs it too.
#include <span>

#include "platform/core/engine_module.h"

namespace platform {

// The physics, navigation and animation modules in the order the frame meets
// them; the one place that order is written (the full start-up order takes it
// as one block).
std::span<EngineModule* const> SimulationModules();

// Installs the physics, navigation and animation modules, in that order, into
// the engine; idempotent. Each of their Install() calls this, so the three always
// come together: none is ever added later from inside the engine's module loop
// (say, by an effect with a clip player spawned from a contact handler).
void InstallSimulationModules();

class PhysicsModule : public EngineModule {
 public:
  // Idempotent; later calls only return it.
  static PhysicsModule& Install();
  // The module, installed or not.
  static PhysicsModule& Instance();

  const char* moduleName() const override { return "physics"; }
  void PhysicsStep(float dt) override;
  void SceneLoaded(Scene& fresh) override;
  void ResetState() override;  // gravity and trigger queries as at start-up
};

}  // namespace platform
