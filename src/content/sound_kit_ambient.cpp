// Each recipe layers a few voices of the synthesiser; the comments say what
// each layer is for, since the numbers alone do not. Callers draw their
// variants from a seed of their own, so each variant is fixed from run to run.
#include "content/sound_kit_ambient.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

// One thump of a heart or a far boom: a low sine whose pitch sags as it dies.
void Beat(Mixer& m, float start, float hz, float gain, float decay) {
  const std::size_t s0 = static_cast<std::size_t>(start * static_cast<float>(m.rate()));
  const std::size_t n = static_cast<std::size_t>(decay * 7.0f * static_cast<float>(m.rate()));
  StrikeEnvelope env(0.006f, decay, m.rate());
  float phase = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(m.rate());
    phase += hz * (1.0f - 0.25f * std::min(1.0f, t / (decay * 3.0f))) / static_cast<float>(m.rate());
    m.Add(s0 + i, gain * FastSin(phase) * env.Next());
  }
}

const char* const kBirdKinds[4] = {"Finch", "Thrush", "Warbler", "Dove"};

// The phrase of one bird, written from `t0`; returns when it ends. `p` scales its pitch.
float Finch(Mixer& m, ContentRng& rng, float p) {
  // A run of quick falling chirps, then, more often than not, a little flourish.
  float t = 0.02f;
  const int chirps = rng.Int(3, 8);
  for (int i = 0; i < chirps; ++i) {
    const float f = rng.Range(4200, 4800) * p;
    m.Tone(t, 0.06f, f, f * rng.Range(0.65f, 0.8f), 0.5f, 0.004f, 0.03f, {1, 0.15f});
    t += rng.Range(0.08f, 0.13f);
  }
  if (rng.Chance(0.7f)) {
    const float len = rng.Range(0.2f, 0.35f);
    m.Tone(t + 0.05f, len, 3600 * p, 5200 * p, 0.45f, 0.01f, 0.1f, {1, 0.1f}, rng.Range(22, 32), 0.06f);
    t += 0.05f + len;
  }
  return t;
}

float Thrush(Mixer& m, ContentRng& rng, float p) {
  // Clear whistled notes: a long one, then a short one repeated two to four times.
  float t = 0.02f;
  const float first = rng.Range(0.15f, 0.28f), f1 = rng.Range(2200, 2500) * p;
  m.Tone(t, first, f1, f1 * rng.Range(1.03f, 1.12f), 0.6f, 0.02f, 0.08f, {1, 0.2f}, 6, 0.01f);
  t += first + rng.Range(0.06f, 0.12f);
  const int repeats = rng.Int(2, 5);
  const float f2 = rng.Range(2800, 3300) * p, len = rng.Range(0.08f, 0.12f), gap = rng.Range(0.04f, 0.07f);
  for (int i = 0; i < repeats; ++i) {
    m.Tone(t, len, f2, f2 * 0.94f, 0.5f, 0.01f, 0.05f, {1, 0.2f});
    t += len + gap;
  }
  if (rng.Chance(0.5f)) {
    const float f3 = rng.Range(1900, 2300) * p;
    m.Tone(t, 0.18f, f3, f3 * 1.2f, 0.45f, 0.02f, 0.07f, {1, 0.2f}, 7, 0.012f);
    t += 0.18f;
  }
  return t;
}

float Warbler(Mixer& m, ContentRng& rng, float p) {
  // A fast trill sliding up (or now and then down).
  const int notes = rng.Int(8, 16);
  const float rate = rng.Range(0.045f, 0.065f), step = rng.Range(80, 150) * (rng.Chance(0.75f) ? 1.0f : -0.6f);
  const float base = rng.Range(2800, 3200) * p;
  float t = 0.02f;
  for (int i = 0; i < notes; ++i) {
    const float f = base + step * static_cast<float>(i);
    m.Tone(t, rate * 0.8f, f * 1.2f, f, 0.4f, 0.003f, 0.02f, {1, 0.1f});
    t += rate;
  }
  return t;
}

