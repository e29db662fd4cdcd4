// The game's sound effects. Each recipe layers a few voices of the synthesiser;
// the comments say what each layer is for, since the numbers alone do not.
#include "content/sound_kit.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

#include "content/rifle_models.h"
#include "content/sound_kit_ambient.h"

namespace game {

namespace {

struct Formant {
  float hz, q, gain;
};
using Contour = std::vector<std::pair<float, float>>;  // (fraction of the length, hz)

float ContourAt(const Contour& c, float k) {
  if (c.empty()) return 100;
  if (k <= c.front().first) return c.front().second;
  for (std::size_t i = 1; i < c.size(); ++i) {
    if (k <= c[i].first) {
      float t = (k - c[i - 1].first) / std::max(1e-6f, c[i].first - c[i - 1].first);
      // Glide in log-frequency, as a voice does.
      return c[i - 1].second * std::pow(c[i].second / c[i - 1].second, t);
    }
  }
  return c.back().second;
}

// An animal voice: a buzzing source (harmonics of the contour's pitch, roughened
// with noise and a growl flutter) shaped by the resonances of its throat and mouth.
void Voice(Mixer& m, float start, float length, const Contour& contour, const std::vector<Formant>& formants,
           float gain, float rough, float growlHz, std::uint64_t seed, float attack = 0.04f, float release = 0.2f,
           float vibratoHz = 5.0f, float vibratoDepth = 0.012f) {
  ContentRng rng(seed);
  std::vector<BandPass> filters;
  for (const Formant& f : formants) filters.emplace_back(f.hz, f.q, m.rate());
  OnePole body(std::max(200.0f, formants.empty() ? 800.0f : formants[0].hz), m.rate());
  const std::size_t s0 = static_cast<std::size_t>(start * static_cast<float>(m.rate()));
  const std::size_t n = static_cast<std::size_t>(length * static_cast<float>(m.rate()));
  const float dt = 1.0f / static_cast<float>(m.rate());
  float phase = 0, growlPhase = 0;
  float pitch = 100;
  // The growl's beat wanders in rate and depth as a throat's does; at one
  // steady rate it would be a machine's buzz.
  OnePole wander(3.0f, m.rate()), depth(2.0f, m.rate());
  for (std::size_t i = 0; i < n; ++i) {
    float t = static_cast<float>(i) * dt;
    if (i % 32 == 0) pitch = ContourAt(contour, t / length);  // the contour moves slowly: no need to ask every sample
    float hz = pitch * (1.0f + vibratoDepth * FastSin(vibratoHz * t)) * (1.0f + rough * 0.02f * rng.Jitter(1.0f));
    phase += hz * dt;
    float src = 0;
    const int harmonics = std::min(24, static_cast<int>(8000.0f / std::max(hz, 20.0f)));
    for (int k = 1; k <= harmonics; ++k) src += FastSin(phase * static_cast<float>(k)) / static_cast<float>(k);
    src = src * (1.0f - rough * 0.5f) + rng.Jitter(1.0f) * rough;
    if (growlHz > 0) {
      growlPhase += growlHz * (1.0f + 15.0f * wander.LowPass(rng.Jitter(1.0f))) * dt;
      const float d = std::clamp(0.35f + 10.0f * depth.LowPass(rng.Jitter(1.0f)), 0.15f, 0.5f);
      src *= 1.0f - d + d * FastSin(growlPhase);
    }
    float v = 0.25f * body.LowPass(src);
    for (std::size_t f = 0; f < filters.size(); ++f) v += formants[f].gain * filters[f].Run(src);
    m.Add(s0 + i, gain * v * Swell(t, length, attack, release));
  }
}

// A sine whose pitch falls and whose level dies away: the low thump in a shot or a hit.
void Thump(Mixer& m, float start, float hzFrom, float hzTo, float gain, float decay) {
  const std::size_t s0 = static_cast<std::size_t>(start * static_cast<float>(m.rate()));
  const std::size_t n = static_cast<std::size_t>(decay * 6.0f * static_cast<float>(m.rate()));
  float phase = 0;
  for (std::size_t i = 0; i < n; ++i) {
    float t = static_cast<float>(i) / static_cast<float>(m.rate());
    float hz = hzTo + (hzFrom - hzTo) * std::exp(-t / (decay * 0.5f));
    phase += hz / static_cast<float>(m.rate());
    m.Add(s0 + i, gain * FastSin(phase) * Strike(t, 0.001f, decay));
  }
}

SoundData RifleShot(int number) {
  const float w = GetRifleInfo(number).weight;  // 1 for the plain rifle, up to 1.9
  const float length = 1.6f + 1.1f * (w - 1.0f);
  Mixer m(length, false);
  // One noise for every rifle, so that only their weight sets them apart.
  std::uint64_t seed = SeedFrom("RifleShot");
  // A heavier rifle: a lower, louder boom that rings on longer and louder echoes.
  // Narrower noise is quieter, so the low layers gain as their cut-off falls.
  const float body = w * std::sqrt(w);
  m.NoiseBurst(0, 0.04f, 3600, 0.7f, 1.1f, 0.0004f, 0.005f, seed + 1);                      // supersonic crack
  m.Rumble(0, length, 2200.0f / w, 1.2f * w, 0.0008f, 0.07f * w, seed + 2);                 // muzzle blast
  m.Rumble(0, length, 420.0f / w, 2.6f * body, 0.002f, 0.3f * w * w, seed + 3);             // boom
  Thump(m, 0, 110.0f / std::sqrt(w), 42.0f / std::sqrt(w), 0.7f * body, 0.12f * w);         // chest thump
  m.Rumble(0.21f, length - 0.21f, 700.0f / w, 0.5f * body, 0.03f, 0.3f * w * w, seed + 4);  // echo off the near hills
  m.Rumble(0.52f, length - 0.52f, 480.0f / w, 0.3f * body, 0.06f, 0.4f * w * w, seed + 5);  // and the far ones
  return m.Finish("RifleShot" + std::to_string(number));
}

SoundData BoltOpen() {
  Mixer m(0.4f, false);
  std::uint64_t s = SeedFrom("BoltOpen");
  m.NoiseBurst(0, 0.03f, 3800, 4, 1.0f, 0.0005f, 0.006f, s);  // handle unlocks
  m.Ring(0, {2900, 4700, 6100}, 0.25f, 0.03f);
  m.NoiseBurst(0.05f, 0.2f, 2200, 1.5f, 0.35f, 0.03f, 0.08f, s + 1);  // bolt slides back
  m.NoiseBurst(0.24f, 0.05f, 1800, 3, 0.7f, 0.0005f, 0.01f, s + 2);   // hits its stop
  m.Ring(0.24f, {2300, 3900}, 0.2f, 0.03f);
  return m.Finish("BoltOpen");
}

SoundData BoltClose() {
  Mixer m(0.4f, false);
  std::uint64_t s = SeedFrom("BoltClose");
  m.NoiseBurst(0, 0.12f, 2000, 1.5f, 0.35f, 0.02f, 0.05f, s);            // slides forward
  m.NoiseBurst(0.12f, 0.06f, 1300, 2.5f, 1.0f, 0.0005f, 0.012f, s + 1);  // chambers the round
  m.Ring(0.12f, {1900, 3300}, 0.25f, 0.04f);
  m.NoiseBurst(0.22f, 0.03f, 3500, 4, 0.6f, 0.0005f, 0.005f, s + 2);  // handle locks down
  return m.Finish("BoltClose");
}

SoundData ReloadStart() {
  Mixer m(0.65f, false);
  std::uint64_t s = SeedFrom("ReloadStart");
  m.NoiseBurst(0, 0.03f, 3000, 4, 0.8f, 0.0005f, 0.006f, s);         // release catch
  m.NoiseBurst(0.05f, 0.3f, 1500, 1.2f, 0.4f, 0.05f, 0.12f, s + 1);  // magazine slides out
  m.Rumble(0.1f, 0.45f, 2500, 0.15f, 0.12f, 0.15f, s + 2);           // hand and cloth
  return m.Finish("ReloadStart");
}

SoundData ReloadEnd() {
  Mixer m(0.55f, false);
  std::uint64_t s = SeedFrom("ReloadEnd");
  m.NoiseBurst(0, 0.15f, 1600, 1.2f, 0.35f, 0.04f, 0.06f, s);            // magazine goes in
  m.NoiseBurst(0.15f, 0.06f, 1100, 2.5f, 1.0f, 0.0005f, 0.012f, s + 1);  // seats with a clack
  m.Ring(0.15f, {1700, 2900, 4100}, 0.2f, 0.04f);
  m.NoiseBurst(0.3f, 0.03f, 3200, 4, 0.5f, 0.0005f, 0.005f, s + 2);  // catch clicks
  return m.Finish("ReloadEnd");
}

SoundData ButtonClick() {
  // Soft and short: heard hundreds of times in the menus, so it must not sting,
  // and it sits under the menu music rather than on top of it.
  Mixer m(0.09f, false);
  m.Tone(0, 0.05f, 1700, 1400, 0.7f, 0.001f, 0.04f, {1, 0.25f});
  m.NoiseBurst(0, 0.012f, 4500, 1.5f, 0.25f, 0.0005f, 0.003f, SeedFrom("ButtonClick"));
  return m.Finish("ButtonClick", 0.32f);
}

SoundData Equip() {
  Mixer m(0.75f, false);
  std::uint64_t s = SeedFrom("Equip");
  m.Rumble(0, 0.45f, 1500, 0.45f, 0.15f, 0.18f, s);                   // lifted off the rack
  m.NoiseBurst(0.35f, 0.06f, 1200, 2, 1.0f, 0.0005f, 0.014f, s + 1);  // brought to the shoulder
  m.Ring(0.35f, {2100, 3400}, 0.25f, 0.05f);
  m.NoiseBurst(0.52f, 0.03f, 3400, 4, 0.5f, 0.0005f, 0.005f, s + 2);  // safety off
  return m.Finish("Equip");
}

SoundData ShellTinkle(int variant) {
  Mixer m(0.65f, false);
  ContentRng rng(SeedFrom("ShellTinkle", static_cast<std::uint64_t>(variant)));
  const float base = 3000.0f * (1.0f + 0.09f * static_cast<float>(variant));
  const std::vector<float> partials = {base, base * 1.73f, base * 2.61f};
  // Brass on stone: a ring at each bounce, each softer and sooner than the last.
  float t = 0, gain = 1.0f, gap = rng.Range(0.11f, 0.15f);
  for (int b = 0; b < 4; ++b) {
    m.Ring(t, partials, gain, 0.05f + 0.02f * gain);
    t += gap;
    gap *= 0.62f;
    gain *= 0.5f;
  }
  return m.Finish("ShellTinkle" + std::to_string(variant), 0.6f);
}

SoundData HitFlesh() {
  Mixer m(0.35f, false);
  std::uint64_t s = SeedFrom("HitFlesh");
  Thump(m, 0, 120, 60, 0.9f, 0.05f);
  m.Rumble(0, 0.25f, 500, 1.0f, 0.001f, 0.05f, s);
  m.NoiseBurst(0, 0.06f, 900, 1.2f, 0.6f, 0.0005f, 0.015f, s + 1);  // wet slap
  return m.Finish("HitFlesh");
}

SoundData HitGround() {
  Mixer m(0.45f, false);
  ContentRng rng(SeedFrom("HitGround"));
  m.NoiseBurst(0, 0.08f, 1500, 0.8f, 1.0f, 0.0005f, 0.02f, rng.Next());
  Thump(m, 0, 85, 40, 0.7f, 0.05f);
  // Grit and pebbles falling back.
  for (int i = 0; i < 7; ++i) {
    m.NoiseBurst(rng.Range(0.03f, 0.3f), 0.02f, rng.Range(2500, 4500), 3, rng.Range(0.08f, 0.2f), 0.0005f, 0.004f,
                 rng.Next());
  }
  return m.Finish("HitGround");
}

SoundData Footfall(int variant) {
  // A hoof or paw on turf: a dull thud with a brush of grass over it.
  Mixer m(0.16f, false);
  ContentRng rng(SeedFrom("Footfall", static_cast<std::uint64_t>(variant)));
  Thump(m, 0, rng.Range(80, 110), rng.Range(40, 55), 0.8f, 0.025f);
  m.Rumble(0, 0.1f, rng.Range(600, 1000), 0.9f, 0.002f, 0.025f, rng.Next());
  m.NoiseBurst(0.005f, 0.1f, rng.Range(2200, 3200), 0.8f, 0.25f, 0.01f, 0.035f, rng.Next());  // grass
  return m.Finish("Footfall" + std::to_string(variant), 0.6f);
}

SoundData WingFlap() {
  Mixer m(0.6f, false);
  std::uint64_t s = SeedFrom("WingFlap");
  for (int i = 0; i < 3; ++i) {
    float t = 0.18f * static_cast<float>(i);
    m.Rumble(t, 0.16f, 650, 1.0f, 0.025f, 0.045f, s + static_cast<std::uint64_t>(i));                 // air pushed down
    m.NoiseBurst(t, 0.12f, 3200, 0.8f, 0.12f, 0.02f, 0.04f, s + 10 + static_cast<std::uint64_t>(i));  // feathers
  }
  return m.Finish("WingFlap", 0.8f);
}

SoundData CarEngine() {
  // Two seconds, 80 firing cycles at 40 Hz and a 20 Hz throb: every periodic part
  // fits the loop a whole number of times, and the noise is cross-faded.
  const float length = 2.0f, overlap = 0.2f;
  Mixer m(length + overlap, false);
  ContentRng rng(SeedFrom("CarEngine"));
  OnePole lp(900), noiseLp(300);
  const std::size_t n = m.size();
  for (std::size_t i = 0; i < n; ++i) {
    float t = static_cast<float>(i) / static_cast<float>(m.rate());
    float phase = 40.0f * t;
    float v = 0;
    for (int k = 1; k <= 12; ++k) v += FastSin(phase * static_cast<float>(k)) / std::pow(static_cast<float>(k), 0.8f);
    float throb = 0.65f + 0.35f * FastSin(20.0f * t);
    float rumble = noiseLp.LowPass(rng.Jitter(1.0f)) * 3.0f;
    m[i] = lp.LowPass(v * throb * 0.5f + rumble * throb);
  }
  return m.FinishLoop("CarEngine", overlap, 0.7f);
}

SoundData Water() {
  const float length = 4.0f, overlap = 0.4f;
  Mixer m(length + overlap, false);
  ContentRng rng(SeedFrom("Water"));
  // The stream's steady wash, then many small bubbles on top.
  BandPass wash(650, 0.5f);
  for (std::size_t i = 0; i < m.size(); ++i) m[i] = 0.35f * wash.Run(rng.Jitter(1.0f));
  for (int b = 0; b < 90; ++b) {
    float f = rng.Range(300, 1200), t = rng.Range(0, length + overlap - 0.1f);
    m.Tone(t, rng.Range(0.03f, 0.07f), f, f * rng.Range(1.4f, 1.9f), rng.Range(0.05f, 0.16f), 0.003f, 0.02f);
  }
  return m.FinishLoop("Water", overlap, 0.6f);
}

SoundData Wind() {
  // Twelve seconds of gusts that come when they will (slow noise, not a
  // rhythm), so the loop's return is not heard as a beat.
  const float length = 12.0f, overlap = 0.8f;
  Mixer m(length + overlap, false);
  ContentRng rng(SeedFrom("Wind"));
  OnePole a(300), b(300), slow(0.25f), slower(0.25f);
  for (int i = 0; i < 2 * kSampleRate; ++i) slower.LowPass(slow.LowPass(rng.Jitter(1.0f)));  // settle the gusts first
  for (std::size_t i = 0; i < m.size(); ++i) {
    float gust = std::clamp(0.5f + 130.0f * slower.LowPass(slow.LowPass(rng.Jitter(1.0f))), 0.0f, 1.0f);
    a.SetCutoff(180 + 420 * gust);
    b.SetCutoff(180 + 420 * gust);
    m[i] = b.LowPass(a.LowPass(rng.Jitter(1.0f))) * (0.4f + 0.6f * gust);
  }
  return m.FinishLoop("Wind", overlap, 0.55f);
}

SoundData ClockTick() {
  // One tick a second; the clip loops while the last seconds run out.
  Mixer m(1.0f, false);
  m.NoiseBurst(0, 0.03f, 2600, 3, 1.0f, 0.0003f, 0.006f, SeedFrom("ClockTick"));
  m.Ring(0, {1800, 4200}, 0.35f, 0.015f);
  SoundData d = m.Finish("ClockTick", 0.7f);
  d.loop = true;
  return d;
}

// ------------------------------------------------------------------ animals

SoundData Animal(std::string name) {
  std::uint64_t s = SeedFrom(name.c_str());
  auto clip = [&](float length, const std::function<void(Mixer&)>& f, float peak = 0.85f) {
    Mixer m(length, false);
    f(m);
    return m.Finish(name, peak);
  };
  if (name == "StagCall")
    return clip(1.9f, [&](Mixer& m) {
      Voice(m, 0.05f, 1.8f, {{0, 120}, {0.15f, 190}, {0.5f, 235}, {0.8f, 170}, {1, 95}},
            {{500, 4, 1}, {1100, 6, 0.5f}, {2400, 8, 0.2f}}, 1.0f, 0.25f, 0, s, 0.08f, 0.4f, 5.5f, 0.02f);
    });
  if (name == "StagDeath")
    return clip(1.5f, [&](Mixer& m) {
      Voice(m, 0, 1.4f, {{0, 170}, {0.3f, 130}, {1, 60}}, {{450, 3, 1}, {900, 5, 0.4f}}, 1.0f, 0.4f, 18, s, 0.02f,
            0.5f);
    });
  if (name == "RabbitCall")
    return clip(0.45f, [&](Mixer& m) {
      m.Tone(0, 0.12f, 1900, 2400, 0.6f, 0.01f, 0.05f, {1, 0.3f}, 25, 0.03f);
      m.Tone(0.2f, 0.14f, 2000, 2600, 0.5f, 0.01f, 0.06f, {1, 0.3f}, 25, 0.03f);
    });
  if (name == "RabbitDeath")
    return clip(0.8f, [&](Mixer& m) {
      m.Tone(0, 0.75f, 1500, 1050, 0.6f, 0.01f, 0.3f, {1, 0.5f, 0.25f}, 18, 0.06f);
      m.NoiseBurst(0, 0.75f, 2500, 1.5f, 0.15f, 0.02f, 0.3f, s);
    });
  if (name == "WolfHowl")
    return clip(3.1f, [&](Mixer& m) {
      Voice(m, 0.05f, 3.0f, {{0, 330}, {0.2f, 520}, {0.7f, 545}, {1, 380}}, {{600, 2, 0.6f}, {1400, 4, 0.2f}}, 0.9f,
            0.04f, 0, s, 0.3f, 0.7f, 5, 0.012f);
      m.NoiseBurst(0.05f, 3.0f, 1200, 0.7f, 0.05f, 0.3f, 2.0f, s + 1);  // breath under the howl
    });
  if (name.starts_with("WolfGrowl")) {
    // A low, rolling warning that swells and sinks, not a buzz: the voice is
    // mostly tone with a little breath, and each wolf's throat sits a little
    // differently, so a pack growling together is heard as several animals.
    const int v = name.back() - '0';
    const float base = 70.0f + 9.0f * static_cast<float>(v), len = 1.2f + 0.18f * static_cast<float>(v);
    return clip(
        len + 0.1f,
        [&](Mixer& m) {
          Voice(m, 0.02f, len, {{0, base * 0.92f}, {0.35f, base * 1.12f}, {0.7f, base * 1.04f}, {1, base * 0.8f}},
                {{260.0f + 30.0f * static_cast<float>(v), 2.5f, 1}, {700, 3.5f, 0.4f}, {1700, 5, 0.06f}}, 1.0f, 0.28f,
                19.0f + 2.5f * static_cast<float>(v), s, 0.25f, 0.45f, 4, 0.015f);
          m.NoiseBurst(0.02f, len, 500, 1.0f, 0.06f, 0.2f, len, s + 7);  // breath through the teeth
        },
        0.55f);  // dense all through, so made softer than a cry: under the shot, never over it
  }
  if (name == "WolfDeath")
    return clip(1.0f, [&](Mixer& m) {
      for (int i = 0; i < 3; ++i) {
        float g = 1.0f - 0.25f * static_cast<float>(i);
        Voice(m, 0.28f * static_cast<float>(i), 0.22f, {{0, 820 * g}, {1, 430 * g}}, {{900, 3, 1}, {2000, 4, 0.4f}}, g,
              0.2f, 0, s + static_cast<std::uint64_t>(i), 0.01f, 0.1f);
      }
    });
  if (name == "BoarGrunt")
    return clip(0.95f, [&](Mixer& m) {
      for (int i = 0; i < 3; ++i) {
        Voice(m, 0.3f * static_cast<float>(i), 0.2f, {{0, 115}, {1, 80}}, {{400, 3, 1}, {1000, 4, 0.4f}}, 1.0f, 0.5f,
              40, s + static_cast<std::uint64_t>(i), 0.01f, 0.08f);
      }
    });
  if (name == "BoarDeath")
    return clip(1.05f, [&](Mixer& m) {
      Voice(m, 0, 1.0f, {{0, 700}, {0.3f, 1300}, {1, 500}}, {{1500, 3, 1}, {3000, 4, 0.5f}}, 1.0f, 0.35f, 0, s, 0.02f,
            0.35f, 12, 0.04f);
    });
  if (name == "BearRoar")
    return clip(2.1f, [&](Mixer& m) {
      Voice(m, 0, 2.0f, {{0, 85}, {0.3f, 120}, {0.7f, 110}, {1, 70}}, {{300, 3, 1}, {700, 4, 0.6f}, {1800, 6, 0.2f}},
            1.0f, 0.55f, 24, s, 0.1f, 0.5f);
    });
  if (name == "BearDeath")
    return clip(1.7f, [&](Mixer& m) {
      Voice(m, 0, 1.6f, {{0, 110}, {1, 45}}, {{280, 3, 1}, {600, 4, 0.4f}}, 1.0f, 0.6f, 16, s, 0.05f, 0.6f);
    });
  if (name == "LionRoar")
    return clip(2.6f, [&](Mixer& m) {
      Voice(m, 0, 1.9f, {{0, 140}, {0.25f, 215}, {0.6f, 180}, {1, 90}}, {{400, 3, 1}, {900, 4, 0.6f}, {2200, 6, 0.2f}},
            1.0f, 0.45f, 20, s, 0.12f, 0.5f);
      for (int i = 0; i < 2; ++i) {
        Voice(m, 2.0f + 0.25f * static_cast<float>(i), 0.2f, {{0, 120}, {1, 90}}, {{400, 3, 1}}, 0.6f, 0.5f, 30,
              s + 1 + static_cast<std::uint64_t>(i), 0.01f, 0.1f);
      }
    });
  if (name == "LionDeath")
    return clip(1.6f, [&](Mixer& m) {
      Voice(m, 0, 1.5f, {{0, 160}, {1, 55}}, {{380, 3, 1}, {850, 4, 0.4f}}, 1.0f, 0.5f, 14, s, 0.03f, 0.6f);
    });
  if (name == "EagleCry")
    return clip(1.2f, [&](Mixer& m) {
      for (int i = 0; i < 3; ++i) {
        float g = 1.0f - 0.2f * static_cast<float>(i);
        m.Tone(0.3f * static_cast<float>(i), 0.24f, 2600 * g + 400, 2200 * g + 300, 0.6f * g, 0.01f, 0.1f,
               {1, 0.35f, 0.1f}, 40, 0.03f);
      }
    });
  if (name == "EagleDeath")
    return clip(0.95f, [&](Mixer& m) {
      m.Tone(0, 0.9f, 3000, 1400, 0.6f, 0.01f, 0.4f, {1, 0.4f, 0.15f}, 30, 0.04f);
      m.NoiseBurst(0, 0.9f, 3000, 1.2f, 0.12f, 0.02f, 0.4f, s);
    });
  if (name == "DuckQuack")
    return clip(0.7f, [&](Mixer& m) {
      for (int i = 0; i < 2; ++i) {
        Voice(m, 0.32f * static_cast<float>(i), 0.2f, {{0, 290}, {1, 230}}, {{1000, 4, 1}, {2600, 5, 0.5f}}, 1.0f, 0.3f,
              70, s + static_cast<std::uint64_t>(i), 0.01f, 0.06f);
      }
    });
  if (name == "DuckDeath")
    return clip(0.85f, [&](Mixer& m) {
      Voice(m, 0, 0.35f, {{0, 360}, {1, 200}}, {{1000, 4, 1}, {2600, 5, 0.5f}}, 1.0f, 0.45f, 60, s, 0.01f, 0.1f);
      for (int i = 0; i < 4; ++i)
        m.Rumble(0.35f + 0.1f * static_cast<float>(i), 0.09f, 700, 0.5f, 0.01f, 0.03f,
                 s + 5 + static_cast<std::uint64_t>(i));
    });
  if (name == "DinoRoar")
    return clip(2.9f, [&](Mixer& m) {
      Voice(m, 0, 2.8f, {{0, 60}, {0.2f, 92}, {0.6f, 85}, {1, 50}}, {{250, 2.5f, 1}, {600, 3, 0.6f}, {1400, 5, 0.3f}},
            1.0f, 0.6f, 22, s, 0.15f, 0.8f);
      m.Rumble(0, 2.8f, 150, 2.0f, 0.3f, 1.5f, s + 1);  // ground-shaking sub
    });
  if (name == "DinoDeath")
    return clip(2.6f, [&](Mixer& m) {
      Voice(m, 0, 2.5f, {{0, 90}, {1, 35}}, {{240, 2.5f, 1}, {550, 3, 0.5f}}, 1.0f, 0.6f, 15, s, 0.05f, 1.0f);
      m.Rumble(1.6f, 1.0f, 200, 1.5f, 0.005f, 0.25f, s + 1);  // the body hits the ground
    });
  if (name == "DinoScreech")
    return clip(1.5f, [&](Mixer& m) {
      Voice(m, 0, 1.4f, {{0, 900}, {0.2f, 1300}, {1, 700}}, {{1800, 3, 1}, {3500, 4, 0.5f}}, 1.0f, 0.5f, 45, s, 0.03f,
            0.4f, 9, 0.03f);
    });
  if (name == "FlyingDinoDeath")
    return clip(1.7f, [&](Mixer& m) {
      Voice(m, 0, 1.6f, {{0, 1200}, {1, 400}}, {{1600, 3, 1}, {3200, 4, 0.4f}}, 1.0f, 0.5f, 30, s, 0.02f, 0.6f, 7,
            0.04f);
    });
  return SoundData{};
}

const std::map<std::string, std::function<SoundData()>>& Recipes() {
  static const std::map<std::string, std::function<SoundData()>> recipes = [] {
    std::map<std::string, std::function<SoundData()>> r;
    for (int i = 1; i <= 7; ++i) r[RifleShotSoundName(i)] = [i] { return RifleShot(i); };
    r["BoltOpen"] = BoltOpen;
    r["BoltClose"] = BoltClose;
    r["ReloadStart"] = ReloadStart;
    r["ReloadEnd"] = ReloadEnd;
    r["ButtonClick"] = ButtonClick;
    r["Equip"] = Equip;
    for (int i = 1; i <= 3; ++i) r["ShellTinkle" + std::to_string(i)] = [i] { return ShellTinkle(i); };
    r["HitFlesh"] = HitFlesh;
    r["HitGround"] = HitGround;
    r["WingFlap"] = WingFlap;
    for (int i = 1; i <= 3; ++i) r["Footfall" + std::to_string(i)] = [i] { return Footfall(i); };
    r["CarEngine"] = CarEngine;
    r["Water"] = Water;
    r["Wind"] = Wind;
    r["ClockTick"] = ClockTick;
    for (int k = 0; k < 4; ++k)
      for (int v = 1; v <= 4; ++v)
        r[BirdCallNames()[static_cast<std::size_t>(k * 4 + v - 1)]] = [k, v] { return BirdCall(k, v); };
    r["Crickets"] = Crickets;
    for (int v = 1; v <= 3; ++v) r["Cricket" + std::to_string(v)] = [v] { return CricketChirps(v); };
    for (int v = 1; v <= 3; ++v) r["OwlHoot" + std::to_string(v)] = [v] { return OwlHoot(v); };
    r["JungleInsects"] = JungleInsects;
    for (int v = 1; v <= 4; ++v) r["JungleCall" + std::to_string(v)] = [v] { return JungleCall(v); };
    r["Heartbeat"] = Heartbeat;
    r["ShotRoll"] = ShotRoll;
    r["MissionComplete"] = [] { return BuildJingle(true); };
    r["MissionFailed"] = [] { return BuildJingle(false); };
    r["MenuMusic"] = BuildMenuMusic;
    for (const char* a : {"StagCall",    "StagDeath",       "RabbitCall", "RabbitDeath", "WolfHowl",  "WolfDeath",
                          "BoarGrunt",   "BoarDeath",       "BearRoar",   "BearDeath",   "LionRoar",  "LionDeath",
                          "EagleCry",    "EagleDeath",      "DuckQuack",  "DuckDeath",   "DinoRoar",  "DinoDeath",
                          "DinoScreech", "FlyingDinoDeath", "WolfGrowl1", "WolfGrowl2",  "WolfGrowl3"}) {
      std::string name = a;
      r[name] = [name] { return Animal(name); };
    }
    return r;
  }();
  return recipes;
}

}  // namespace

std::string RifleShotSoundName(int rifle) { return "RifleShot" + std::to_string(std::clamp(rifle, 1, 7)); }

const std::vector<std::string>& FootfallSoundNames() {
  static const std::vector<std::string> names = {"Footfall1", "Footfall2", "Footfall3"};
  return names;
}

const std::vector<std::string>& ShellSoundNames() {
  static const std::vector<std::string> names = {"ShellTinkle1", "ShellTinkle2", "ShellTinkle3"};
  return names;
}

CreatureSounds CreatureSoundNames(std::string_view c) {
  if (c == "Stag") return {"StagCall", "StagDeath"};
  if (c == "Rabbit") return {"RabbitCall", "RabbitDeath"};
  if (c == "Wolf") return {"WolfHowl", "WolfDeath"};
  if (c == "Boar") return {"BoarGrunt", "BoarDeath"};
  if (c == "Bear") return {"BearRoar", "BearDeath"};
  if (c == "Lion") return {"LionRoar", "LionDeath"};
  if (c == "Eagle") return {"EagleCry", "EagleDeath"};
  if (c == "Duck") return {"DuckQuack", "DuckDeath"};
  if (c == "WalkingDino") return {"DinoRoar", "DinoDeath"};
  if (c == "FlyingDino") return {"DinoScreech", "FlyingDinoDeath"};
  return {};
}

const std::vector<std::string>& SoundNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> n;
    for (const auto& [name, recipe] : Recipes()) n.push_back(name);
    return n;
  }();
  return names;
}

bool HasSound(std::string_view name) { return Recipes().count(std::string(name)) > 0; }

SoundData BuildSound(std::string_view name) {
  auto it = Recipes().find(std::string(name));
  if (it == Recipes().end()) return SoundData{};
  return it->second();
}

}  // namespace game
