#pragma once
// The engine module of the navigation: at the start of each frame it hands new
// destinations to the crowd and moves every agent by that frame's scaled time,
// before any Update sees them. On a scene change the mesh and crowd are dropped.
#include "platform/core/engine_module.h"

namespace platform {

class NavModule : public EngineModule {
 public:
  // Idempotent; later calls only return it. An agent that finds it missing installs it.
  static NavModule& Install();
  static NavModule& Instance();

  const char* moduleName() const override { return "navigation"; }
  void BeginFrame() override;
  void SceneUnloading(Scene& old) override;
  void SceneLoaded(Scene& fresh) override;
};

}  // namespace platform
