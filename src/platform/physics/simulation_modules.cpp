// The simulation modules go into the engine together and in this order: the
// physics steps, the navigation moves agents at the start of the frame, the
// clips advance at the start of the frame.
#include "platform/anim/animation_module.h"
#include "platform/core/engine.h"
#include "platform/nav/nav_module.h"
#include "platform/physics/physics_module.h"

namespace platform {

std::span<EngineModule* const> SimulationModules() {
  static EngineModule* const modules[] = {&PhysicsModule::Instance(), &NavModule::Instance(),
                                          &AnimationModule::Instance()};
  return modules;
}

void InstallSimulationModules() {
  Engine& e = Engine::Instance();
  for (EngineModule* m : SimulationModules()) e.AddModule(m);  // AddModule skips one already there
}

}  // namespace platform
