#include "platform/audio/audio_listener.h"

#include "platform/audio/audio_system.h"
#include "platform/core/game_object.h"
#include "platform/render/camera.h"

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

namespace platform {

const Transform* AudioListener::Hearing() {
  if (AudioListener* l = Current()) return l->transform();
  if (Camera* c = Camera::main()) return c->transform();
  return nullptr;
}

}  // namespace platform
