#pragma once
// The sound clips the rigs hand to their components, by name ("button_click",
// "mission_complete", "clock_tick" ...). Made once and shared.
#include <string_view>

#include "platform/audio/audio_clip.h"

namespace game {

// Null (and a log line, once per name) for a name the sound kit does not make.
platform::AudioClipPtr GetSound(std::string_view name);

}  // namespace game
