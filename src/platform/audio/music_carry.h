#pragma once
// Music outlives the scene it was started in. A music source whose object is
// destroyed while its clip plays (its scene is being left) hands its voice
// over here instead of stopping, and the sound card plays on through the
// load. The next music source to start the same clip takes the voice back
// where it is, without a break, so the menus share one tune from screen to
// screen. If the first frame of the next scene passes and none has, the
// voice fades out over `fadeSeconds` (a hunt has its own sounds).
#include "platform/audio/audio_source.h"

namespace platform {

struct CarriedMusic {
  AudioSource::Voice voice;
  float volume = 1;  // the source's, when it was handed over
  bool loop = true;
};

class MusicCarry {
 public:
  static inline float fadeSeconds = 1.0f;
  // From a music source going away with `voice` sounding; it replaces a voice carried before.
  static void Hand(const AudioSource::Voice& voice, float volume, bool loop);
  // Takes the carried voice back when it plays `clip`; false (and nothing taken) otherwise.
  static bool Take(const AudioClipPtr& clip, AudioSource::Voice& into);
  // The voice carried now, or null.
  static const CarriedMusic* Current();
  // A frame of `realSeconds`: the voice moves on and, once a frame has passed
  // without anyone taking it, fades; when silent or at its end it is let go.
  static void Advance(float realSeconds);
  static void Reset();
};

}  // namespace platform
