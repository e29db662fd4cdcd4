/*
 * Gives each loop and each set of calls a child audio source at start, then switches the loops and
 * counts down to the next call in every frame. The source lists match `loops` and `calls` by
 * index, and volumes and loop clips are copied once, so entries changed after Start leave their
 * sources as they were.
 */
#include "effects/ambient_bed.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/render/render.h"
#include "progress/progress_rules.h"

namespace game {

using namespace platform;

namespace {

AudioSource* FlatSource(GameObject& owner, const char* name) {
  GameObject* go = GameObject::Create(name, owner.transform());
  auto* source = go->AddComponent<AudioSource>();
  source->spatialBlend = 0;  // all round the hunter, not from one spot
  return source;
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
    AudioSource* s = FlatSource(*gameObject(), "AmbientLoop");
    s->clip = l.clip;
    s->loop = true;
    s->volume = l.volume;
    loopSources_.push_back({s, 0});
  }
  for (const Calls& c : calls) {
    AudioSource* s = FlatSource(*gameObject(), "AmbientCalls");
    s->volume = c.volume;
    // The first call comes a little while into the level, not with its first frame.
    callSources_.push_back({s, NextRandom(c.minGap * 0.3f, c.maxGap * 0.5f)});
  }
}

void AmbientBed::Update() {
  const bool on = progress::EffectsOn();
  const bool night = IsNight();
  for (std::size_t i = 0; i < loopSources_.size() && i < loops.size(); ++i) {
    AudioSource* s = loopSources_[i].source.get();
    if (!s) continue;
    const bool play = on && loops[i].clip && Wanted(loops[i].when, night);
    if (play && !s->isPlaying()) s->Play();
    if (!play && s->isPlaying()) s->Stop();
  }
  for (std::size_t i = 0; i < callSources_.size() && i < calls.size(); ++i) {
    Playing& p = callSources_[i];
    const Calls& c = calls[i];
    AudioSource* s = p.source.get();
    if (!s || c.clips.empty()) continue;
    p.wait -= Time::deltaTime;
    if (p.wait > 0) continue;
    // Drawn before the checks below, so a call that falls due while muted or at the wrong time of
    // day is dropped, not saved up.
    p.wait = NextRandom(c.minGap, c.maxGap);
    if (!on || !Wanted(c.when, night)) continue;
    const auto pick = static_cast<std::size_t>(NextRandom(0, static_cast<float>(c.clips.size())));
    s->PlayOneShot(c.clips[std::min(pick, c.clips.size() - 1)]);
  }
}

}  // namespace game
