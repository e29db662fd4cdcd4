/*
 * Fixes a clip's samples, rate and length at construction, and on destruction hands its device
 * buffer back under the generation it was made for.
 */
#include "platform/audio/audio_clip.h"

#include "platform/audio/audio_device.h"
#include "platform/core/log.h"

namespace platform {

AudioClip::AudioClip(std::string name, std::vector<float> samples, int sampleRate)
    : name_(std::move(name)), data_(std::move(samples)), rate_(sampleRate) {
  // The replacement rate keeps the division below from being by zero; with the samples cleared,
  // the length is 0.
  if (rate_ <= 0) {
    Debug::LogError("audio", "clip '" + name_ + "' has sample rate " + std::to_string(rate_) + "; it is silent");
    data_.clear();
    rate_ = 44100;
  }
  length_ = static_cast<float>(static_cast<double>(data_.size()) / rate_);
}

AudioClip::~AudioClip() { AudioDevice::ReleaseBuffer(deviceBuffer, deviceGeneration); }

}  // namespace platform
