#include "platform/audio/music_carry.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace platform {
namespace {
std::optional<CarriedMusic>& Slot() {
  static std::optional<CarriedMusic> slot;
  return slot;
}
// A long scene load arrives as one long frame: it must not end the fade in one step.
constexpr float kLongestFadeStep = 0.05f;
}  // namespace

void MusicCarry::Hand(const AudioSource::Voice& voice, float volume, bool loop) {
  if (!voice.playing || !voice.clip) return;
  CarriedMusic c;
  c.voice = voice;
  c.voice.fresh = false;
  c.volume = volume;
  c.loop = loop;
  Slot() = c;
}

bool MusicCarry::Take(const AudioClipPtr& clip, AudioSource::Voice& into) {
  auto& slot = Slot();
  if (!slot || !clip || slot->voice.clip != clip) return false;
  into = slot->voice;
  slot.reset();
  return true;
}

const CarriedMusic* MusicCarry::Current() { return Slot() ? &*Slot() : nullptr; }

void MusicCarry::Advance(float realSeconds) {
  auto& slot = Slot();
  if (!slot) return;
  AudioSource::Voice& v = slot->voice;
  const float len = v.clip->length();
  v.time += std::max(0.0f, realSeconds);
  if (v.time >= len) {
    if (!slot->loop || len <= 0) {
      slot.reset();
      return;
    }
    v.time = std::fmod(v.time, len);
  }
  v.fade -= std::clamp(realSeconds, 0.0f, kLongestFadeStep) / std::max(0.01f, fadeSeconds);
  if (v.fade <= 0) slot.reset();
}

void MusicCarry::Reset() { Slot().reset(); }

}  // namespace platform
