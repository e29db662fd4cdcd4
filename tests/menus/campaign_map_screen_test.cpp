// The campaign map: which levels show, the description, unlocking and playing.
#include <gtest/gtest.h>

#include "kit/test_game.h"
#include "menus/campaign_map_screen.h"
#include "mission/mission_controller.h"
#include "platform/gui/draw_record.h"
#include "progress/campaign_progress.h"

using namespace game;
using platform::Rect;

namespace {

constexpr float W = 1024, H = 768;
const Rect kBack{5, 5, 91, 78};
const Rect kAction{W - 260, H - 150, 220, 70};

struct Map {
  testkit::TestGame game;
  SelectLevelScript* map = nullptr;

  explicit Map(int lastLevel, int cash = 0) {
    game.SetPref("LastLevel", lastLevel);
    game.SetPref("Earnings", cash);
    map = game.CreateWith<SelectLevelScript>("Map");
    const char* names[] = {"map1", "map2", "map3", "map4"};
    platform::TexturePtr* maps[] = {&map->map1, &map->map2, &map->map3, &map->map4};
    for (int i = 0; i < 4; ++i) *maps[i] = std::make_shared<platform::Texture>(names[i], 4, 4);
    for (int k = 1; k <= 25; ++k) map->levelstyle[static_cast<std::size_t>(k - 1)].name = "level" + std::to_string(k);
    map->playstyle.name = "play";
    map->buytyle.name = "unlock";
    map->menustyle.name = "back";
    game.Frames(1);
  }
  void Tap(const Rect& r) {
    auto p = testkit::TestGame::CanvasPoint(r, W, H);
    game.Tap(p.x, p.y);
  }
  bool Drawn(const std::string& name) { return platform::LastDrawRecord().FindNamed(name) != nullptr; }
  void Open(int level) {
    Tap(map->LevelRect(level));
    game.Frames(1);
  }
};

}  // namespace

TEST(SelectLevelScript, LevelsAndMapPictureFollowLastLevel) {
  struct Case {
    int lastLevel;
    int lastShown;  // levels 1 .. lastShown are drawn, none after
    const char* picture;
  } cases[] = {{0, 1, "map1"}, {1, 1, "map1"},   {2, 1, "map1"},   {3, 2, "map1"},
               {7, 6, "map2"}, {17, 16, "map3"}, {26, 25, "map4"}, {40, 25, "map4"}};
  for (const Case& c : cases) {
    Map m(c.lastLevel);
    for (int k = 1; k <= 25; ++k)
      EXPECT_EQ(m.Drawn("level" + std::to_string(k)), k <= c.lastShown) << c.lastLevel << " level " << k;
    EXPECT_TRUE(m.Drawn(c.picture)) << c.lastLevel;
  }
}

TEST(SelectLevelScript, LevelOneOffersPlayNeverUnlock) {
  Map m(0);
  m.Open(1);
  EXPECT_TRUE(m.map->leveldes);
  EXPECT_TRUE(m.Drawn("play"));
  EXPECT_FALSE(m.Drawn("unlock"));
  EXPECT_TRUE(platform::LastDrawRecord().HasText("Hunt One Bear by Sniper Gun."));
  EXPECT_TRUE(platform::LastDrawRecord().HasText("$ 300"));
}

TEST(SelectLevelScript, UnlockNeedsCashAbovePriceAndSavesBothValuesTogether) {
  struct Case {
    int cash;
    bool unlocked;
    int cashAfter;
  } cases[] = {{1000, false, 1000}, {1001, true, 1}, {5000, true, 4000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "row " << (&c - cases));
    Map m(26, c.cash);
    m.Open(2);
    ASSERT_TRUE(platform::LastDrawRecord().HasText(" 1000"));
    m.Tap(kAction);
    EXPECT_EQ(m.game.Pref("Level2"), c.unlocked ? 1 : 0) << c.cash;
    EXPECT_EQ(m.game.Pref("Earnings"), c.cashAfter) << c.cash;
    EXPECT_EQ(m.map->coinbox, !c.unlocked) << c.cash;
    EXPECT_EQ(m.map->buypopup, c.unlocked) << c.cash;
  }
}

TEST(SelectLevelScript, SuccessPopupReopensTheDescriptionOnceAndBackStaysBack) {
  Map m(26, 1500);
  m.Open(2);
  m.Tap(kAction);
  m.game.Seconds(1.0);
  EXPECT_TRUE(m.map->buypopup);
  m.game.Seconds(1.1);
  EXPECT_FALSE(m.map->buypopup);
  EXPECT_TRUE(m.map->leveldes);
  m.game.Frames(1);
  EXPECT_TRUE(m.Drawn("play"));
  // Back to the map: no straggling wait may reopen the description.
  m.Tap(kBack);
  EXPECT_FALSE(m.map->leveldes);
  m.game.Seconds(2.5);
  EXPECT_FALSE(m.map->leveldes);
}

TEST(SelectLevelScript, PlayWritesTheMissionAndLoadsTheLevelsScene) {
  Map m(26);
  EXPECT_EQ(m.game.Pref("Gun"), 1) << "a fresh store reaching the map first gets the first rifle";
  m.game.SetPref("Level16", 1);
  m.Open(16);
  m.Tap(kAction);
  m.game.Frames(1);
  EXPECT_EQ(m.game.Pref("Bear_NightLevel1"), 1);
  EXPECT_EQ(GUI_Controller::time_Limit, 35);
  EXPECT_EQ(progress::campaignLevelInPlay, 16);
  EXPECT_EQ(platform::SceneManager::GetActiveScene().name, "Level1");
  progress::campaignLevelInPlay = 0;
}