float Dove(Mixer& m, ContentRng& rng, float p) {
  // Low, soft coos: a short one, a long swelling one, then one to three more.
  const float base = rng.Range(480, 620) * p;
  float t = 0.03f;
  const int coos = rng.Int(3, 6);
  for (int i = 0; i < coos; ++i) {
    const bool longOne = i == 1;
    const float len = longOne ? rng.Range(0.45f, 0.65f) : rng.Range(0.2f, 0.32f);
    const float f = base * (longOne ? 1.08f : rng.Range(0.95f, 1.02f));
    m.Tone(t, len, f, f * 0.9f, 0.6f, len * 0.3f, len * 0.4f, {1, 0.35f, 0.08f}, 5, 0.01f);
    m.NoiseBurst(t, len, f, 2.5f, 0.04f, len * 0.3f, len, SeedFrom("Dove", static_cast<std::uint64_t>(i)));
    t += len + rng.Range(0.12f, 0.3f);
  }
  return t;
}

// Renders `phrase` into a clip just long enough for it.
template <class Song>
SoundData RenderPhrase(const std::string& name, std::uint64_t seed, float pitch, float peak, Song phrase) {
  // A first pass finds the length; the second renders into a buffer that fits.
  Mixer probe(6.0f, false);
  ContentRng a(seed);
  const float end = phrase(probe, a, pitch);
  Mixer m(std::min(6.0f, end + 0.15f), false);
  ContentRng b(seed);
  phrase(m, b, pitch);
  return m.Finish(name, peak);
}

}  // namespace

const std::vector<std::string>& BirdCallNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> n;
    for (const char* kind : kBirdKinds)
      for (int v = 1; v <= 4; ++v) n.push_back(kind + std::to_string(v));
    return n;
  }();
  return names;
}

const std::vector<std::string>& CricketNames() {
  static const std::vector<std::string> names = {"Cricket1", "Cricket2", "Cricket3"};
  return names;
}

const std::vector<std::string>& OwlNames() {
  static const std::vector<std::string> names = {"OwlHoot1", "OwlHoot2", "OwlHoot3"};
  return names;
}

const std::vector<std::string>& JungleCallNames() {
  static const std::vector<std::string> names = {"JungleCall1", "JungleCall2", "JungleCall3", "JungleCall4"};
  return names;
}

SoundData BirdCall(int kind, int variant) {
  kind = std::clamp(kind, 0, 3);
  const std::string name = kBirdKinds[kind] + std::to_string(variant);
  const std::uint64_t seed = SeedFrom(kBirdKinds[kind], static_cast<std::uint64_t>(variant));
  // Birds of a kind differ in voice as well as in song.
  const float pitch = 0.9f + 0.2f * ContentRng(seed + 99).Value();
  switch (kind) {
    case 0: return RenderPhrase(name, seed, pitch, 0.6f, Finch);
    case 1: return RenderPhrase(name, seed, pitch, 0.6f, Thrush);
    case 2: return RenderPhrase(name, seed, pitch, 0.6f, Warbler);
    default: return RenderPhrase(name, seed, pitch, 0.6f, Dove);
  }
}

SoundData Crickets() {
  // Nine seconds, so the field's pattern comes round rarely; six crickets,
  // each at its own pitch and pace, each keeping a slightly loose time.
  const float length = 9.0f, overlap = 0.3f;
  Mixer m(length + overlap, false);
  ContentRng rng(SeedFrom("Crickets"));
  for (int c = 0; c < 6; ++c) {
    const float hz = rng.Range(4100, 5400), gap = rng.Range(0.42f, 0.8f);
    const float gain = rng.Range(0.15f, 0.45f);
    const int pulses = rng.Int(2, 5);
    for (float t = rng.Range(0, gap); t < length + overlap - 0.15f; t += gap * rng.Range(0.9f, 1.12f))
      for (int p = 0; p < pulses; ++p)
        m.Tone(t + 0.028f * static_cast<float>(p), 0.018f, hz, hz * 0.98f, gain * rng.Range(0.8f, 1.0f), 0.003f, 0.008f,
               {1, 0.1f});
  }
  // The night air under them.
  m.Rumble(0, length + overlap, 900, 0.04f, 0.5f, 100, rng.Next());
  return m.FinishLoop("Crickets", overlap, 0.5f);
}

