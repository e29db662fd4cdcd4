// The sound kit: every clip is there, audible, unclipped and the same on every
// run; loops join without a seam; rifles sound heavier as they get bigger; the
// menu music is long enough and easy on the ear.
#include "content/sound_kit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "content/rifle_models.h"
#include "content/sound_kit_ambient.h"

namespace {

using game::SoundData;

// Root-mean-square level in windows of `seconds`.
std::vector<float> WindowRms(const SoundData& s, float seconds) {
  std::vector<float> out;
  const std::size_t w = static_cast<std::size_t>(seconds * static_cast<float>(s.sampleRate));
  for (std::size_t at = 0; at + w <= s.samples.size(); at += w) {
    double sum = 0;
    for (std::size_t i = at; i < at + w; ++i) sum += static_cast<double>(s.samples[i]) * s.samples[i];
    out.push_back(static_cast<float>(std::sqrt(sum / static_cast<double>(w))));
  }
  return out;
}

// Seconds until the level falls for good below a tenth of its loudest window.
float RingTime(const SoundData& s) {
  std::vector<float> rms = WindowRms(s, 0.02f);
  float peak = *std::max_element(rms.begin(), rms.end());
  std::size_t last = 0;
  for (std::size_t i = 0; i < rms.size(); ++i) {
    if (rms[i] > peak * 0.1f) last = i;
  }
  return static_cast<float>(last + 1) * 0.02f;
}

// Largest step between neighbouring samples anywhere in the clip.
float LargestStep(const SoundData& s) {
  float m = 0;
  for (std::size_t i = 1; i < s.samples.size(); ++i) m = std::max(m, std::abs(s.samples[i] - s.samples[i - 1]));
  return m;
}

TEST(SoundKit, EveryClipIsAudibleUnclippedAndWithinItsLength) {
  const auto& names = game::SoundNames();
  ASSERT_GE(names.size(), 40u);
  for (const std::string& name : names) {
    SoundData s = game::BuildSound(name);
    SCOPED_TRACE(name);
    EXPECT_EQ(s.name, name);
    EXPECT_EQ(s.sampleRate, game::kSampleRate);
    ASSERT_FALSE(s.samples.empty());
    for (float v : s.samples) ASSERT_TRUE(std::isfinite(v));
    EXPECT_LT(s.Peak(), 1.0f);
    EXPECT_GT(s.Peak(), 0.3f);
    EXPECT_GT(s.Rms(), 0.01f) << "too quiet to hear";
    if (name == "MenuMusic") {
      EXPECT_GE(s.length(), 30.0f);
    } else if (s.loop) {
      // Beds run long enough that their return is not heard as a beat.
      EXPECT_GT(s.length(), 0.5f);
      EXPECT_LE(s.length(), 14.0f);
    } else {
      EXPECT_GT(s.length(), 0.05f);
      EXPECT_LE(s.length(), 6.0f);
    }
  }
}

TEST(SoundKit, TheGameFindsTheClipsItAsksFor) {
  std::vector<std::string> wanted = {"BoltOpen",      "BoltClose",  "ReloadStart", "ReloadEnd",       "ButtonClick",
                                     "Equip",         "HitFlesh",   "HitGround",   "WingFlap",        "CarEngine",
                                     "Water",         "Wind",       "ClockTick",   "MissionComplete", "MissionFailed",
                                     "WolfGrowl1",    "WolfGrowl2", "WolfGrowl3",  "MenuMusic",       "Crickets",
                                     "JungleInsects", "Heartbeat",  "ShotRoll"};
  for (const auto* list : {&game::BirdCallNames(), &game::CricketNames(), &game::OwlNames(), &game::JungleCallNames()})
    wanted.insert(wanted.end(), list->begin(), list->end());
  for (int r = 1; r <= 7; ++r) wanted.push_back(game::RifleShotSoundName(r));
  for (const std::string& n : game::ShellSoundNames()) wanted.push_back(n);
  for (const char* c :
       {"Stag", "Rabbit", "Wolf", "Boar", "Bear", "Lion", "Eagle", "Duck", "WalkingDino", "FlyingDino"}) {
    game::CreatureSounds cs = game::CreatureSoundNames(c);
    wanted.push_back(cs.call);
    wanted.push_back(cs.death);
  }
  const auto& names = game::SoundNames();
  for (const std::string& w : wanted) {
    EXPECT_NE(std::find(names.begin(), names.end(), w), names.end()) << w;
  }
  EXPECT_TRUE(game::BuildSound("NoSuchSound").samples.empty());
}

TEST(SoundKit, ClipsAreTheSameBytesOnEveryBuild) {
  for (const char* name : {"RifleShot3", "WolfHowl", "Water", "MenuMusic", "ShellTinkle2"}) {
    SoundData a = game::BuildSound(name), b = game::BuildSound(name);
    ASSERT_EQ(a.samples.size(), b.samples.size()) << name;
    EXPECT_EQ(std::memcmp(a.samples.data(), b.samples.data(), a.samples.size() * sizeof(float)), 0) << name;
  }
}

TEST(SoundKit, LoopsJoinWithoutASeam) {
  for (const char* name : {"CarEngine", "Water", "Wind", "MenuMusic", "Crickets", "JungleInsects"}) {
    SoundData s = game::BuildSound(name);
    SCOPED_TRACE(name);
    EXPECT_TRUE(s.loop);
    // The step from the last sample back to the first is no bigger than the
    // clip's own steps, and the level does not dip or jump across the join.
    float seam = std::abs(s.samples.front() - s.samples.back());
    EXPECT_LE(seam, LargestStep(s) * 0.75f);
    std::vector<float> rms = WindowRms(s, 0.25f);
    ASSERT_GE(rms.size(), 4u);
    float ratio = rms.back() / rms.front();
    EXPECT_GT(ratio, 0.4f);
    EXPECT_LT(ratio, 2.5f);
  }
}

TEST(SoundKit, BiggerRiflesSoundHeavier) {
  // Sorted by how heavy each rifle is, the report rings on longer.
  std::vector<std::pair<float, float>> byWeight;
  for (int r = 1; r <= 7; ++r)
    byWeight.push_back({game::GetRifleInfo(r).weight, RingTime(game::BuildSound(game::RifleShotSoundName(r)))});
  std::sort(byWeight.begin(), byWeight.end());
  for (std::size_t i = 1; i < byWeight.size(); ++i) EXPECT_GE(byWeight[i].second, byWeight[i - 1].second) << i;
  EXPECT_GT(byWeight.back().second, byWeight.front().second * 1.4f);
}

TEST(SoundKit, MenuMusicIsSteadyAndMellow) {
  SoundData s = game::BuildSound("MenuMusic");
  // No gaps and no blasts: every half second sits within a narrow band of level.
  std::vector<float> rms = WindowRms(s, 0.5f);
  auto [lo, hi] = std::minmax_element(rms.begin(), rms.end());
  EXPECT_GT(*lo, 0.02f);
  EXPECT_LT(*hi / *lo, 4.0f);
  // Little energy up high: the sample-to-sample change is small next to the level.
  double diff = 0, sum = 0;
  for (std::size_t i = 1; i < s.samples.size(); ++i) {
    double d = s.samples[i] - s.samples[i - 1];
    diff += d * d;
    sum += static_cast<double>(s.samples[i]) * s.samples[i];
  }
  EXPECT_LT(std::sqrt(diff / sum), 0.35) << "too much treble: it would grate";
}

// Each clip's level as it is made: its peak (dBFS) and its RMS over the whole
// clip (dB). The mix is balanced by the volumes clips are played at, so a
// recipe that comes out louder or denser than its row is a change to the
// balance of the game, to be made here on purpose. Every peak keeps 1.4 dB of
// headroom, so even a clip alone at full volume never reaches full scale.
struct Level {
  const char* name;
  float peakDb, rmsDb;
};
const Level kLevels[] = {
    {"BearDeath", -1.4f, -16.5f},     {"BearRoar", -1.4f, -14.8f},      {"BoarDeath", -1.4f, -12.2f},
    {"BoarGrunt", -1.4f, -18.1f},     {"BoltClose", -1.4f, -21.8f},     {"BoltOpen", -1.4f, -20.2f},
    {"ButtonClick", -9.9f, -20.2f},   {"CarEngine", -3.1f, -14.3f},     {"ClockTick", -3.1f, -32.6f},
    {"Cricket1", -6.0f, -20.7f},      {"Cricket2", -6.0f, -20.8f},      {"Cricket3", -6.0f, -20.9f},
    {"Crickets", -6.0f, -22.7f},      {"DinoDeath", -1.4f, -17.0f},     {"DinoRoar", -1.4f, -16.5f},
    {"DinoScreech", -1.4f, -15.1f},   {"Dove1", -4.4f, -13.7f},         {"Dove2", -4.4f, -13.5f},
    {"Dove3", -4.4f, -14.0f},         {"Dove4", -4.4f, -13.4f},         {"DuckDeath", -1.4f, -17.6f},
    {"DuckQuack", -1.4f, -16.4f},     {"EagleCry", -1.4f, -10.8f},      {"EagleDeath", -1.4f, -8.2f},
    {"Footfall1", -4.4f, -19.5f},     {"Footfall2", -4.4f, -18.7f},     {"Footfall3", -4.4f, -19.4f},
    {"Equip", -1.4f, -21.4f},         {"Finch1", -4.4f, -12.4f},        {"Finch2", -4.4f, -13.7f},
    {"Finch3", -4.4f, -12.3f},        {"Finch4", -4.4f, -13.6f},        {"FlyingDinoDeath", -1.4f, -16.3f},
    {"Heartbeat", -1.4f, -16.9f},     {"HitFlesh", -1.4f, -16.0f},      {"HitGround", -1.4f, -20.9f},
    {"JungleCall1", -4.4f, -12.0f},   {"JungleCall2", -5.2f, -17.2f},   {"JungleCall3", -4.4f, -18.2f},
    {"JungleCall4", -5.2f, -21.5f},   {"JungleInsects", -6.0f, -23.4f}, {"LionDeath", -1.4f, -16.2f},
    {"LionRoar", -1.4f, -15.5f},      {"MenuMusic", -2.5f, -15.4f},     {"MissionComplete", -1.4f, -14.9f},
    {"MissionFailed", -1.9f, -10.5f}, {"OwlHoot1", -4.4f, -11.6f},      {"OwlHoot2", -4.4f, -12.2f},
    {"OwlHoot3", -4.4f, -12.3f},      {"RabbitCall", -1.4f, -10.1f},    {"RabbitDeath", -1.4f, -8.6f},
    {"ReloadEnd", -1.4f, -24.3f},     {"ReloadStart", -3.6f, -21.0f},   {"RifleShot1", -1.4f, -24.5f},
    {"RifleShot2", -1.4f, -24.0f},    {"RifleShot3", -1.4f, -23.4f},    {"RifleShot4", -1.4f, -23.7f},
    {"RifleShot5", -1.4f, -23.3f},    {"RifleShot6", -1.4f, -22.5f},    {"RifleShot7", -1.4f, -20.5f},
    {"ShellTinkle1", -4.4f, -23.5f},  {"ShellTinkle2", -4.4f, -23.4f},  {"ShellTinkle3", -4.4f, -22.0f},
    {"ShotRoll", -3.1f, -23.0f},      {"StagCall", -1.4f, -11.9f},      {"StagDeath", -1.4f, -16.5f},
    {"Thrush1", -4.4f, -12.5f},       {"Thrush2", -4.4f, -13.6f},       {"Thrush3", -4.4f, -13.9f},
    {"Thrush4", -4.4f, -12.8f},       {"Warbler1", -4.4f, -11.9f},      {"Warbler2", -4.4f, -11.6f},
    {"Warbler3", -4.4f, -10.8f},      {"Warbler4", -4.4f, -11.6f},      {"Water", -4.4f, -19.2f},
    {"Wind", -5.2f, -19.4f},          {"WingFlap", -1.9f, -19.4f},      {"WolfDeath", -1.4f, -15.8f},
    {"WolfGrowl1", -5.2f, -20.0f},    {"WolfGrowl2", -5.2f, -20.0f},    {"WolfGrowl3", -5.2f, -20.1f},
    {"WolfHowl", -1.4f, -8.2f},
};

float Db(float v) { return 20.0f * std::log10(std::max(v, 1e-9f)); }

TEST(SoundKit, EveryClipIsMadeAtTheLevelOfItsRow) {
  const auto& names = game::SoundNames();
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    const Level* row = nullptr;
    for (const Level& l : kLevels)
      if (name == l.name) row = &l;
    ASSERT_NE(row, nullptr) << "a clip without a row in the level table";
    SoundData s = game::BuildSound(name);
    EXPECT_LE(Db(s.Peak()), -1.35f) << "no headroom";
    EXPECT_NEAR(Db(s.Peak()), row->peakDb, 0.3f);
    EXPECT_NEAR(Db(s.Rms()), row->rmsDb, 1.5f);
  }
  for (const Level& l : kLevels)
    EXPECT_NE(std::find(names.begin(), names.end(), l.name), names.end()) << l.name << " is no longer made";
}

TEST(SoundKit, ClicksSitUnderTheMusicAndTheGrowlUnderTheShot) {
  // The click's loudness over its own length against the music's: a menu
  // full of presses does not poke through the tune.
  EXPECT_LT(Db(game::BuildSound("ButtonClick").Rms()), Db(game::BuildSound("MenuMusic").Rms()) - 3.0f);
  // A growl is a warning, not a blast: over the first half second (the
  // shot's crack and boom) it is no louder than the plainest rifle.
  auto head = [](const SoundData& s) {
    double sum = 0;
    const std::size_t n = std::min(s.samples.size(), static_cast<std::size_t>(s.sampleRate / 2));
    for (std::size_t i = 0; i < n; ++i) sum += static_cast<double>(s.samples[i]) * s.samples[i];
    return static_cast<float>(std::sqrt(sum / static_cast<double>(n)));
  };
  const float shot = Db(head(game::BuildSound("RifleShot1")));
  for (const char* growl : {"WolfGrowl1", "WolfGrowl2", "WolfGrowl3"})
    EXPECT_LE(Db(head(game::BuildSound(growl))), shot) << growl;
}

}  // namespace
