#include "scenes/rigs/rig_sounds.h"

#include <map>
#include <string>

#include "platform/core/log.h"
#include "scenes/content/sound_kit.h"

namespace game {

platform::AudioClipPtr GetSound(std::string_view name) {
  // Unknown names stay in the cache as null so they are reported once.
  static std::map<std::string, platform::AudioClipPtr, std::less<>> cache;
  if (auto it = cache.find(name); it != cache.end()) return it->second;
  SoundData data = BuildSound(name);
  platform::AudioClipPtr clip;
  if (data.samples.empty())
    platform::Debug::Log("sound", "the sound kit makes no clip named \"" + std::string(name) + "\"; playing nothing");
  else
    clip = platform::AudioClip::Create(std::string(name), std::move(data.samples), data.sampleRate);
  cache.emplace(std::string(name), clip);
  return clip;
}

}  // namespace game