SoundData CricketChirps(int variant) {
  ContentRng rng(SeedFrom("CricketChirps", static_cast<std::uint64_t>(variant)));
  const float hz = rng.Range(3900, 5600), gap = rng.Range(0.28f, 0.55f);
  const int pulses = rng.Int(2, 5), chirps = rng.Int(5, 11);
  Mixer m(gap * static_cast<float>(chirps) * 1.15f + 0.2f, false);
  float t = 0.02f;
  for (int c = 0; c < chirps; ++c) {
    // A cricket starts softly and warms up.
    const float gain = 0.5f * std::min(1.0f, 0.5f + 0.15f * static_cast<float>(c));
    for (int p = 0; p < pulses; ++p)
      m.Tone(t + 0.026f * static_cast<float>(p), 0.017f, hz, hz * 0.98f, gain, 0.003f, 0.008f, {1, 0.12f});
    t += gap * rng.Range(0.92f, 1.1f);
  }
  return m.Finish("Cricket" + std::to_string(variant), 0.5f);
}

SoundData OwlHoot(int variant) {
  const std::string name = "OwlHoot" + std::to_string(variant);
  const std::uint64_t seed = SeedFrom("OwlHoot", static_cast<std::uint64_t>(variant));
  Mixer m(variant == 2 ? 2.4f : 1.6f, false);
  // Breathy, low and round: a tone with a little noise around it.
  auto hoot = [&](float t, float len, float hz, float bend, float gain, float waver, std::uint64_t salt) {
    m.Tone(t, len, hz, hz * bend, gain, std::min(0.08f, len * 0.3f), len * 0.4f, {1, 0.25f, 0.05f}, 7, waver);
    m.NoiseBurst(t, len, hz, 2.0f, 0.08f, std::min(0.08f, len * 0.3f), len * 0.6f, seed + salt);
  };
  if (variant == 1) {
    // A short hoot, a pause, a long wavering one.
    hoot(0.02f, 0.28f, 390, 0.95f, 0.7f, 0, 1);
    hoot(0.55f, 0.85f, 380, 0.9f, 0.75f, 0.02f, 2);
  } else if (variant == 2) {
    // The four-note call: hoo ... hu-hu-hooooo.
    hoot(0.02f, 0.35f, 420, 0.96f, 0.7f, 0, 1);
    hoot(0.75f, 0.12f, 400, 0.98f, 0.5f, 0, 2);
    hoot(0.95f, 0.12f, 405, 0.98f, 0.55f, 0, 3);
    hoot(1.15f, 1.0f, 410, 0.88f, 0.75f, 0.025f, 4);
  } else {
    // One long low hoot from farther off.
    hoot(0.02f, 0.9f, 330, 0.92f, 0.7f, 0.015f, 1);
  }
  return m.Finish(name, 0.6f);
}

SoundData JungleInsects() {
  const float length = 9.0f, overlap = 0.4f;
  Mixer m(length + overlap, false);
  ContentRng rng(SeedFrom("JungleInsects"));
  // A cicada's drone: a high buzz that throbs 40 times a second (a whole number
  // of throbs a loop, so the cross-fade meets it in step), swelling once a loop.
  BandPass buzz(6200, 3.0f);
  for (std::size_t i = 0; i < m.size(); ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(m.rate());
    const float throb = 0.55f + 0.45f * FastSin(40.0f * t);
    const float swell = 0.7f + 0.3f * FastSin(t / length);
    m[i] = 0.5f * buzz.Run(rng.Jitter(1.0f)) * throb * swell;
  }
  // Frogs and other callers farther off: soft clicks and croaks now and then.
  for (int i = 0; i < 30; ++i) {
    const float t = rng.Range(0, length + overlap - 0.2f), f = rng.Range(700, 1400);
    m.Tone(t, 0.07f, f, f * 0.8f, rng.Range(0.06f, 0.14f), 0.005f, 0.04f, {1, 0.5f, 0.25f});
  }
  return m.FinishLoop("JungleInsects", overlap, 0.5f);
}

