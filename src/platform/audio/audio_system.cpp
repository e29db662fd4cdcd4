#include "platform/audio/audio_system.h"

#include "platform/audio/audio_device.h"
#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_mixer.h"
#include "platform/audio/music_carry.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/time.h"

namespace platform {

AudioSystem::AudioSystem() = default;
AudioSystem::~AudioSystem() = default;

AudioSystem& AudioSystem::Instance() {
  // Never freed: the engine may still call its modules while the process ends.
  static auto* a = new AudioSystem();
  return *a;
}

void InstallAudioModule() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  Engine::Instance().AddModule(&AudioSystem::Instance());
}

void AudioSystem::ResetState() {
  AudioListener::volume = 1.0f;
  AudioListener::pause = false;
  AudioMixer::musicVolume = AudioMixer::effectsVolume = 1.0f;
  AudioMixer::ResetLimiter();
  MusicCarry::Reset();
}

void AudioSystem::AfterLateUpdate() {
  // Sound runs in real time: slow motion reaches it through the pitch game code sets.
  const float dt = Time::unscaledDeltaTime;
  for (AudioSource* s : AudioSource::All())
    if (s->isActiveAndEnabled()) s->Advance(dt);
  MusicCarry::Advance(dt);
  AudioMixer::UpdateLimiter(dt);
  if (device_) device_->Sync();
}

bool AudioSystem::OpenDevice() {
  if (device_) return true;
  std::string why;
  device_ = AudioDevice::Open(why);
  if (device_) {
    Debug::Log("audio", "playing on " + device_->name());
    return true;
  }
  if (!saidSilent_) Debug::LogError("audio", why + "; the game runs silent");
  saidSilent_ = true;
  return false;
}

void AudioSystem::CloseDevice() { device_.reset(); }

bool AudioSystem::deviceOpen() const { return device_ != nullptr; }

}  // namespace platform
