#pragma once
// A sound: mono samples (-1..1) at a sample rate, made in code. Shared by every
// source that plays it; the sound device gets its own copy when one is open.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class AudioClip;
using AudioClipPtr = std::shared_ptr<AudioClip>;

class AudioClip {
 public:
  AudioClip(std::string name, std::vector<float> samples, int sampleRate);
  ~AudioClip();
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  static AudioClipPtr Create(std::string name, std::vector<float> samples, int sampleRate) {
    return std::make_shared<AudioClip>(std::move(name), std::move(samples), sampleRate);
  }

  const std::string& name() const { return name_; }
  int frequency() const { return rate_; }
  int channels() const { return 1; }
  int samples() const { return static_cast<int>(data_.size()); }
  // Seconds at pitch 1.
  float length() const { return length_; }
  const std::vector<float>& data() const { return data_; }

  // Device side: the buffer holding this clip on the open device, and which
  // device opening it belongs to.
  mutable std::uint32_t deviceBuffer = 0;
  mutable std::uint32_t deviceGeneration = 0;

 private:
  std::string name_;
  std::vector<float> data_;
  int rate_;
  float length_;
};

}  // namespace platform
