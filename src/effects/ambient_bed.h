#pragma once
// The quiet sound of a place between shots: looping layers (wind, water,
// crickets, insects) and calls now and then (birds, owls, jungle callers),
// each for the day, the night or both. It plays only while sound effects are
// on ("FX" is 1) and keeps well under the rifle and the animals. Loops are
// flat, all round the hunter; each call comes from its own spot round the
// listener, at its own pitch, after a gap of its own, so a minute of it does
// not repeat. Night is read from the scene's ambient light, so a level that
// the night setup darkens hears the night.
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
  // Calls are picked at random (never the same clip twice running), one at a
  // time, every `minGap` to `maxGap` game seconds; now and then one is
  // answered a second or two later, as birds do.
  struct Calls {
    std::vector<platform::AudioClipPtr> clips;
    float volume = 0.2f;
    When when = When::Day;
    float minGap = 6, maxGap = 14;
    // Where a call comes from: a random bearing round the listener, this far
    // off and this high above it.
    float nearest = 15, farthest = 55;
    float lowest = 2, highest = 10;
    float pitchSpread = 0.06f;   // each call's pitch within 1 +- this
    float answerChance = 0.25f;  // that the next call follows within a second or two
  };
  std::vector<Loop> loops;
  std::vector<Calls> calls;

  // Darker ambient light than this (its brightest channel) is night.
  static constexpr float kNightAmbient = 0.3f;
  static bool IsNight();
  // Voices a kind of call can have sounding at once.
  static constexpr int kVoicesPerCalls = 3;

 protected:
  void Start() override;
  void Update() override;

 private:
  static bool Wanted(When when, bool night);
  float NextRandom(float lo, float hi);
  void PlaceCall(platform::AudioSource& source, const Calls& c);
  std::uint64_t rng_ = 0x9E3779B97F4A7C15ull;
  std::vector<platform::Ref<platform::AudioSource>> loopSources_;
  struct Caller {
    std::vector<platform::Ref<platform::AudioSource>> voices;
    float wait = 0;  // game seconds to the next call
    int last = -1;   // the clip heard last
  };
  std::vector<Caller> callers_;
};

}  // namespace game
