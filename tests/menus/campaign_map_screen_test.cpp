// The campaign map: which levels show, the description, unlocking and playing.
#include <gtest/gtest.h>

#include "kit/test_game.h"
#include "menus/campaign_map_screen.h"
#include "mission/mission_controller.h"
#include "platform/gui/draw_record.h"
#include "progress/campaign_progress.h"

using namespace game;
using game::TrailLeg;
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
    map->trailDot = std::make_shared<platform::Texture>("dot", 4, 4);
    map->trailDotAhead = std::make_shared<platform::Texture>("dot ahead", 4, 4);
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

// Every marker stands inside the map's frame, and the trail joins each to the
// next with dots wherever the markers leave room: bright as far as the player
// has come, dim on to the current map's last level, none beyond it.
TEST(SelectLevelScript, MarkersSitInsideTheFrameOnTheirTrail) {
  Map m(12);
  const Rect frame{10, 10, W - 20, H - 20};
  for (int k = 1; k <= 25; ++k) {
    const Rect r = m.map->LevelRect(k);
    EXPECT_TRUE(frame.Contains({r.x, r.y}) && frame.Contains({r.x + r.width, r.y + r.height})) << "level " << k;
  }
  const std::vector<TrailLeg>& legs = m.map->Trail();
  ASSERT_EQ(legs.size(), 24u);
  for (const TrailLeg& leg : legs) {
    const Rect a = m.map->LevelRect(leg.toLevel - 1), b = m.map->LevelRect(leg.toLevel);
    // Markers with room between them (more than a dot's step) show the trail.
    const float gapX = std::max(a.x, b.x) - std::min(a.x + a.width, b.x + b.width);
    const float gapY = std::max(a.y, b.y) - std::min(a.y + a.height, b.y + b.height);
    if (std::max(gapX, gapY) > SelectLevelScript::kTrailSpacing) {
      EXPECT_FALSE(leg.dots.empty()) << "no trail shows between levels " << leg.toLevel - 1 << " and " << leg.toLevel;
    }
  }
  // LastLevel 12: levels up to 11 reached, the second map's trail runs on to 16.
  auto legOf = [&](const platform::DrawItem& item) {
    const platform::Vector2 at{item.canvasRect.x + item.canvasRect.width / 2,
                               item.canvasRect.y + item.canvasRect.height / 2};
    for (const TrailLeg& leg : legs)
      for (const platform::Vector2& d : leg.dots)
        if (glm::length(d - at) < 0.01f) return leg.toLevel;
    return 0;
  };
  int bright = 0, dim = 0;
  for (const platform::DrawItem& item : platform::LastDrawRecord().items) {
    if (item.textureName != "dot" && item.textureName != "dot ahead") continue;
    const int to = legOf(item);
    const bool walked = item.textureName == "dot";
    ++(walked ? bright : dim);
    EXPECT_TRUE(walked ? to >= 2 && to <= 11 : to >= 12 && to <= 16) << item.textureName << " on the leg to " << to;
  }
  EXPECT_GT(bright, 0);
  EXPECT_GT(dim, 0);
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
