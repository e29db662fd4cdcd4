#pragma once
// The sound contract the game includes: clips made in code, sources on objects,
// the listener on the main camera, the mixer's music and effects volumes.
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_mixer.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
