#pragma once
// The engine module of the services: the "working" spinner a button started
// before a load stops once the new scene is built. Private to platform/; start-up
// and the test kit install it with the others (platform/app/modules.h).
#include "platform/core/engine_module.h"

namespace platform {

class ServicesModule : public EngineModule {
 public:
  static ServicesModule& Instance();

  const char* moduleName() const override { return "services"; }
  void SceneBuilt(Scene& fresh) override;
  // No spinner, no quit asked for, the advertising session forgotten.
  void ResetState() override;
};

}  // namespace platform
