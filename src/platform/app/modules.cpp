#include "platform/app/modules.h"

#include <vector>

#include "platform/audio/audio_system.h"
#include "platform/core/engine.h"
#include "platform/gui/gui_module.h"
#include "platform/gui/screen.h"
#include "platform/input/input.h"
#include "platform/physics/physics_module.h"
#include "platform/render/renderer.h"
#include "platform/services/services_module.h"

namespace platform {

void InstallModules() {
  GUIModule::Install();  // input first, then the GUI
  InstallSimulationModules();
  InstallRenderModule();
  InstallAudioModule();
  std::vector<EngineModule*> order = {InputModule::Get(), GUIModule::Get()};
  for (EngineModule* m : SimulationModules()) order.push_back(m);  // physics, navigation, animation
  order.insert(order.end(), {&Renderer::Instance(), &AudioSystem::Instance(), &ServicesModule::Instance()});
  Engine& e = Engine::Instance();
  for (EngineModule* m : order) {
    e.RemoveModule(m);
    e.AddModule(m);
  }
}

void ResetModules() {
  for (EngineModule* m : Engine::Instance().modules()) m->ResetState();
  Screen::width = 1024;
  Screen::height = 768;
  Screen::lockCursor = false;
}

}  // namespace platform
