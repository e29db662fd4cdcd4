// The cache: one object per name, shared by everyone who asks; varied herd
// members are distinct; an unknown name is null and said once in the log.
#include "content/content_cache.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/audio/audio.h"
#include "platform/core/log.h"
#include "content/content_textures.h"
#include "content/creature_builders.h"
#include "content/landscape.h"
#include "content/sound_kit.h"

namespace {

struct LogCapture {
  std::vector<std::string> lines;
  LogCapture() {
    platform::Debug::SetSink(
        [](std::string_view line, void* self) { static_cast<LogCapture*>(self)->lines.emplace_back(line); }, this);
  }
  ~LogCapture() { platform::Debug::SetSink(nullptr, nullptr); }
};

class ContentCacheTest : public ::testing::Test {
 protected:
  void SetUp() override { game::ContentCache::Get().Clear(); }
  void TearDown() override { game::ContentCache::Get().Clear(); }
  game::ContentCache& cache = game::ContentCache::Get();
};

TEST_F(ContentCacheTest, RepeatedRequestsShareOneObject) {
  auto a = cache.GetRig("Stag");
  auto b = cache.GetRig("Stag");
  ASSERT_TRUE(a);
  EXPECT_EQ(a.get(), b.get());
  EXPECT_EQ(cache.stats().built, 1);
  EXPECT_EQ(cache.stats().shared, 1);
  EXPECT_EQ(cache.GetSound("HitFlesh").get(), cache.GetSound("HitFlesh").get());
  EXPECT_EQ(cache.GetTexture("Glow").get(), cache.GetTexture("Glow").get());
  EXPECT_EQ(cache.GetMesh("Plant/Conifer#1").get(), cache.GetMesh("Plant/Conifer#1").get());
  EXPECT_EQ(cache.GetLandscape("Snowfield").get(), cache.GetLandscape("Snowfield").get());
}

TEST_F(ContentCacheTest, NamesPickVariantsAndKinds) {
  auto plain = cache.GetRig("Wolf"), varied = cache.GetRig("Wolf#2");
  ASSERT_TRUE(plain && varied);
  EXPECT_NE(plain.get(), varied.get());
  EXPECT_EQ(varied->name, "Wolf#2");
  EXPECT_NE(plain->Radius(), varied->Radius()) << "a herd member differs in size";
  auto rifle = cache.GetRig("Rifle4");
  ASSERT_TRUE(rifle);
  EXPECT_TRUE(rifle->HasClip("Bolt"));
  auto near = cache.GetMesh("Plant/Broadleaf#0"), far = cache.GetMesh("Plant/Broadleaf#0/Far");
  ASSERT_TRUE(near && far);
  EXPECT_LT(far->triangleCount(), near->triangleCount());
  auto sky = cache.GetMesh("Sky/Night");
  ASSERT_TRUE(sky);
  EXPECT_GT(sky->triangleCount(), 100u);
  EXPECT_TRUE(cache.GetMesh("Water/30"));
}

TEST_F(ContentCacheTest, UnknownNamesAreNullAndLoggedOnce) {
  LogCapture log;
  EXPECT_FALSE(cache.GetRig("Unicorn"));
  EXPECT_FALSE(cache.GetRig("Unicorn"));
  EXPECT_FALSE(cache.GetRig("Rifle9"));
  EXPECT_FALSE(cache.GetSound("Kazoo"));
  EXPECT_FALSE(cache.GetMesh("Plant/Cactus#0"));
  EXPECT_FALSE(cache.GetTexture("Mona Lisa"));
  EXPECT_FALSE(cache.GetLandscape("Moon"));
  int unicorn = 0;
  for (const std::string& l : log.lines) {
    EXPECT_NE(l.find("content"), std::string::npos) << l;
    if (l.find("Unicorn") != std::string::npos) ++unicorn;
  }
  EXPECT_EQ(unicorn, 1);
  EXPECT_EQ(log.lines.size(), 6u);
}

// A run that plays no sound makes none: its clips keep their names and have no
// samples, and an unknown name is still null. A run that plays sound builds them.
TEST_F(ContentCacheTest, ASilentRunSynthesisesNoClip) {
  platform::AudioSystem::Instance().SetSilentRun(true);
  const platform::AudioClipPtr shot = cache.GetAudioClip("RifleShot3"), music = cache.GetAudioClip("MenuMusic");
  const platform::AudioClipPtr kazoo = cache.GetAudioClip("Kazoo");
  const int built = cache.stats().built;
  platform::AudioSystem::Instance().SetSilentRun(false);
  ASSERT_TRUE(shot && music);
  EXPECT_EQ(shot->name(), "RifleShot3");
  EXPECT_EQ(shot->samples(), 0);
  EXPECT_EQ(music->samples(), 0);
  EXPECT_EQ(shot.get(), cache.GetAudioClip("RifleShot3").get());
  EXPECT_FALSE(kazoo);
  EXPECT_EQ(built, 0);
  cache.Clear();
  const platform::AudioClipPtr heard = cache.GetAudioClip("RifleShot3");
  ASSERT_TRUE(heard);
  EXPECT_GT(heard->samples(), 0);
  EXPECT_EQ(cache.stats().built, 1);
}

TEST_F(ContentCacheTest, BuildAllMakesEverythingOnce) {
  cache.BuildAll();
  int expected = static_cast<int>(game::CreatureNames().size()) + 7 + static_cast<int>(game::SoundNames().size()) +
                 static_cast<int>(game::LandscapeDescs().size()) + 5 + static_cast<int>(game::TextureNames().size());
  EXPECT_EQ(cache.stats().built, expected);
  cache.BuildAll();
  EXPECT_EQ(cache.stats().built, expected) << "the second pass only shares";
  EXPECT_GT(cache.stats().buildMs, 0.0);
}

}  // namespace
