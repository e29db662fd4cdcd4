#include "platform/audio/audio_listener.h"

#include <algorithm>

#include "platform/audio/audio_system.h"

namespace platform {
namespace {
std::vector<AudioListener*>& Registry() {
  static auto* all = new std::vector<AudioListener*>();
  return *all;
}
}  // namespace

AudioListener::~AudioListener() {
  if (registered_) std::erase(Registry(), this);
}

void AudioListener::EngineAwake() {
  Behaviour::EngineAwake();
  InstallAudioModule();
  if (!registered_) Registry().push_back(this);
  registered_ = true;
}

void AudioListener::EngineDestroy() {
  if (registered_) std::erase(Registry(), this);
  registered_ = false;
  Behaviour::EngineDestroy();
}

AudioListener* AudioListener::Current() {
  for (AudioListener* l : Registry())
    if (l->isActiveAndEnabled()) return l;
  return nullptr;
}

}  // namespace platform
