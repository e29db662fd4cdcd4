#include "platform/audio/audio_clip.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/audio_device.h"
#include "platform/core/log.h"

namespace platform {

AudioClip::AudioClip(std::string name, std::vector<float> samples, int sampleRate)
    : name_(std::move(name)), data_(std::move(samples)), rate_(sampleRate) {
  if (rate_ <= 0) {
    Debug::LogError("audio", "clip '" + name_ + "' has sample rate " + std::to_string(rate_) + "; it is silent");
    data_.clear();
    rate_ = 44100;
  }
  length_ = static_cast<float>(static_cast<double>(data_.size()) / rate_);
  blockPeaks_.assign((data_.size() + kBlock - 1) / kBlock, 0.0f);
  for (std::size_t i = 0; i < data_.size(); ++i) {
    float& b = blockPeaks_[i / kBlock];
    b = std::max(b, std::abs(data_[i]));
  }
  for (float b : blockPeaks_) peak_ = std::max(peak_, b);
}

float AudioClip::PeakBetween(float from, float to, bool loop) const {
  if (blockPeaks_.empty() || to < from) return 0;
  const long long blocks = static_cast<long long>(blockPeaks_.size());
  long long first = static_cast<long long>(std::floor(static_cast<double>(from) * rate_ / kBlock));
  long long last = static_cast<long long>(std::floor(static_cast<double>(to) * rate_ / kBlock));
  if (loop && last - first + 1 >= blocks) return peak_;
  if (!loop) {
    first = std::max(first, 0LL);
    last = std::min(last, blocks - 1);
  }
  float p = 0;
  for (long long b = first; b <= last; ++b)
    p = std::max(p, blockPeaks_[static_cast<std::size_t>(((b % blocks) + blocks) % blocks)]);
  return p;
}

AudioClip::~AudioClip() { AudioDevice::ReleaseBuffer(deviceBuffer, deviceGeneration); }

}  // namespace platform
