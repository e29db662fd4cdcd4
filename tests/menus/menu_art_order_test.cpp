// Every screen's pictures are its own, whichever screen was opened first:
// screens give the same style name to different buttons ("Back" is the map's
// round arrow on one screen and a "BACK" bar on others).
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "content/ui/ui_art.h"
#include "kit/test_game.h"
#include "platform/gui/draw_record.h"

namespace {

// Every screen with menu art, the level and dinosaur scenes for their panels.
const std::vector<std::string> kScreens = {"Boot",         "Newmenu",     "AnimalSelection", "LevelSelection",
                                           "GunSelection", "CampaignMap", "Statistics",      "Settings",
                                           "Level1",       "DinoJungle"};

// What each drawn picture of a screen looks like: its size and a digest of its pixels.
using Looks = std::map<std::string, std::string>;

std::string LookOf(const platform::Texture& t) {
  std::uint64_t digest = 1469598103934665603ull;
  for (std::uint8_t byte : t.pixels()) digest = (digest ^ byte) * 1099511628211ull;
  return std::to_string(t.width()) + "x" + std::to_string(t.height()) + " #" + std::to_string(digest);
}

// Opens the screens in `order` on a fresh picture cache; what each one drew, by screen.
std::map<std::string, Looks> OpenInOrder(const std::vector<std::string>& order) {
  game::ClearUiArtCache();
  testkit::TestGame game;
  std::map<std::string, Looks> seen;
  for (const std::string& screen : order) {
    EXPECT_TRUE(game.Load(screen)) << screen;
    game.Frames(1);
    Looks& looks = seen[screen];
    for (const platform::DrawItem& item : platform::LastDrawRecord().items) {
      if (!item.texture) continue;
      const std::string name = item.styleName.empty() ? item.textureName : item.styleName;
      looks[std::string(platform::DrawKindName(item.kind)) + " " + name] = LookOf(*item.texture);
    }
  }
  return seen;
}

TEST(MenuArt, EveryScreenDrawsTheSamePicturesInEitherOrderOfOpening) {
  std::vector<std::string> backwards = kScreens;
  std::reverse(backwards.begin(), backwards.end());
  const auto forwards = OpenInOrder(kScreens);
  const auto reversed = OpenInOrder(backwards);
  for (const std::string& screen : kScreens) {
    SCOPED_TRACE(screen);
    const Looks& a = forwards.at(screen);
    const Looks& b = reversed.at(screen);
    EXPECT_FALSE(a.empty()) << "the screen drew no picture";
    for (const auto& [item, look] : a) {
      auto other = b.find(item);
      if (other == b.end()) {
        ADD_FAILURE() << item << " is drawn only when the screen is opened first";
        continue;
      }
      EXPECT_EQ(look, other->second) << item << " looks different by the order the screens were opened in";
    }
  }
}

}  // namespace
