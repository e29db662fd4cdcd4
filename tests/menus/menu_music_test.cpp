// The menu music carries on through every menu screen without starting over,
// fades out when a hunt loads, starts again back in the menus, and follows
// the "Music" switch on whichever screen the player is.
#include <string>

#include "menu_fixture.h"
#include "platform/audio/audio.h"
#include "platform/audio/music_carry.h"

namespace {

using namespace platform;
using menutest::MenuTest;

// The screen's menu music source, or null.
AudioSource* MusicSource() {
  for (AudioSource* s : AudioSource::All())
    if (s->gameObject()->name == "Music") return s;
  return nullptr;
}

class MenuMusicTest : public MenuTest {};

TEST_F(MenuMusicTest, OneTuneRunsOnThroughTheMenusAndFadesForAHunt) {
  Enter("Newmenu");
  game.Seconds(2);
  ASSERT_NE(MusicSource(), nullptr);
  const std::uint64_t voice = MusicSource()->mainVoice().id;
  float at = MusicSource()->time();
  for (const char* screen :
       {"AnimalSelection", "LevelSelection", "GunSelection", "CampaignMap", "Statistics", "Settings", "Newmenu"}) {
    SCOPED_TRACE(screen);
    Enter(screen);
    game.Seconds(0.5);
    AudioSource* music = MusicSource();
    ASSERT_NE(music, nullptr);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_EQ(music->mainVoice().id, voice) << "started over";
    EXPECT_GT(music->time(), at);
    at = music->time();
  }
  Enter("Level1");
  ASSERT_NE(MusicCarry::Current(), nullptr);
  game.Seconds(1.1);
  EXPECT_EQ(MusicCarry::Current(), nullptr) << "still heard in the hunt";
  Enter("LevelSelection");
  ASSERT_NE(MusicSource(), nullptr);
  EXPECT_TRUE(MusicSource()->isPlaying());
  EXPECT_LT(MusicSource()->time(), 0.1f) << "back in the menus the tune begins again";
}

TEST_F(MenuMusicTest, TheSwitchRulesTheMusicOnEveryScreen) {
  for (const char* screen : {"GunSelection", "Statistics", "Settings", "CampaignMap", "AnimalSelection"}) {
    SCOPED_TRACE(screen);
    game.SetPref("Music", 1);
    Enter(screen);
    ASSERT_NE(MusicSource(), nullptr);
    EXPECT_TRUE(MusicSource()->isPlaying());
    game.SetPref("Music", 2);
    game.Frames(2);
    EXPECT_FALSE(MusicSource()->isPlaying());
  }
}

}  // namespace
