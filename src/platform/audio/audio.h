#pragma once
// The sound contract the game includes: clips made in code, sources on objects,
// the listener on the main camera.
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_source.h"
