#pragma once
// The sound clips the rigs hand to their components, by the sound kit's names
// ("ButtonClick", "MissionComplete", "ClockTick" ...). Each is synthesised
// once, on first use, and shared by every scene after that.
#include <string_view>

#include "platform/audio/audio_clip.h"

namespace game {

// Null (and a log line, once per name) for a name the sound kit does not make.
platform::AudioClipPtr GetSound(std::string_view name);

}  // namespace game