SoundData JungleCall(int variant) {
  const std::string name = "JungleCall" + std::to_string(variant);
  ContentRng rng(SeedFrom("JungleCall", static_cast<std::uint64_t>(variant)));
  if (variant == 1) {
    // A whooping bird: rising whoops, each a little higher.
    const int whoops = rng.Int(4, 7);
    Mixer m(0.3f * static_cast<float>(whoops) + 0.3f, false);
    for (int i = 0; i < whoops; ++i) {
      const float f = 700.0f + 60.0f * static_cast<float>(i);
      m.Tone(0.02f + 0.3f * static_cast<float>(i), 0.22f, f, f * 1.6f, 0.6f, 0.03f, 0.08f, {1, 0.3f, 0.1f});
    }
    return m.Finish(name, 0.6f);
  }
  if (variant == 2) {
    // A parrot: two harsh squawks, noisy and nasal.
    Mixer m(0.9f, false);
    for (int i = 0; i < 2; ++i) {
      const float t = 0.02f + 0.38f * static_cast<float>(i), f = rng.Range(1500, 1900);
      m.Tone(t, 0.22f, f, f * 0.8f, 0.5f, 0.01f, 0.08f, {1, 0.7f, 0.5f, 0.4f, 0.3f}, 35, 0.06f);
      m.NoiseBurst(t, 0.22f, 2600, 1.5f, 0.3f, 0.01f, 0.1f, rng.Next());
    }
    return m.Finish(name, 0.55f);
  }
  if (variant == 3) {
    // A frog: low croaks, each a quick burst of pulses.
    const int croaks = rng.Int(3, 6);
    Mixer m(0.35f * static_cast<float>(croaks) + 0.3f, false);
    for (int i = 0; i < croaks; ++i) {
      const float t = 0.02f + 0.35f * static_cast<float>(i) + rng.Range(0, 0.05f), f = rng.Range(260, 360);
      for (int p = 0; p < 6; ++p)
        m.Tone(t + 0.025f * static_cast<float>(p), 0.02f, f, f * 0.9f, 0.5f, 0.003f, 0.012f, {1, 0.6f, 0.4f, 0.2f});
    }
    return m.Finish(name, 0.6f);
  }
  // A tree frog: quick hollow knocks in a run.
  const int knocks = rng.Int(6, 12);
  Mixer m(0.12f * static_cast<float>(knocks) + 0.3f, false);
  for (int i = 0; i < knocks; ++i) m.Ring(0.02f + 0.12f * static_cast<float>(i), {1450, 2900 * 1.01f}, 0.5f, 0.025f);
  return m.Finish(name, 0.55f);
}

SoundData Heartbeat() {
  // 70 beats a minute: lub, then dub a quarter of a second later.
  Mixer m(0.86f, false);
  Beat(m, 0.0f, 58, 1.0f, 0.045f);
  Beat(m, 0.25f, 52, 0.7f, 0.04f);
  SoundData d = m.Finish("Heartbeat", 0.85f);
  d.loop = true;
  return d;
}

SoundData ShotRoll() {
  const float length = 4.0f;
  Mixer m(length, false);
  ContentRng rng(SeedFrom("ShotRoll"));
  // Each hill sends back a duller copy of the crack, later and softer the
  // farther it stands; together they roll away like distant thunder.
  float t = 0.35f, gain = 1.0f;
  for (int i = 0; i < 9; ++i) {
    m.Rumble(t, 1.2f, 520.0f - 35.0f * static_cast<float>(i), 1.6f * gain, 0.02f, 0.28f + 0.05f * static_cast<float>(i),
             rng.Next());
    m.NoiseBurst(t, 0.08f, 1400, 0.9f, 0.3f * gain, 0.002f, 0.03f, rng.Next());  // what is left of the crack
    t += rng.Range(0.22f, 0.42f);
    gain *= 0.72f;
  }
  m.Rumble(0.3f, length - 0.3f, 180, 0.8f, 0.4f, 1.1f, rng.Next());  // the low roll under them
  return m.Finish("ShotRoll", 0.7f);
}

}  // namespace game
