// Each recipe layers a few voices of the synthesiser; the comments say what
// each layer is for, since the numbers alone do not.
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

}  // namespace

const std::vector<std::string>& BirdCallNames() {
  static const std::vector<std::string> names = {"BirdCall1", "BirdCall2", "BirdCall3"};
  return names;
}

SoundData BirdCall(int bird) {
  ContentRng rng(SeedFrom("BirdCall", static_cast<std::uint64_t>(bird)));
  Mixer m(1.6f, false);
  if (bird == 1) {
    // A finch: a run of quick falling chirps, then a little flourish.
    float t = 0.02f;
    for (int i = 0; i < 6; ++i) {
      const float f = rng.Range(4200, 4800);
      m.Tone(t, 0.06f, f, f * 0.7f, 0.5f, 0.004f, 0.03f, {1, 0.15f});
      t += rng.Range(0.09f, 0.12f);
    }
    m.Tone(t + 0.05f, 0.3f, 3600, 5200, 0.45f, 0.01f, 0.1f, {1, 0.1f}, 28, 0.06f);
  } else if (bird == 2) {
    // A thrush: two clear whistled notes, the second repeated.
    m.Tone(0.02f, 0.22f, 2300, 2500, 0.6f, 0.02f, 0.08f, {1, 0.2f}, 6, 0.01f);
    for (int i = 0; i < 3; ++i)
      m.Tone(0.32f + 0.16f * static_cast<float>(i), 0.11f, 3100, 2900, 0.5f, 0.01f, 0.05f, {1, 0.2f});
  } else {
    // A warbler: a fast trill sliding up.
    for (int i = 0; i < 12; ++i) {
      const float f = 3000.0f + 120.0f * static_cast<float>(i);
      m.Tone(0.02f + 0.055f * static_cast<float>(i), 0.045f, f * 1.2f, f, 0.4f, 0.003f, 0.02f, {1, 0.1f});
    }
  }
  return m.Finish("BirdCall" + std::to_string(bird), 0.6f);
}

SoundData Crickets() {
  const float length = 4.0f, overlap = 0.3f;
  Mixer m(length + overlap, false);
  ContentRng rng(SeedFrom("Crickets"));
  // Four crickets, each chirping at its own pitch and pace: a chirp is three
  // quick pulses of a high tone.
  for (int c = 0; c < 4; ++c) {
    const float hz = rng.Range(4100, 5200), gap = rng.Range(0.42f, 0.7f);
    const float gain = rng.Range(0.25f, 0.5f);
    for (float t = rng.Range(0, gap); t < length + overlap - 0.1f; t += gap * rng.Range(0.95f, 1.05f))
      for (int p = 0; p < 3; ++p)
        m.Tone(t + 0.028f * static_cast<float>(p), 0.018f, hz, hz * 0.98f, gain, 0.003f, 0.008f, {1, 0.1f});
  }
  // The night air under them.
  m.Rumble(0, length + overlap, 900, 0.04f, 0.5f, 100, rng.Next());
  return m.FinishLoop("Crickets", overlap, 0.5f);
}

SoundData OwlHoot() {
  Mixer m(1.6f, false);
  // A short hoot, a pause, a long wavering one: breathy, low and round.
  m.Tone(0.02f, 0.28f, 390, 370, 0.7f, 0.06f, 0.12f, {1, 0.25f, 0.05f});
  m.NoiseBurst(0.02f, 0.28f, 400, 2.0f, 0.08f, 0.05f, 0.2f, SeedFrom("OwlHoot"));
  m.Tone(0.55f, 0.85f, 380, 340, 0.75f, 0.08f, 0.35f, {1, 0.25f, 0.05f}, 7, 0.02f);
  m.NoiseBurst(0.55f, 0.85f, 380, 2.0f, 0.08f, 0.08f, 0.5f, SeedFrom("OwlHoot", 1));
  return m.Finish("OwlHoot", 0.6f);
}

SoundData JungleInsects() {
  const float length = 4.0f, overlap = 0.4f;
  Mixer m(length + overlap, false);
  ContentRng rng(SeedFrom("JungleInsects"));
  // A cicada's drone: a high buzz that throbs 40 times a second (a whole number
  // of throbs a loop, so the cross-fade meets it in step).
  BandPass buzz(6200, 3.0f);
  for (std::size_t i = 0; i < m.size(); ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(m.rate());
    const float throb = 0.55f + 0.45f * FastSin(40.0f * t);
    const float swell = 0.7f + 0.3f * FastSin(t / length);
    m[i] = 0.5f * buzz.Run(rng.Jitter(1.0f)) * throb * swell;
  }
  // Frogs and other callers farther off: soft clicks and croaks now and then.
  for (int i = 0; i < 14; ++i) {
    const float t = rng.Range(0, length + overlap - 0.2f), f = rng.Range(700, 1400);
    m.Tone(t, 0.07f, f, f * 0.8f, 0.12f, 0.005f, 0.04f, {1, 0.5f, 0.25f});
  }
  return m.FinishLoop("JungleInsects", overlap, 0.5f);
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
