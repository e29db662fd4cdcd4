/*
 * Hands each sound lookup straight to the shared content cache.
 */
#include "scenes/rigs/rig_sounds.h"

#include "scenes/content/content_cache.h"

namespace game {

platform::AudioClipPtr GetSound(std::string_view name) { return ContentCache::Get().GetAudioClip(name); }

}  // namespace game
