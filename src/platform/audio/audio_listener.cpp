/*
 * Keeps listeners in a registry from waking until destruction and picks, on each call, the first
 * one there that is enabled and active.
 */
#include "platform/audio/audio_listener.h"

#include "platform/audio/audio_system.h"

namespace platform {

void AudioListener::EngineAwake() {
  Behaviour::EngineAwake();
  InstallAudioModule();
  registry_.Join(this);
}

void AudioListener::EngineDestroy() {
  registry_.Leave();
  Behaviour::EngineDestroy();
}

AudioListener* AudioListener::Current() {
  for (AudioListener* l : Registry<AudioListener>::All())
    if (l->isActiveAndEnabled()) return l;
  return nullptr;
}

}  // namespace platform
