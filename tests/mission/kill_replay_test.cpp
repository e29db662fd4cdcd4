// A kill replay as bytes for the store: read back exactly as written, and any
// blob it did not write (cut short at any point, with bytes after it, foreign,
// or claiming more frames than a shot can have) refused rather than misread.
#include "mission/kill_replay.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

using namespace game::record;

KillReplay Sample() {
  KillReplay r;
  r.scene = "Level6";
  r.track = "Stag";
  r.level = 1;
  r.animal = "Stag2";
  r.species = "Stag";
  r.distance = 64.25f;
  r.parts = {"", "0", "0/1"};
  for (int i = 0; i < 5; ++i) {
    ReplayFrame f;
    f.realSeconds = 1.0f / 60;
    f.timeScale = i < 2 ? 1.0f : 0.01f;
    f.camera = {{1.0f * i, 2, 3}, platform::Euler(0, 10.0f * i, 0)};
    f.fieldOfView = 50;
    f.bulletSeen = i < 3;
    f.bullet = {0, 1, 10.0f * i};
    f.animalSeen = i != 1;  // a frame without the animal in between
    if (f.animalSeen)
      for (int p = 0; p < 3; ++p) r.poses.push_back({{0.1f * p, 0, 30}, platform::Euler(5.0f * i, 0, 0)});
    r.frames.push_back(f);
  }
  return r;
}

void ExpectSame(const KillReplay& a, const KillReplay& b) {
  EXPECT_EQ(a.scene, b.scene);
  EXPECT_EQ(a.track, b.track);
  EXPECT_EQ(a.level, b.level);
  EXPECT_EQ(a.animal, b.animal);
  EXPECT_EQ(a.species, b.species);
  EXPECT_EQ(a.distance, b.distance);
  EXPECT_EQ(a.parts, b.parts);
  ASSERT_EQ(a.frames.size(), b.frames.size());
  for (std::size_t i = 0; i < a.frames.size(); ++i) {
    EXPECT_EQ(std::memcmp(&a.frames[i].camera, &b.frames[i].camera, sizeof(ReplayPose)), 0) << i;
    EXPECT_EQ(a.frames[i].bulletSeen, b.frames[i].bulletSeen);
    EXPECT_EQ(a.frames[i].animalSeen, b.frames[i].animalSeen);
    EXPECT_EQ(a.frames[i].timeScale, b.frames[i].timeScale);
    if (a.frames[i].bulletSeen) {
      EXPECT_EQ(a.frames[i].bullet, b.frames[i].bullet);
    }
  }
  ASSERT_EQ(a.poses.size(), b.poses.size());
  for (std::size_t i = 0; i < a.poses.size(); ++i)
    EXPECT_EQ(std::memcmp(&a.poses[i], &b.poses[i], sizeof(ReplayPose)), 0) << i;
}

TEST(KillReplayData, ReadsBackExactlyAsWritten) {
  const KillReplay r = Sample();
  const auto back = Decode(Encode(r));
  ASSERT_TRUE(back.has_value());
  ExpectSame(r, *back);
  EXPECT_NEAR(r.Duration(), 5.0f / 60, 1e-6f);
  EXPECT_EQ(BestShotKey(r), "Stag 1");
  KillReplay range = r;
  range.track.clear();
  EXPECT_EQ(BestShotKey(range), "Level6") << "a scene that is no track's level keeps its own name";
}

TEST(KillReplayData, RefusesWhatItDidNotWrite) {
  const std::string good = Encode(Sample());
  for (std::size_t n = 0; n < good.size(); ++n) EXPECT_FALSE(Decode(good.substr(0, n)).has_value()) << "cut at " << n;
  EXPECT_FALSE(Decode(good + '\0').has_value()) << "a byte after the end";
  std::string foreign = good;
  foreign[0] ^= 0x5a;
  EXPECT_FALSE(Decode(foreign).has_value());
  // A frame count no shot reaches, where the frames' count sits.
  KillReplay empty;
  std::string huge = Encode(empty);
  const std::uint32_t count = 1u << 30;
  std::memcpy(huge.data() + huge.size() - sizeof count, &count, sizeof count);
  EXPECT_FALSE(Decode(huge).has_value());
}

}  // namespace
