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
  // The largest sample magnitude in the clip.
  float peak() const { return peak_; }
  // The largest magnitude between two times (seconds at pitch 1), read from a
  // coarse envelope of the clip's peaks, so it may overstate by a block but
  // never understate. A looping clip wraps round; otherwise time outside the
  // clip is silence. The mixer's limiter looks ahead with it.
  float PeakBetween(float fromSeconds, float toSeconds, bool loop) const;

  // Device side: the buffer holding this clip on the open device, and which
  // device opening it belongs to.
  mutable std::uint32_t deviceBuffer = 0;
  mutable std::uint32_t deviceGeneration = 0;

 private:
  std::string name_;
  std::vector<float> data_;
  int rate_;
  float length_;
  float peak_ = 0;
  static constexpr std::size_t kBlock = 256;  // about 12 ms at the kit's rate
  std::vector<float> blockPeaks_;
};

}  // namespace platform
