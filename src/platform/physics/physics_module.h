#pragma once
// The engine module of the physics: it steps the world after each FixedUpdate
// pass and delivers trigger and contact events; on a scene change it starts a
// fresh, empty world. The runners and the test kit install it; a collider or
// rigid body that finds it missing installs it too.
#include "platform/core/engine_module.h"

namespace platform {

class PhysicsModule : public EngineModule {
 public:
  // Idempotent; later calls only return it.
  static PhysicsModule& Install();

  const char* moduleName() const override { return "physics"; }
  void PhysicsStep(float dt) override;
  void SceneLoaded(Scene& fresh) override;
};

}  // namespace platform
