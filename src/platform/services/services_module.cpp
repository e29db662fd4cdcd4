#include "platform/services/services_module.h"

#include "platform/services/services.h"

namespace platform {

ServicesModule& ServicesModule::Instance() {
  // Never freed: the engine may still call its modules while the process ends.
  static auto* m = new ServicesModule();
  return *m;
}

void ServicesModule::SceneBuilt(Scene&) { ActivityIndicator::Stop(); }

void ServicesModule::ResetState() {
  ActivityIndicator::Stop();
  Application::ClearQuit();
  Application::ResetWindowState();
  Adverts::Reset();
}

}  // namespace platform
