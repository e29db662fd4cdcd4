// The menu music and the two mission jingles. The music is twelve bars in D
// major at an unhurried 84 beats a minute: four bars of guitar and pad to set
// the scene, then a simple ocarina tune over the same changes. It is rendered
// into a looping buffer, so the tails of the last bar ring on into the first and
// the loop has no seam; soft timbres and a low, steady level keep it from
// wearing on the ear when it repeats for a long time in the menus.
#include <cmath>

#include "content/sound_kit.h"

namespace game {

namespace {

struct Chord {
  int root;    // bass note (MIDI)
  int pad[3];  // pad voicing
  int arp[4];  // arpeggio tones, low to high
};

// | D | Bm | G | A | D | F#m | G | A | Bm | G | D Em | A |
const Chord kChords[12] = {
    {38, {50, 54, 57}, {62, 66, 69, 74}}, {35, {50, 54, 59}, {59, 62, 66, 71}}, {43, {50, 55, 59}, {62, 67, 71, 74}},
    {45, {49, 52, 57}, {61, 64, 69, 73}}, {38, {50, 54, 57}, {62, 66, 69, 74}}, {42, {49, 54, 57}, {61, 66, 69, 73}},
    {43, {50, 55, 59}, {62, 67, 71, 74}}, {45, {49, 52, 57}, {61, 64, 69, 73}}, {35, {50, 54, 59}, {59, 62, 66, 71}},
    {43, {50, 55, 59}, {62, 67, 71, 74}}, {38, {50, 54, 57}, {62, 66, 69, 74}}, {45, {49, 52, 57}, {61, 64, 69, 73}},
};

struct Note {
  int bar;
  float beat;    // within the bar
  float length;  // beats
  int pitch;     // MIDI
};

// The tune: a question in bars 5 to 8 that rests on A, an answer in bars 9 to 12
// that leads back to the D of the first bar.
const Note kMelody[] = {
    {4, 0, 1, 69},       {4, 1, 0.5f, 66}, {4, 1.5f, 0.5f, 69}, {4, 2, 2, 74},       {5, 0, 1, 76},  {5, 1, 0.5f, 74},
    {5, 1.5f, 0.5f, 73}, {5, 2, 2, 69},    {6, 0, 1.5f, 71},    {6, 1.5f, 0.5f, 69}, {6, 2, 1, 67},  {6, 3, 1, 71},
    {7, 0, 3, 69},       {8, 0, 1, 78},    {8, 1, 0.5f, 76},    {8, 1.5f, 0.5f, 74}, {8, 2, 2, 71},  {9, 0, 1, 74},
    {9, 1, 1, 71},       {9, 2, 1, 67},    {9, 3, 1, 69},       {10, 0, 1, 66},      {10, 1, 1, 69}, {10, 2, 1, 67},
    {10, 3, 1, 64},      {11, 0, 1, 64},   {11, 1, 1, 66},      {11, 2, 2, 69},
};
// A few high bell notes answering the guitar in the intro.
const Note kBells[] = {{2, 2, 1, 81}, {2, 3, 1, 78}, {3, 2, 2, 76}};

float Hz(int midi) { return MidiToHz(static_cast<float>(midi)); }

}  // namespace

SoundData BuildMenuMusic() {
  const float beat = 60.0f / 84.0f, bar = 4 * beat;
  const int bars = 12;
  Mixer m(bar * bars, true);
  std::uint64_t seed = SeedFrom("MenuMusic");
  for (int b = 0; b < bars; ++b) {
    const Chord& c = kChords[b];
    const float t0 = bar * static_cast<float>(b);
    const bool full = b >= 4;
    // Pad: three soft voices, each doubled a hair sharp for warmth; they overlap
    // into the next bar so the changes are smooth.
    for (int v = 0; v < 3; ++v) {
      float hz = Hz(c.pad[v]);
      // A slow, shallow vibrato, different per voice, stands in for a detuned double.
      m.Tone(t0, bar + 0.7f, hz, hz, 0.07f, 0.6f, 0.9f, {1, 0.22f, 0.06f}, 0.35f + 0.1f * static_cast<float>(v),
             0.003f);
    }
    // Bass: plucked on beats one and three, with a round sine under it.
    for (int k = 0; k < 2; ++k) {
      int note = k == 0 ? c.root : c.root + 7;
      float t = t0 + 2 * beat * static_cast<float>(k);
      m.Pluck(t, Hz(note), 0.35f, 0.9f, seed + static_cast<std::uint64_t>(b * 10 + k));
      m.Tone(t, 1.8f * beat, Hz(note), Hz(note), 0.12f, 0.01f, 0.6f, {1, 0.25f});
    }
    // Guitar: eighth notes up and down the chord.
    const int pattern[8] = {0, 1, 2, 3, 2, 1, 2, 1};
    for (int i = 0; i < 8; ++i) {
      float gain = (i % 2 == 0 ? 0.16f : 0.11f) * (full ? 0.85f : 1.0f);
      m.Pluck(t0 + beat * 0.5f * static_cast<float>(i), Hz(c.arp[pattern[i]]), gain, 0.45f,
              seed + 1000 + static_cast<std::uint64_t>(b * 16 + i));
    }
    // A brushed shaker on the off-beats and a soft kick once the tune comes in.
    for (int i = 0; i < 8; ++i) {
      m.NoiseBurst(t0 + beat * 0.5f * static_cast<float>(i), 0.06f, 6500, 1.2f, i % 2 ? 0.05f : 0.03f, 0.003f, 0.018f,
                   seed + 3000 + static_cast<std::uint64_t>(b * 16 + i));
    }
    if (full) {
      for (int k = 0; k < 2; ++k) {
        float t = t0 + 2 * beat * static_cast<float>(k);
        const std::size_t s0 = static_cast<std::size_t>(t * static_cast<float>(m.rate()));
        float phase = 0;
        for (std::size_t i = 0; i < static_cast<std::size_t>(0.3f * static_cast<float>(m.rate())); ++i) {
          float tt = static_cast<float>(i) / static_cast<float>(m.rate());
          phase += (45.0f + 25.0f * std::exp(-tt / 0.03f)) / static_cast<float>(m.rate());
          m.Add(s0 + i, 0.22f * FastSin(phase) * Strike(tt, 0.002f, 0.09f));
        }
      }
    }
  }
  // The ocarina: a pure tone with a little breath and a gentle vibrato that
  // arrives after the note has started, as a player's would.
  for (const Note& n : kMelody) {
    float t = bar * static_cast<float>(n.bar) + beat * n.beat, len = beat * n.length * 0.95f;
    float hz = Hz(n.pitch);
    m.Tone(t, len, hz, hz, 0.2f, 0.05f, 0.15f, {1, 0.12f, 0.05f}, 5.0f, len > 0.5f ? 0.006f : 0.002f);
    m.NoiseBurst(t, len, hz * 2, 2, 0.015f, 0.05f, len, seed + 5000 + static_cast<std::uint64_t>(n.pitch * 31 + n.bar));
  }
  for (const Note& n : kBells) {
    float t = bar * static_cast<float>(n.bar) + beat * n.beat;
    float hz = Hz(n.pitch);
    m.Ring(t, {hz, hz * 2.0f, hz * 3.01f}, 0.08f, 0.5f);
  }
  return m.Finish("MenuMusic", 0.75f);
}

SoundData BuildJingle(bool success) {
  std::uint64_t seed = SeedFrom(success ? "MissionComplete" : "MissionFailed");
  if (success) {
    // Up a bright C major arpeggio, then the chord rings out with a sparkle on top.
    Mixer m(2.6f, false);
    const int notes[4] = {72, 76, 79, 84};
    for (int i = 0; i < 4; ++i) {
      float t = 0.13f * static_cast<float>(i), hz = Hz(notes[i]);
      m.Pluck(t, hz, 0.5f, 0.8f, seed + static_cast<std::uint64_t>(i));
      m.Ring(t, {hz, hz * 2, hz * 3.01f}, 0.12f, 0.35f);
    }
    for (int n : {60, 64, 67, 72})
      m.Tone(0.52f, 1.9f, Hz(n), Hz(n), 0.12f, 0.02f, 1.2f, {1, 0.4f, 0.2f, 0.1f}, 5, 0.004f);
    m.Ring(0.55f, {Hz(96), Hz(96) * 2.0f}, 0.1f, 0.6f);
    return m.Finish("MissionComplete", 0.85f);
  }
  // Down from G to C minor, slow and muted, the last note sagging a little.
  Mixer m(2.4f, false);
  const int notes[4] = {67, 65, 63, 60};
  for (int i = 0; i < 4; ++i) {
    float t = 0.3f * static_cast<float>(i), hz = Hz(notes[i]);
    float len = i == 3 ? 1.4f : 0.32f;
    m.Tone(t, len, hz, i == 3 ? hz * 0.97f : hz, 0.4f, 0.03f, i == 3 ? 0.9f : 0.08f, {1, 0.55f, 0.35f, 0.2f, 0.1f},
           4.5f, i == 3 ? 0.01f : 0.0f);
    m.Tone(t, len, Hz(notes[i] - 12), Hz(notes[i] - 12), 0.15f, 0.03f, i == 3 ? 0.9f : 0.08f, {1, 0.3f});
  }
  (void)seed;
  return m.Finish("MissionFailed", 0.8f);
}

}  // namespace game
