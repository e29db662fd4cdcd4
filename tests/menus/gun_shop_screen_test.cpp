// The gun shop: paging, buying, equipping and leaving, driven through its buttons.
#include <gtest/gtest.h>

#include "kit/test_game.h"
#include "menus/gun_shop_screen.h"
#include "platform/gui/draw_record.h"

using namespace game;
using platform::Rect;

namespace {

constexpr float W = 1024, H = 768;
const Rect kPrevious{25, H / 2, 53, 71};
const Rect kNext{W - 80, H / 2, 53, 71};
const Rect kAction{W / 2 - 100, H - 150, 192, 80};
const Rect kBuy{W - 280, H - 80, 192, 68};
const Rect kBack{10, H - 95, 200, 70};
const Rect kClose{W / 2 - 57, H / 2 - 30, 120, 120};

struct Shop {
  testkit::TestGame game;
  Gun_Select* shop = nullptr;

  Shop() {
    shop = game.CreateWith<Gun_Select>("GunShop");
    shop->previousbtn.name = "previous";
    shop->nextbtn.name = "next";
    shop->equipStyle.name = "equip";
    shop->equipedStyle.name = "equipped";
    shop->buyStyle1.name = "buy";
    shop->closestyle.name = "close";
    shop->backbtn.name = "back";
    for (int i = 0; i < 8; ++i) shop->guns[static_cast<std::size_t>(i)] = game.Create("Gun" + std::to_string(i + 1));
    game.Frames(1);
  }
  void Tap(const Rect& r) {
    auto p = testkit::TestGame::CanvasPoint(r, W, H);
    game.Tap(p.x, p.y);
  }
  bool Drawn(const char* name) { return platform::LastDrawRecord().FindNamed(name) != nullptr; }
  void PageTo(int no) {
    while (shop->no < no) Tap(kNext);
  }
};

}  // namespace

TEST(GunSelect, FreshStoreOpensOnTheFirstRifleEquippedWithNoPreviousArrow) {
  Shop s;
  EXPECT_EQ(s.game.Pref("Gun"), 1);
  EXPECT_EQ(s.shop->no, 1);
  EXPECT_TRUE(s.Drawn("equipped"));
  EXPECT_FALSE(s.Drawn("previous"));
  EXPECT_TRUE(platform::LastDrawRecord().HasText("MG-28 - Thunder Action"));
  EXPECT_TRUE(s.shop->guns[0].get()->activeSelf());
  EXPECT_FALSE(s.shop->guns[1].get()->activeSelf());
  EXPECT_FALSE(s.shop->guns[7].get()->activeSelf());
}

TEST(GunSelect, PagingStopsAtBothEndsAndShowsTheNewRifleAtOnce) {
  Shop s;
  s.PageTo(7);
  EXPECT_EQ(s.shop->no, 7);
  s.game.Frames(1);
  EXPECT_FALSE(s.Drawn("next"));
  EXPECT_TRUE(platform::LastDrawRecord().HasText("ARR 25 - Eliminator"));
  EXPECT_TRUE(platform::LastDrawRecord().HasText(" $1500"));
  EXPECT_TRUE(s.shop->guns[6].get()->activeSelf());
  EXPECT_FALSE(s.shop->guns[0].get()->activeSelf());
}

TEST(GunSelect, PurchasesPayOnlyWithEnoughCash) {
  struct Case {
    int rifle, cash;
    bool bought;
    int cashAfter;
  } cases[] = {
      {2, 200, true, 0},     // exactly the price
      {2, 199, false, 199},  // one short: the box opens, nothing changes
      {7, 2000, true, 500},  // the last rifle
      {5, 0, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "row " << (&c - cases));
    Shop s;
    s.game.SetPref("Earnings", c.cash);
    s.PageTo(c.rifle);
    s.Tap(kBuy);
    std::string key = "Gun" + std::to_string(c.rifle);
    EXPECT_EQ(s.game.Pref(key), c.bought ? 1 : 0) << key;
    EXPECT_EQ(s.game.Pref("Earnings"), c.cashAfter) << key;
    EXPECT_EQ(s.shop->coinbox, !c.bought) << key;
    EXPECT_EQ(s.game.Pref("Gun"), 1) << "a purchase does not equip";
    s.game.Frames(1);
    if (c.bought) {
      EXPECT_TRUE(s.Drawn("equip")) << key;
    } else {
      // The box blocks paging, buying and back until it is closed.
      EXPECT_FALSE(s.Drawn("buy"));
      EXPECT_FALSE(s.Drawn("back"));
      s.Tap(kClose);
      EXPECT_FALSE(s.shop->coinbox);
    }
  }
}

TEST(GunSelect, EquipWritesTheRifleAtOnceAndLeavesForTheLevelScreensAMomentLater) {
  Shop s;
  s.game.SetPref("Gun3", 1);
  s.PageTo(3);
  s.Tap(kAction);
  EXPECT_EQ(s.game.Pref("Gun"), 3);
  EXPECT_NE(platform::SceneManager::GetActiveScene().name, "LevelSelection");
  s.game.Seconds(Gun_Select::kEquipWait + 0.1);
  EXPECT_EQ(platform::SceneManager::GetActiveScene().name, "LevelSelection");
}

TEST(GunSelect, BackLoadsTheMenuAfterItsClick) {
  Shop s;
  s.Tap(kBack);
  s.game.Seconds(0.2);
  EXPECT_NE(platform::SceneManager::GetActiveScene().name, "Newmenu");
  s.game.Seconds(0.3);
  EXPECT_EQ(platform::SceneManager::GetActiveScene().name, "Newmenu");
}
