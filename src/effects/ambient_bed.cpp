#include "effects/ambient_bed.h"

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/render/render.h"
#include "progress/progress_rules.h"

namespace game {

using namespace platform;

namespace {

AudioSource* LayerSource(GameObject& owner, const char* name) {
  GameObject* go = GameObject::Create(name, owner.transform());
  return go->AddComponent<AudioSource>();
}

}  // namespace

// Its own little sequence: drawing from the game's would change what the
// animals do on a seeded run.
float AmbientBed::NextRandom(float lo, float hi) {
  // The shifts never turn a nonzero state into zero, and zero would stay zero for ever, so the
  // seed must not be 0. The top 24 bits become a fraction from 0 to just under 1.
  rng_ ^= rng_ << 13;
  rng_ ^= rng_ >> 7;
  rng_ ^= rng_ << 17;
  return lo + (hi - lo) * static_cast<float>(rng_ >> 40) * (1.0f / 16777216.0f);
}

bool AmbientBed::IsNight() {
  const Color a = RenderSettings::ambientLight;
  return std::max({a.r, a.g, a.b}) < kNightAmbient;
}

// By day an entry for Day compares false with false and plays; one for Night compares true with
// false and stays silent.
bool AmbientBed::Wanted(When when, bool night) { return when == When::Always || (when == When::Night) == night; }

void AmbientBed::Start() {
  for (const Loop& l : loops) {
    AudioSource* s = LayerSource(*gameObject(), "AmbientLoop");
    s->spatialBlend = 0;  // all round the hunter, not from one spot
    s->clip = l.clip;
    s->loop = true;
    s->volume = l.volume;
    loopSources_.push_back(s);
  }
  for (const Calls& c : calls) {
    Caller caller;
    for (int i = 0; i < kVoicesPerCalls; ++i) {
      AudioSource* s = LayerSource(*gameObject(), "AmbientCalls");
      // Heard from where the caller sits, fading gently with distance.
      s->spatialBlend = 1;
      s->minDistance = 10;
      s->rolloff = 0.5f;
      s->volume = c.volume;
      caller.voices.push_back(s);
    }
    // The first call comes a little while into the level, not with its first frame.
    caller.wait = NextRandom(c.minGap * 0.3f, c.maxGap * 0.5f);
    callers_.push_back(std::move(caller));
  }
}

void AmbientBed::PlaceCall(AudioSource& source, const Calls& c) {
  const Transform* ear = AudioListener::Hearing();
  const Vector3 centre = ear ? ear->position() : transform()->position();
  const float bearing = NextRandom(0, 2 * Mathf::PI), distance = NextRandom(c.nearest, c.farthest);
  source.transform()->SetPosition(
      centre + Vector3(std::sin(bearing) * distance, NextRandom(c.lowest, c.highest), std::cos(bearing) * distance));
  source.pitch = 1.0f + NextRandom(-c.pitchSpread, c.pitchSpread);
  source.volume = c.volume * NextRandom(0.7f, 1.0f);
}

void AmbientBed::Update() {
  const bool on = progress::EffectsOn();
  const bool night = IsNight();
  for (std::size_t i = 0; i < loopSources_.size() && i < loops.size(); ++i) {
    AudioSource* s = loopSources_[i].get();
    if (!s) continue;
    const bool play = on && loops[i].clip && Wanted(loops[i].when, night);
    if (play && !s->isPlaying()) s->Play();
    if (!play && s->isPlaying()) s->Stop();
  }
  for (std::size_t i = 0; i < callers_.size() && i < calls.size(); ++i) {
    Caller& caller = callers_[i];
    const Calls& c = calls[i];
    if (c.clips.empty()) continue;
    caller.wait -= Time::deltaTime;
    if (caller.wait > 0) continue;
    caller.wait = NextRandom(0, 1) < c.answerChance ? NextRandom(0.8f, 2.5f) : NextRandom(c.minGap, c.maxGap);
    if (!on || !Wanted(c.when, night)) continue;
    // A voice that is free, so a call already sounding is not moved away mid-phrase.
    AudioSource* voice = nullptr;
    for (const auto& v : caller.voices)
      if (AudioSource* s = v.get(); s && !s->isPlaying()) {
        voice = s;
        break;
      }
    if (!voice) continue;
    const int n = static_cast<int>(c.clips.size());
    int pick = std::min(n - 1, static_cast<int>(NextRandom(0, static_cast<float>(n))));
    if (n > 1 && pick == caller.last)
      pick = (pick + 1 + static_cast<int>(NextRandom(0, static_cast<float>(n - 1)))) % n;
    caller.last = pick;
    PlaceCall(*voice, c);
    voice->PlayOneShot(c.clips[static_cast<std::size_t>(pick)]);
  }
}

}  // namespace game
