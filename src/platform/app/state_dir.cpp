#include "platform/app/state_dir.h"

#include <cstdlib>

#include "platform/store/prefs.h"

namespace platform {

std::filesystem::path DefaultStateDir() {
  auto absoluteEnv = [](const char* name) -> std::filesystem::path {
    const char* value = std::getenv(name);
    if (!value || !*value) return {};
    std::filesystem::path p(value);
    return p.is_absolute() ? p : std::filesystem::path();
  };
  if (auto xdg = absoluteEnv("XDG_STATE_HOME"); !xdg.empty()) return xdg / "ridgeline";
  if (auto home = absoluteEnv("HOME"); !home.empty()) return home / ".local" / "state" / "ridgeline";
  return DefaultDataDir();
}

}  // namespace platform
