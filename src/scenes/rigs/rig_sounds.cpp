#include "scenes/rigs/rig_sounds.h"

#include <set>
#include <string>

#include "platform/core/log.h"

namespace game {

platform::AudioClipPtr GetSound(std::string_view name) {
  static std::set<std::string, std::less<>> reported;
  if (reported.insert(std::string(name)).second)
    platform::Debug::Log("sound", "no clip named \"" + std::string(name) + "\" yet; playing nothing");
  return nullptr;
}

}  // namespace game
