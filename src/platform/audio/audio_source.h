#pragma once
// A source of sound on an object. The engine keeps its playback state itself:
// Play starts the clip at 0, its time advances each frame by the real seconds
// that passed times the pitch, and a clip that is not looping stops at its end;
// one-shots play beside the clip and end with their own clips. So headless runs
// and tests see isPlaying and time exactly, with or without a sound device;
// when one is open the audio module mirrors this state to it.
//
// A disabled source (or one on an inactive object) plays nothing, and disabling
// a playing one stops it.
#include <cstdint>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_mixer.h"
#include "platform/core/component.h"
#include "platform/core/registry.h"

namespace platform {

class AudioSource : public Behaviour {
 public:
  AudioClipPtr clip;
  float volume = 1.0f;  // 0..1
  float pitch = 1.0f;   // playback speed; 0 holds the sound where it is
  bool loop = false;
  bool mute = false;
  AudioGroup group = AudioGroup::Effects;  // whose volume of the mixer it follows
  // Play the clip whenever the source becomes enabled on an active object.
  bool playOnAwake = false;
  // 0 is 2D (the same everywhere), 1 is 3D (placed at the object, fading with distance).
  float spatialBlend = 0.0f;
  float minDistance = 1.0f;    // 3D: full volume up to here
  float maxDistance = 500.0f;  // 3D: no further fading past here
  // 3D: how fast it fades past minDistance; the gain is
  // minDistance / (minDistance + rolloff * (distance - minDistance)).
  float rolloff = 1.0f;

  // Starts `clip` from its beginning (again, if it was playing). A music
  // source starting the clip the last scene's music was playing takes that
  // voice over where it is instead (music_carry.h).
  void Play();
  // Stops the clip and every one-shot of this source.
  void Stop();
  void Pause();
  void UnPause();
  // Plays `sound` once beside whatever plays; it does not touch `clip` or stop it.
  void PlayOneShot(const AudioClipPtr& sound, float volumeScale = 1.0f);

  // The clip or a one-shot is sounding (not while paused).
  bool isPlaying() const;
  bool isPaused() const { return paused_; }
  // The clip's position in seconds of the clip.
  float time() const { return main_.playing ? main_.time : 0.0f; }
  void SetTime(float seconds);

  // --- engine side ---
  struct Voice {
    AudioClipPtr clip;
    float time = 0;
    float volumeScale = 1;
    bool playing = false;
    bool fresh = false;    // started this frame: its time starts moving next frame
    std::uint64_t id = 0;  // changes with every start, so the device restarts it
    // 0..1 on top of the volume: music taken back while it faded out (see
    // music_carry.h) comes back up from where the fade had got to.
    float fade = 1;
  };
  const Voice& mainVoice() const { return main_; }
  const std::vector<Voice>& oneShots() const { return oneShots_; }
  // `realSeconds` of the frame that passed, scaled by the pitch.
  void Advance(float realSeconds);
  // Every source of the scene, in creation order.
  static const std::vector<AudioSource*>& All();

  void OnEnable() override;
  void OnDisable() override;

 protected:
  void EngineAwake() override;
  void EngineDestroy() override;

 private:
  bool CanPlay(const char* what) const;
  Voice main_;
  std::vector<Voice> oneShots_;
  bool paused_ = false;
  Registry<AudioSource>::Entry registry_;
};

}  // namespace platform
