#pragma once
// The quiet sound of a place between shots: looping layers (wind, water,
// crickets, insects) and calls now and then (birds, an owl), each for the day,
// the night or both. It plays only while sound effects are on ("FX" is 1) and
// keeps well under the rifle and the animals: every layer is a flat, soft
// source that the level sets low. Night is read from the scene's ambient
// light, so a level that the night setup darkens hears the night.
#include <cstdint>
#include <vector>

#include "platform/audio/audio.h"
#include "platform/core/component.h"
#include "platform/core/object.h"

namespace game {

class AmbientBed : public platform::Behaviour {
 public:
  enum class When { Always, Day, Night };
  struct Loop {
    platform::AudioClipPtr clip;
    float volume = 0.2f;
    When when = When::Always;
  };
  // Calls are picked at random, one at a time, every `minGap` to `maxGap` game seconds.
  struct Calls {
    std::vector<platform::AudioClipPtr> clips;
    float volume = 0.2f;
    When when = When::Day;
    float minGap = 6, maxGap = 14;
  };
  std::vector<Loop> loops;
  std::vector<Calls> calls;

  // Darker ambient light than this (its brightest channel) is night.
  static constexpr float kNightAmbient = 0.3f;
  static bool IsNight();

 protected:
  void Start() override;
  void Update() override;

 private:
  static bool Wanted(When when, bool night);
  float NextRandom(float lo, float hi);
  std::uint64_t rng_ = 0x9E3779B97F4A7C15ull;
  struct Playing {
    platform::Ref<platform::AudioSource> source;
    float wait = 0;  // calls: game seconds to the next one
  };
  std::vector<Playing> loopSources_;
  std::vector<Playing> callSources_;
};

}  // namespace game
